#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Where a print goes, as the print dialog chose it: a printer, or a PDF
// file ("Print to File (PDF)", the only choice on a machine without a
// printer). The default value is the default printer.
struct DestinationImpression {
    QString imprimante;       // a printer by name; empty: the default one
    QString fichierPdf;       // not empty: this PDF file instead of a printer
    QPageLayout miseEnPage;   // the page chosen; invalid: the printer's own
};

// Where printing goes. The program prints to the destination the print
// dialog chose; a test may send every print to a PDF file instead.
namespace Impression {
// The PDF file the print dialog proposes for a document: the document's
// title, ".pdf" after it, in the root folder, where the exports' save dialog
// opens.
QString fichierPdfPropose(const QString& document);
// Makes the print dialog opened on imprimante propose that file, a printer
// the machine has staying the dialog's first choice.
void proposerFichierPdf(QPrinter& imprimante, const QString& document);
// From now on, every print goes to this PDF file (empty: back to the chosen
// destinations).
void redirigerVersPdf(const QString& cheminPdf);
QString redirectionPdf();
// The destination a printer set up by the print dialog stands for.
DestinationImpression destinationDe(const QPrinter& imprimante);
// A printer ready to use: the PDF file when redirected, else the
// destination. Null when the destination cannot be had; erreur then says why.
std::unique_ptr<QPrinter> nouvelleImprimante(const DestinationImpression& destination = {},
                                             QString* erreur = nullptr);

// A report preview: shows the pages that peindre draws, on pages of that
// orientation, with printing from the preview, by its print button or Ctrl+P;
// Tab reaches the buttons of its bar. Redirected: prints straight to the PDF
// and shows nothing. Returns false when printing failed; *erreur then says
// why, when that is known: for a PDF file that could not be written,
// "<file> : <reason>.", as the exports' failures give it.
bool apercu(QWidget* parent, const QString& titre, const std::function<void(QPrinter*)>& peindre,
            QPageLayout::Orientation orientation = QPageLayout::Portrait, QString* erreur = nullptr);

// How a print through the print dialog ended.
struct ResultatImpression {
    bool annulee = false;    // the user cancelled the dialog: nothing printed
    bool imprimee = false;
    QString erreur;          // why the print failed (neither cancelled nor printed); for a PDF
                             // file, "<file> : <reason>."
};
// Prints a document without a preview: the print dialog (DialogueImprimer,
// scripted by ScriptDialogues) says where, a printer or a PDF file, and how
// many copies; peindre then draws every page on that destination.
ResultatImpression imprimerAvecDialogue(QWidget* parent, const QString& titre,
                                        const std::function<void(QPrinter*)>& peindre);
} // namespace Impression

// The line printer of the file checks: text printed line after line from the
// top of the page, a new page when the page is full. The position is in
// twips from the page's printable top left.
class ImprimanteLignes {
public:
    // Prints to Impression::nouvelleImprimante(destination).
    explicit ImprimanteLignes(const DestinationImpression& destination = {});
    ~ImprimanteLignes();

    bool estPrete() const;
    QString erreur() const { return erreur_; }

    // An empty family keeps the current face (at first the printer's default).
    void definirPolice(const QString& famille, double taillePoints, bool gras = false);
    void definirTaillePolice(double taillePoints);
    QFont police() const;
    // Places the next text (twips).
    void definirX(int twips);
    void definirY(int twips);
    int y() const;
    int x() const;
    // The page being printed (1 for the first); 0 before anything was printed.
    int page() const;
    int hauteurPageTwips() const;
    int largeurTexteTwips(const QString& texte) const;
    int hauteurTexteTwips(const QString& texte) const;
    // Prints text at the current place and moves to the next line (the left
    // margin is back at 0). A tab moves to the next tab stop (every
    // tabulationTwips); a CR or LF inside the text starts a new line at the
    // left margin.
    void imprimerLigne(const QString& texte = QString());
    // Prints text at the current place and stays on the line, after it.
    void imprimer(const QString& texte);
    void nouvellePage();
    static constexpr int tabulationTwips = 720;
    // Sends the document; false when the printing failed.
    bool terminer();

private:
    struct Etat;
    std::unique_ptr<Etat> e_;
    QString erreur_;
};
