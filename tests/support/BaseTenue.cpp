#include "support/BaseTenue.h"

#include "support/ProcessusEnfant.h"

namespace {
// In the child: holds the database file of arguments[0] with an exclusive
// write transaction until the parent lets it go on.
ROUTINE_ENFANT(tenirBase)
{
    Connexion cn(QStringLiteral("tenue"));
    if (!cn.ouvrir(arguments.value(0)) || !cn.executer(QStringLiteral("BEGIN EXCLUSIVE")))
        return 2;
    signalerPoint();
    cn.executer(QStringLiteral("ROLLBACK"));
    return 0;
}
} // namespace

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

BaseTenueAilleurs::BaseTenueAilleurs(const QString& chemin)
    : enfant_(std::make_unique<ProcessusEnfant>(QStringLiteral("tenirBase"), QStringList{chemin}))
{
    tenue_ = enfant_->attendrePoint();
}

BaseTenueAilleurs::~BaseTenueAilleurs() { liberer(); }

QString BaseTenueAilleurs::sortie() const { return enfant_->sortie(); }

void BaseTenueAilleurs::liberer()
{
    if (tenue_)
        enfant_->terminer();
    tenue_ = false;
}
