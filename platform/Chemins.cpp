#include "platform/Chemins.h"

#include <QDir>

namespace Chemins {
QString racine()
{
    const QString env = qEnvironmentVariable("DAS_TREVAQUIN_RACINE");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QDir::homePath() + QStringLiteral("/DAS_TREVAQUIN");
}
QString base() { return racine() + QStringLiteral("/Data/das.db"); }
QString reference(const QString& nom) { return racine() + QLatin1Char('/') + nom; }
QString exportation() { return racine() + QStringLiteral("/expor"); }
} // namespace Chemins
