#include "platform/Impression.h"

#include "platform/Chemins.h"
#include "platform/DialoguesFichier.h"
#include "platform/FichierTexte.h"
#include "platform/RaisonSysteme.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace {
QString& cheminRedirection()
{
    static QString chemin;
    return chemin;
}

// A print into a PDF file is drawn into a temporary file of its own beside
// the target, and the target is replaced only once that file holds a whole
// document, through ecrireFichierEntier: a print that fails half way (a full
// disk, a file-size limit) or a painter that could not begin leaves an
// earlier file of that name as it was, and an earlier file never passes for
// this print's. A folder that cannot be written fails at once, before
// anything is drawn.
class SortiePdf {
public:
    // Points the printer's output, a PDF file, at a new temporary file in
    // the same folder; false when none can be made (*erreur says why).
    bool detourner(QPrinter& imprimante, QString* erreur)
    {
        cible_ = imprimante.outputFileName();
        provisoire_.setFileTemplate(cible_ + QStringLiteral(".XXXXXX"));
        if (!provisoire_.open()) {
            *erreur = surLeFichier(raisonFichier(provisoire_));
            return false;
        }
        // The printer opens the file itself.
        provisoire_.close();
        imprimante.setOutputFileName(provisoire_.fileName());
        return true;
    }
    bool detournee() const { return !cible_.isEmpty(); }
    const QString& cible() const { return cible_; }
    // Once the printer has ended: a whole document replaces the target.
    bool remplacer(QString* erreur)
    {
        QFile f(provisoire_.fileName());
        const QByteArray document = f.open(QIODevice::ReadOnly) ? lireOctetsFichier(f) : QByteArray();
        if (!documentEntier(document)) {
            *erreur = surLeFichier(raisonDocumentCourt());
            return false;
        }
        QString raison;
        if (!ecrireFichierEntier(cible_, document, &raison)) {
            *erreur = surLeFichier(raison);
            return false;
        }
        return true;
    }
    // Why the file could not be written, in the form of the exports'
    // failures: "<file> : <reason>.", a line of its own (phraseSur); a
    // document left short for no reason the system gave says so.
    QString surLeFichier(const QString& raison) const
    {
        return phraseSur(QDir::toNativeSeparators(cible_),
                         raison.isEmpty() ? QStringLiteral("le document n'a pas pu y être écrit en entier") : raison);
    }

private:
    // Why the printer left its document short. It says nothing of a write
    // the system refused (a full disk, a quota, a file-size limit), so the
    // end of a document is written once more after what the temporary file
    // holds: the system refuses it for the same reason, which is then known.
    // Empty when the system takes it.
    QString raisonDocumentCourt() const
    {
        QFile f(provisoire_.fileName());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return raisonFichier(f);
        const QByteArray fin("\n%%EOF\n");
        for (qint64 ecrits = 0; ecrits < fin.size();) {
            const qint64 n = f.write(fin.constData() + ecrits, fin.size() - ecrits);
            if (n <= 0)
                return raisonFichier(f);
            ecrits += n;
        }
        return QString();
    }

    // A whole PDF document begins with its header and ends with its
    // trailer, "%%EOF" (a line end may follow).
    static bool documentEntier(const QByteArray& document)
    {
        return document.startsWith("%PDF-") && document.trimmed().endsWith("%%EOF");
    }

    QString cible_;
    QTemporaryFile provisoire_;
};

bool vaDansUnFichier(const QPrinter& imprimante)
{
    return imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty();
}

// The preview from the keyboard: Ctrl+P prints as its print button does
// (the print dialog, then the print), and Tab reaches the buttons of its
// bar, the print button among them, which Qt leaves out of the tab chain.
// The bar is kept whole, the preview as wide as it: buttons that do not fit
// go behind an extension button, out of Tab's reach. The print action is the
// one Qt names "Print" in its own words.
void preparerClavier(QPrintPreviewDialog& apercu)
{
    const QString imprimer = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : apercu.findChildren<QAction*>())
        if (action->text() == imprimer)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QToolBar* barre : apercu.findChildren<QToolBar*>()) {
        for (QToolButton* bouton : barre->findChildren<QToolButton*>())
            bouton->setFocusPolicy(Qt::TabFocus);
        barre->setMinimumWidth(barre->sizeHint().width());
    }
}
} // namespace

namespace Impression {
QString fichierPdfPropose(const QString& document)
{
    // A character that a file name cannot hold on any system the file may
    // travel to becomes "_", so that the name stays one file in the root.
    static const QRegularExpression interdits(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1F]"));
    QString nom = document.trimmed();
    nom.replace(interdits, QStringLiteral("_"));
    if (nom.isEmpty())
        nom = QStringLiteral("impression");
    return QDir(Chemins::racine()).absoluteFilePath(nom + QStringLiteral(".pdf"));
}

void proposerFichierPdf(QPrinter& imprimante, const QString& document)
{
    // The print dialog proposes the printer's output file when it has one,
    // and otherwise a file in the working folder when that lies in the home
    // folder, else in the home folder. A file name ending in ".pdf" turns
    // the printer to PDF output, which would make the dialog choose
    // "Imprimer dans un fichier (PDF)" first: a printer that printed to a
    // printer is turned back, keeping the file name, so that the dialog
    // still chooses that printer first and proposes the file once the clerk
    // chooses the PDF file instead.
    const QPrinter::OutputFormat format = imprimante.outputFormat();
    imprimante.setOutputFileName(fichierPdfPropose(document));
    if (format == QPrinter::NativeFormat)
        imprimante.setOutputFormat(QPrinter::NativeFormat);
}

void redirigerVersPdf(const QString& cheminPdf) { cheminRedirection() = cheminPdf; }
QString redirectionPdf() { return cheminRedirection(); }

DestinationImpression destinationDe(const QPrinter& imprimante)
{
    DestinationImpression d;
    if (imprimante.outputFormat() == QPrinter::PdfFormat)
        d.fichierPdf = imprimante.outputFileName();
    else
        d.imprimante = imprimante.printerName();
    d.miseEnPage = imprimante.pageLayout();
    return d;
}

std::unique_ptr<QPrinter> nouvelleImprimante(const DestinationImpression& destination, QString* erreur)
{
    auto refuser = [erreur](const QString& raison) {
        if (erreur)
            *erreur = raison;
        return std::unique_ptr<QPrinter>();
    };
    auto versPdf = [](const QString& fichier) {
        auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        imprimante->setOutputFileName(fichier);
        imprimante->setPageSize(QPageSize(QPageSize::A4));
        return imprimante;
    };
    if (!cheminRedirection().isEmpty())
        return versPdf(cheminRedirection());
    std::unique_ptr<QPrinter> imprimante;
    if (!destination.fichierPdf.isEmpty()) {
        imprimante = versPdf(destination.fichierPdf);
    } else {
        if (QPrinterInfo::availablePrinters().isEmpty())
            return refuser(QStringLiteral("Aucune imprimante n'est installée."));
        imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!destination.imprimante.isEmpty()) {
            const QPrinterInfo choisie = QPrinterInfo::printerInfo(destination.imprimante);
            if (choisie.isNull())
                return refuser(QStringLiteral("L'imprimante %1 n'est pas disponible.").arg(destination.imprimante));
            imprimante->setPrinterName(choisie.printerName());
        }
        if (!imprimante->isValid())
            return refuser(QStringLiteral("L'imprimante %1 n'est pas disponible.").arg(imprimante->printerName()));
    }
    if (destination.miseEnPage.isValid())
        imprimante->setPageLayout(destination.miseEnPage);
    return imprimante;
}

bool apercu(QWidget* parent, const QString& titre, const std::function<void(QPrinter*)>& peindre,
            QPageLayout::Orientation orientation, QString* erreur)
{
    QString raison;
    auto echouer = [&raison, erreur] {
        if (erreur)
            *erreur = raison;
        return false;
    };
    std::unique_ptr<QPrinter> imprimante = nouvelleImprimante();
    if (!redirectionPdf().isEmpty()) {
        SortiePdf sortie;
        if (!sortie.detourner(*imprimante, &raison))
            return echouer();
        imprimante->setDocName(titre);
        imprimante->setPageOrientation(orientation);
        peindre(imprimante.get());
        if (imprimante->printerState() == QPrinter::Error || !sortie.remplacer(&raison))
            return echouer();
        return true;
    }
    // With no printer installed the preview still shows the pages, and its
    // print button writes them to a PDF file it asks for.
    if (!imprimante)
        imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante->setDocName(titre);
    imprimante->setPageOrientation(orientation);
    proposerFichierPdf(*imprimante, titre);
    bool echec = false;
    QPrintPreviewDialog dialogue(imprimante.get(), parent);
    dialogue.setWindowTitle(titre);
    preparerClavier(dialogue);
    QObject::connect(&dialogue, &QPrintPreviewDialog::paintRequested, &dialogue, [&](QPrinter* p) {
        // The preview draws its pages through an engine of its own; its
        // print button prints into a PDF file through the PDF engine, and
        // that print, like every print into a file, goes to a temporary
        // file first. The printer keeps the name chosen.
        SortiePdf sortie;
        const bool versFichier =
            p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Pdf && vaDansUnFichier(*p);
        if (versFichier && !sortie.detourner(*p, &raison)) {
            echec = true;
            return;
        }
        peindre(p);
        if (p->printerState() == QPrinter::Error)
            echec = true;
        if (versFichier) {
            p->setOutputFileName(sortie.cible());
            if (!echec && !sortie.remplacer(&raison))
                echec = true;
        }
    });
    dialogue.exec();
    return echec ? echouer() : true;
}

ResultatImpression imprimerAvecDialogue(QWidget* parent, const QString& titre,
                                        const std::function<void(QPrinter*)>& peindre)
{
    ResultatImpression resultat;
    const ChoixImpression choix = DialogueImprimer(parent, titre);
    if (!choix.choisi) {
        resultat.annulee = true;
        return resultat;
    }
    std::unique_ptr<QPrinter> imprimante = nouvelleImprimante(choix.destination, &resultat.erreur);
    if (!imprimante)
        return resultat;
    SortiePdf sortie;
    if (vaDansUnFichier(*imprimante) && !sortie.detourner(*imprimante, &resultat.erreur))
        return resultat;
    imprimante->setDocName(titre);
    imprimante->setCopyCount(choix.copies);
    peindre(imprimante.get());
    if (imprimante->printerState() == QPrinter::Error)
        resultat.erreur = QStringLiteral("L'impression n'a pas pu être terminée.");
    else if (!sortie.detournee() || sortie.remplacer(&resultat.erreur))
        resultat.imprimee = true;
    return resultat;
}
} // namespace Impression

struct ImprimanteLignes::Etat {
    std::unique_ptr<QPrinter> imprimante;
    QPainter peintre;
    QFont police;
    double x = 0;   // twips
    double y = 0;   // twips
    int page = 0;
    bool echec = false;
    SortiePdf sortie;

    double pixelsParTwip() const { return imprimante->resolution() / 1440.0; }
    QFontMetricsF metriques() const { return QFontMetricsF(police, imprimante.get()); }
    double hauteurLigne() const { return metriques().lineSpacing() / pixelsParTwip(); }
    double hauteurPage() const
    {
        return imprimante->pageLayout().paintRectPixels(imprimante->resolution()).height() / pixelsParTwip();
    }

    void echouer(QString& erreur, const QString& texte)
    {
        echec = true;
        if (erreur.isEmpty())
            erreur = texte;
    }

    // The document starts with its first output: a printer that prints
    // nothing sends nothing.
    bool commencer(QString& erreur)
    {
        if (echec || !imprimante)
            return false;
        if (peintre.isActive())
            return true;
        QString raison;
        if (!sortie.detournee() && vaDansUnFichier(*imprimante) && !sortie.detourner(*imprimante, &raison)) {
            echouer(erreur, raison);
            return false;
        }
        if (!peintre.begin(imprimante.get())) {
            echouer(erreur, sortie.detournee()
                                ? sortie.surLeFichier(QStringLiteral("l'impression n'a pas pu y commencer"))
                                : QStringLiteral("L'impression n'a pas pu commencer sur l'imprimante %1.")
                                      .arg(imprimante->printerName()));
            return false;
        }
        peintre.setFont(police);
        page = 1;
        x = 0;
        y = 0;
        return true;
    }

    bool sautDePage(QString& erreur)
    {
        if (!imprimante->newPage()) {
            echouer(erreur, QStringLiteral("La page %1 n'a pas pu être imprimée.").arg(page));
            return false;
        }
        ++page;
        x = 0;
        y = 0;
        return true;
    }

    // Lays out one line of text from x, a tab moving on to the next stop;
    // draws it when dessiner is true. Returns the x after the text.
    double poser(const QString& ligne, double depart, bool dessiner)
    {
        const QFontMetricsF m = metriques();
        const double echelle = pixelsParTwip();
        double xc = depart;
        const QStringList morceaux = ligne.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < morceaux.size(); ++i) {
            const QString& morceau = morceaux[i];
            if (dessiner && !morceau.isEmpty())
                peintre.drawText(QPointF(xc * echelle, y * echelle + m.ascent()), morceau);
            xc += m.horizontalAdvance(morceau) / echelle;
            if (i + 1 < morceaux.size())
                xc = (std::floor(xc / tabulationTwips) + 1) * tabulationTwips;
        }
        return xc;
    }
};

namespace {
QStringList lignesDe(const QString& texte)
{
    static const QRegularExpression fin(QStringLiteral("\r\n|\r|\n"));
    return texte.split(fin);
}
} // namespace

ImprimanteLignes::ImprimanteLignes(const DestinationImpression& destination) : e_(std::make_unique<Etat>())
{
    QString raison;
    e_->imprimante = Impression::nouvelleImprimante(destination, &raison);
    if (!e_->imprimante) {
        e_->echouer(erreur_, raison);
        return;
    }
    e_->police.setPointSizeF(10);
}

ImprimanteLignes::~ImprimanteLignes()
{
    // A document that was not ended is one that failed: it is not sent.
    if (e_->peintre.isActive()) {
        e_->imprimante->abort();
        e_->peintre.end();
    }
}

bool ImprimanteLignes::estPrete() const { return e_->imprimante && !e_->echec; }

void ImprimanteLignes::definirPolice(const QString& famille, double taillePoints, bool gras)
{
    if (!famille.isEmpty())
        e_->police.setFamily(famille);
    if (taillePoints > 0)
        e_->police.setPointSizeF(taillePoints);
    e_->police.setBold(gras);
    if (e_->peintre.isActive())
        e_->peintre.setFont(e_->police);
}

void ImprimanteLignes::definirTaillePolice(double taillePoints)
{
    definirPolice(QString(), taillePoints, e_->police.bold());
}

QFont ImprimanteLignes::police() const { return e_->police; }

void ImprimanteLignes::definirX(int twips) { e_->x = twips; }
void ImprimanteLignes::definirY(int twips) { e_->y = twips; }
int ImprimanteLignes::x() const { return int(std::lround(e_->x)); }
int ImprimanteLignes::y() const { return int(std::lround(e_->y)); }
int ImprimanteLignes::page() const { return e_->page; }

int ImprimanteLignes::hauteurPageTwips() const
{
    return e_->imprimante ? int(std::lround(e_->hauteurPage())) : 0;
}

int ImprimanteLignes::largeurTexteTwips(const QString& texte) const
{
    if (!e_->imprimante)
        return 0;
    double largeur = 0;
    for (const QString& ligne : lignesDe(texte))
        largeur = std::max(largeur, e_->poser(ligne, 0, false));
    return int(std::lround(largeur));
}

int ImprimanteLignes::hauteurTexteTwips(const QString& texte) const
{
    if (!e_->imprimante)
        return 0;
    return int(std::lround(e_->hauteurLigne() * lignesDe(texte).size()));
}

void ImprimanteLignes::imprimerLigne(const QString& texte)
{
    if (!e_->commencer(erreur_))
        return;
    const QStringList lignes = lignesDe(texte);
    const double hauteur = e_->hauteurLigne();
    for (const QString& ligne : lignes) {
        if (e_->y > 0 && e_->y + hauteur > e_->hauteurPage() && !e_->sautDePage(erreur_))
            return;
        e_->poser(ligne, e_->x, true);
        e_->y += hauteur;
        e_->x = 0;
    }
}

void ImprimanteLignes::imprimer(const QString& texte)
{
    if (!e_->commencer(erreur_))
        return;
    const QStringList lignes = lignesDe(texte);
    const double hauteur = e_->hauteurLigne();
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (e_->y > 0 && e_->y + hauteur > e_->hauteurPage() && !e_->sautDePage(erreur_))
            return;
        const double fin = e_->poser(lignes[i], e_->x, true);
        if (i + 1 < lignes.size()) {
            e_->y += hauteur;
            e_->x = 0;
        } else {
            e_->x = fin;
        }
    }
}

void ImprimanteLignes::nouvellePage()
{
    if (e_->commencer(erreur_))
        e_->sautDePage(erreur_);
}

bool ImprimanteLignes::terminer()
{
    Etat& e = *e_;
    if (!e.peintre.isActive())
        return !e.echec && e.imprimante;
    if (e.echec) {
        e.imprimante->abort();
        e.peintre.end();
        return false;
    }
    const bool fini = e.peintre.end();
    e.page = 0;
    e.x = 0;
    e.y = 0;
    if (!fini || e.imprimante->printerState() == QPrinter::Error) {
        e.echouer(erreur_, QStringLiteral("L'impression n'a pas pu être terminée."));
        return false;
    }
    QString raison;
    if (e.sortie.detournee() && !e.sortie.remplacer(&raison)) {
        e.echouer(erreur_, raison);
        return false;
    }
    return true;
}
