/*
 * Builds and prints the texts of one finding list. textesCopie lays out a title block, then one
 * entry per finding, folding consecutive findings of the same line under one heading. The title
 * builders compose the printed titles from a fixed prefix, the declaration kind, the employer and
 * the year or period. imprimerConstats asks for the printer and copy count, sends every copy's
 * lines through one ImprimanteLignes, and reports any failure in a box.
 */
#include "validation/ImpressionConstats.h"

#include <algorithm>

#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "platform/Impression.h"

QStringList textesCopie(const ListesConstats& listes, const QString& titre)
{
    QStringList textes;
    // Every copy opens with a blank line, the tabbed title and another blank line.
    textes << QString() << QLatin1Char('\t') + titre << QString();
    QString precedente;
    bool premiere = true;
    for (qsizetype k = 0; k < listes.lignes.size(); ++k) {
        const QString ligne = listes.lignes[k];
        // The other lists may be shorter than lignes; a missing entry prints as empty instead of
        // being read out of range.
        const QString ss = k < listes.numerosSS.size() ? listes.numerosSS[k] : QString();
        const QString nom = k < listes.nomsPrenoms.size() ? listes.nomsPrenoms[k] : QString();
        const QString erreur = k < listes.textesCourts.size() ? listes.textesCourts[k] : QString();
        if (!premiere && ligne == precedente) {
            textes << QString(15, QLatin1Char(' ')) + erreur;
        } else {
            textes << QString();
            textes << QStringLiteral("  Ligne N°: ") + ligne + QStringLiteral(", \tN° SS: ") + ss
                    + QStringLiteral(", \tNom : ") + nom + QLatin1Char('\r') + QStringLiteral("  Erreur : ") + erreur;
        }
        // premiere keeps the first entry from matching the empty initial precedente when its line
        // number is empty.
        premiere = false;
        precedente = ligne;
    }
    return textes;
}

namespace {
QString titreImpression(QLatin1String declaration, bool rejets, const QString& employeur, const QString& annee)
{
    return (rejets ? QStringLiteral("LISTE DES ERREURS DE REJET ") : QStringLiteral("LISTE DES ERREURS MODIFIEES "))
        + declaration + QStringLiteral(" EMPLOYEUR N° ") + employeur + QStringLiteral(" - ANNEE ") + annee;
}
} // namespace

QString titreImpressionDas(bool rejets, const QString& employeur, const QString& annee)
{
    return titreImpression(QLatin1String("DAS"), rejets, employeur, annee);
}

QString titreImpressionDac(bool rejets, const QString& employeur, const QString& periode)
{
    return titreImpression(QLatin1String("DAC"), rejets, employeur, periode);
}

QString titreImpressionCi(bool rejets, const QString& employeur)
{
    return (rejets ? QStringLiteral("LISTE DES ERREURS DE REJET CI EMPLOYEUR N° ")
                   : QStringLiteral("LISTE DES ERREURS MODIFIEES CI EMPLOYEUR N° "))
        + employeur;
}

IssueImpression imprimerConstats(QWidget* parent, const ListesConstats& listes, const QString& titre)
{
    // The test is on messages, not lignes. Findings added by ajouterMessage alone still lead to
    // printing, and they yield just the title block.
    if (listes.messages.isEmpty())
        return IssueImpression::RienAImprimer;
    const ChoixImpression choix = DialogueImprimer(parent, titre);
    if (!choix.choisi)
        return IssueImpression::Annulee;

    // The reason on a second line, a sentence, as the exports' failures give
    // theirs (for a PDF file, "<file> : <reason>.").
    auto echec = [](const QString& raison) {
        BoiteMessage(QStringLiteral("L'impression a échoué :\r\n") + raison, IconeExclamation);
        return IssueImpression::Echec;
    };
    ImprimanteLignes imprimante(choix.destination);
    if (!imprimante.estPrete())
        return echec(imprimante.erreur().isEmpty() ? QStringLiteral("Aucune imprimante disponible.") : imprimante.erreur());
    const QStringList textes = textesCopie(listes, titre);
    // A copy count of zero or below still prints one copy.
    for (int copie = 1; copie <= std::max(1, choix.copies); ++copie) {
        // Each copy starts again at size 12.
        imprimante.definirTaillePolice(12);
        // A line the printer refuses ends the printing there.
        for (const QString& t : textes) {
            imprimante.imprimerLigne(t);
            if (!imprimante.erreur().isEmpty())
                return echec(imprimante.erreur());
        }
    }
    // terminer sends the job only after every copy's lines were queued, so all copies go out as
    // one job.
    if (!imprimante.terminer())
        return echec(imprimante.erreur().isEmpty() ? QStringLiteral("Le document n'a pas pu être envoyé.") : imprimante.erreur());
    return IssueImpression::Imprimee;
}
