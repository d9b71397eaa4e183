/*
 * Builds the text of a stopped import: "Ligne n : cause." when a line is known, else the cause
 * alone as a sentence.
 */
#include "platform/ErreurImport.h"

#include "platform/LecteurLignes.h"
#include "platform/RaisonSysteme.h"

QString ErreurImport::texte() const
{
    return ligne > 0 ? phraseSur(QStringLiteral("Ligne %1").arg(ligne), cause) : enPhrase(cause);
}

ErreurImport erreurDeLecture(const LecteurLignes& lecteur)
{
    return {lecteur.numeroLigne(), lecteur.cause() + QLatin1Char('.')};
}

ErreurImport erreurPremiereLigne(const LecteurLignes& lecteur)
{
    // enFaute tells a read fault from an empty file.
    return lecteur.enFaute() ? erreurDeLecture(lecteur) : ErreurImport{1, QStringLiteral("le fichier est vide.")};
}
