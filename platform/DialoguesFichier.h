#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/Impression.h"

class QWidget;

// The file dialogs of the system (open, save, print). Tests script them with
// ScriptDialogues.
struct ChoixFichier {
    bool choisi = false;    // false when the user cancelled
    QString chemin;         // the full path (FileName)
    QString titre;          // the name alone (FileTitle)
};

// A filter given as the common dialog took it, description and pattern
// alternating after "|" ("Fichiers Texte (*.txt)|*.txt"), as Qt reads it
// ("Fichiers Texte (*.txt)", filters joined by ";;").
QString convertirFiltre(const QString& filtre);

// The folder an open or save dialog opens in, given its proposed folder or
// name: that folder when it exists, else the existing folder holding the
// name, else the working folder, each read against the working folder. (Qt's
// own dialog then prefers, to the working folder, the one last visited in
// the same run.)
QString dossierOuverture(const QString& propose);

ChoixFichier DialogueOuvrir(QWidget* parent, const QString& titre, const QString& filtre,
                            const QString& dossier = QString());
ChoixFichier DialogueEnregistrer(QWidget* parent, const QString& titre, const QString& filtre,
                                 const QString& nomPropose = QString());

// The print dialog: whether the user confirmed, the number of copies and
// where to print (a printer or a PDF file). It proposes the PDF file of the
// document's title in the root folder (Impression::fichierPdfPropose).
struct ChoixImpression {
    bool choisi = false;
    int copies = 1;
    DestinationImpression destination;
};
ChoixImpression DialogueImprimer(QWidget* parent, const QString& document = QString());

// While an instance lives, the dialogs show nothing: they record their call
// and answer from the scripted queue. With the queue empty a dialog is
// cancelled.
class ScriptDialogues {
public:
    ScriptDialogues();
    ~ScriptDialogues();
    ScriptDialogues(const ScriptDialogues&) = delete;
    ScriptDialogues& operator=(const ScriptDialogues&) = delete;

    void choisirFichier(const QString& chemin);   // next open or save dialog
    void annulerFichier();
    void imprimer(int copies = 1);                // next print dialog: the default printer
    // Next print dialog: "Print to File (PDF)" with this file.
    void imprimerVersPdf(const QString& fichierPdf, int copies = 1);
    void annulerImpression();

    struct Appel {
        QString genre;     // "ouvrir", "enregistrer", "imprimer"
        QString titre;
        QString filtre;
        QString propose;   // the proposed name or folder (the PDF file of a print)
        QString dossier;   // the folder an open or save dialog opens in
    };
    const QList<Appel>& appels() const { return appels_; }

    // Used by the dialogs.
    std::optional<ChoixFichier> prochainFichier(const Appel& appel);
    std::optional<ChoixImpression> prochaineImpression(const Appel& appel);

private:
    QList<std::optional<QString>> fichiers_;
    QList<std::optional<ChoixImpression>> impressions_;
    QList<Appel> appels_;
    ScriptDialogues* precedent_ = nullptr;
};
