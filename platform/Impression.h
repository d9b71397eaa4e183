#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Where printing goes. The program prints to the system printer; a test
// sends every print to a PDF file instead.
namespace Impression {
// From now on, every print goes to this PDF file (empty: back to the printer).
void redirigerVersPdf(const QString& cheminPdf);
QString redirectionPdf();
// A printer ready to use: the PDF file when redirected, else the default
// printer. Null when no printer can be had.
std::unique_ptr<QPrinter> nouvelleImprimante();
// The printer the user chose in the print dialog: the next printers are made
// on it (empty: the default printer).
void choisirImprimante(const QString& nom);
QString imprimanteChoisie();

// A report preview: shows the pages that peindre draws, with printing from the
// preview. Redirected: prints straight to the PDF and shows nothing. Returns
// false when printing failed.
bool apercu(QWidget* parent, const QString& titre, const std::function<void(QPrinter*)>& peindre);
} // namespace Impression

// The line printer of the file checks: text printed line after line from the
// top of the page, a new page when the page is full. The position is in
// twips from the page's printable top left.
class ImprimanteLignes {
public:
    // Uses Impression::nouvelleImprimante().
    ImprimanteLignes();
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
