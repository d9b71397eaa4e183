#include "support/BaseTenue.h"

BaseTenue::BaseTenue(const QString& chemin)
{
    tenue_ = cn_.ouvrir(chemin) && cn_.executer(QStringLiteral("BEGIN EXCLUSIVE"));
}

void BaseTenue::liberer()
{
    if (tenue_)
        cn_.executer(QStringLiteral("ROLLBACK"));
    tenue_ = false;
    cn_.fermer();
}
