/*
 * Each dialog either shows Qt's own dialog or, while a ScriptDialogues instance lives, records its
 * call and takes the answer from that instance's queue. Instances nest as a stack: each
 * constructor makes itself the current one after saving the one before, and each destructor
 * restores it, so they must end in reverse order of creation. On the Qt path, the filter is
 * rewritten for Qt and the returned path becomes a ChoixFichier through choixDe.
 */
#include "platform/DialoguesFichier.h"

#include "platform/Impression.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>

namespace {
// The innermost living ScriptDialogues; null when none lives, and the real dialogs are then shown.
ScriptDialogues* scriptCourant = nullptr;

ChoixFichier choixDe(const QString& chemin)
{
    ChoixFichier c;
    // Qt's file dialogs return an empty path when cancelled, so an empty path gives choisi false.
    if (chemin.isEmpty())
        return c;
    c.choisi = true;
    c.chemin = chemin;
    c.titre = QFileInfo(chemin).fileName();
    return c;
}
} // namespace

// Qt reads the patterns of a filter from the parentheses at its end, so a
// description that does not already end with its own patterns gets them.
QString convertirFiltre(const QString& filtre)
{
    if (!filtre.contains(QLatin1Char('|')))
        return filtre;
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    // Pieces go by pairs, description then patterns: "Images|*.png;*.jpg" gives "Images (*.png
    // *.jpg)". An odd last piece is a description with no patterns and is kept alone.
    for (qsizetype i = 0; i < morceaux.size(); i += 2) {
        const QString description = morceaux[i].trimmed();
        const QString motifs = i + 1 < morceaux.size()
            ? morceaux[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed()
            : QString();
        if (description.isEmpty() && motifs.isEmpty())
            continue;
        if (motifs.isEmpty()) {
            filtres << description;
            continue;
        }
        // The patterns already in the description's closing parentheses are compared with the
        // given ones, so "Fichiers Texte (*.txt)|*.txt" keeps its description unchanged instead of
        // getting "(*.txt)" twice.
        static const QRegularExpression finParentheses(QStringLiteral("\\(([^()]*)\\)\\s*$"));
        const auto m = finParentheses.match(description);
        const QString dejaDonnes = m.hasMatch()
            ? m.captured(1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts).join(QLatin1Char(' '))
            : QString();
        // The comparison keeps order: "(*.jpg *.png)" against "*.png;*.jpg" differs, so the
        // patterns are added again.
        if (dejaDonnes == motifs)
            filtres << description;
        else
            filtres << (description.isEmpty() ? motifs : description) + QStringLiteral(" (") + motifs
                    + QLatin1Char(')');
    }
    return filtres.join(QStringLiteral(";;"));
}

QString dossierOuverture(const QString& propose)
{
    if (!propose.isEmpty()) {
        // A relative name is read against the working folder.
        const QFileInfo donne(QDir::current(), propose);
        if (donne.isDir())
            return QDir::cleanPath(donne.absoluteFilePath());
        // For "sortie/rapport.txt", this is the folder "sortie" when it exists.
        const QFileInfo parent(donne.absolutePath());
        if (parent.isDir())
            return parent.absoluteFilePath();
    }
    return QDir::currentPath();
}

ScriptDialogues::ScriptDialogues() : precedent_(scriptCourant) { scriptCourant = this; }
ScriptDialogues::~ScriptDialogues() { scriptCourant = precedent_; }

void ScriptDialogues::choisirFichier(const QString& chemin) { fichiers_.append(chemin); }
void ScriptDialogues::annulerFichier() { fichiers_.append(std::nullopt); }
// Copies never fall below 1; an empty destination stands for the default printer.
void ScriptDialogues::imprimer(int copies) { impressions_.append(ChoixImpression{true, std::max(1, copies), {}}); }

void ScriptDialogues::imprimerVersPdf(const QString& fichierPdf, int copies)
{
    DestinationImpression destination;
    destination.fichierPdf = fichierPdf;
    impressions_.append(ChoixImpression{true, std::max(1, copies), destination});
}

void ScriptDialogues::annulerImpression() { impressions_.append(std::nullopt); }

// Nullopt when no answer was scripted; the dialog is then cancelled.
std::optional<ChoixFichier> ScriptDialogues::prochainFichier(const Appel& appel)
{
    // The call is recorded even with the queue empty, so a test also sees the dialogs it left
    // unanswered.
    appels_.append(appel);
    if (fichiers_.isEmpty())
        return std::nullopt;
    const std::optional<QString> reponse = fichiers_.takeFirst();
    // An annulerFichier entry gives a default ChoixFichier, not chosen; a scripted empty path does
    // the same through choixDe.
    return reponse ? choixDe(*reponse) : ChoixFichier{};
}

std::optional<ChoixImpression> ScriptDialogues::prochaineImpression(const Appel& appel)
{
    appels_.append(appel);
    if (impressions_.isEmpty())
        return std::nullopt;
    // An annulerImpression entry becomes a default ChoixImpression with choisi false.
    return impressions_.takeFirst().value_or(ChoixImpression{});
}

ChoixFichier DialogueOuvrir(QWidget* parent, const QString& titre, const QString& filtre, const QString& dossier)
{
    // The call records the folder the dialog would open in, while Qt itself would receive dossier
    // unchanged.
    if (scriptCourant)
        return scriptCourant
            ->prochainFichier({QStringLiteral("ouvrir"), titre, filtre, dossier, dossierOuverture(dossier)})
            .value_or(ChoixFichier{});
    return choixDe(QFileDialog::getOpenFileName(parent, titre, dossier, convertirFiltre(filtre)));
}

ChoixFichier DialogueEnregistrer(QWidget* parent, const QString& titre, const QString& filtre,
                                 const QString& nomPropose)
{
    if (scriptCourant)
        return scriptCourant
            ->prochainFichier({QStringLiteral("enregistrer"), titre, filtre, nomPropose, dossierOuverture(nomPropose)})
            .value_or(ChoixFichier{});
    return choixDe(QFileDialog::getSaveFileName(parent, titre, nomPropose, convertirFiltre(filtre)));
}

ChoixImpression DialogueImprimer(QWidget* parent, const QString& document)
{
    // A scripted print records the proposed PDF file as its proposed name, with no filter or
    // folder.
    if (scriptCourant)
        return scriptCourant
            ->prochaineImpression({QStringLiteral("imprimer"), document, QString(),
                                   Impression::fichierPdfPropose(document), QString()})
            .value_or(ChoixImpression{});
    // With no printer installed the dialog offers the PDF file alone.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(document);
    Impression::proposerFichierPdf(imprimante, document);
    QPrintDialog dialogue(&imprimante, parent);
    // The whole document is always printed: a page range would be ignored.
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
    // Cancelling gives a default ChoixImpression, not chosen, with one copy.
    if (dialogue.exec() != QDialog::Accepted)
        return {};
    // The number of copies travels beside the destination: the caller prints
    // them (the line printer one after the other).
    return ChoixImpression{true, std::max(1, imprimante.copyCount()), Impression::destinationDe(imprimante)};
}
