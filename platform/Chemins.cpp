#include "platform/Chemins.h"

#include <QDir>
#include <QFile>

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

// A root named by a relative path is read against the folder the program
// started in; it is written back whole first, so that every path made from
// it still names the same folder once the working folder is the root itself.
bool travaillerDansRacine()
{
    const QString dossier = QDir(racine()).absolutePath();
    if (!qEnvironmentVariable("DAS_TREVAQUIN_RACINE").isEmpty())
        qputenv("DAS_TREVAQUIN_RACINE", QFile::encodeName(dossier));
    return QDir().mkpath(dossier) && QDir::setCurrent(dossier);
}
} // namespace Chemins
