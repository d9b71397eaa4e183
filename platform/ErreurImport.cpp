#include "platform/ErreurImport.h"

#include "platform/LecteurLignes.h"
#include "platform/RaisonSysteme.h"

QString ErreurImport::texte() const
{
    return ligne > 0 ? QStringLiteral("Ligne %1 : %2").arg(ligne).arg(cause) : cause;
}

ErreurImport erreurDeLecture(const LecteurLignes& lecteur)
{
    return {lecteur.numeroLigne(), lecteur.cause() + QLatin1Char('.')};
}

ErreurImport erreurPremiereLigne(const LecteurLignes& lecteur)
{
    return lecteur.enFaute() ? erreurDeLecture(lecteur) : ErreurImport{1, QStringLiteral("le fichier est vide.")};
}

QString etapeRefusee(const QString& etape, const QString& raison)
{
    return QStringLiteral("%1 (%2).").arg(etape, enClause(raison));
}
