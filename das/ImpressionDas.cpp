/*
 * Builds the three DAS printouts. The form and jacket data come from the fund's reference files
 * and the employer row, and the list rows come from the DAS lines; each is copied into a plain
 * struct with no printer attached. Each painter routine then draws its struct through Dessin.
 * Dessin opens a painter on the printer, makes one unit equal one twip, and shrinks the whole
 * design evenly when the printable area is smaller. Only the list spans pages: it uses Dessin's
 * page height to decide when to break and redraws the column grid on each new page.
 */
#include "das/ImpressionDas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "platform/Chemins.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

// A document drawn in twips from the top left of the printable area, the
// way its report was designed, scaled down as a whole when the page is
// narrower (or, with ajusterHauteur, shorter) than the design.
class Dessin {
public:
    // The scale never goes above 1, so a design is shrunk but never enlarged. Example at 600 dpi:
    // pixelsParTwip is 600/1440 ≈ 0.4167. A printable width of 6600 pixels is 15840 twips, so a
    // 15000-twip design keeps echelle 1. A width of 4400 pixels (10560 twips) gives 10560/15000 =
    // 0.704.
    Dessin(QPrinter* imprimante, double largeurTwips, double hauteurTwips = 0) : imprimante_(imprimante)
    {
        const QRectF zone = imprimante->pageLayout().paintRectPixels(imprimante->resolution());
        const double pixelsParTwip = imprimante->resolution() / 1440.0;
        double echelle = std::min(1.0, zone.width() / pixelsParTwip / largeurTwips);
        if (hauteurTwips > 0)
            echelle = std::min(echelle, zone.height() / pixelsParTwip / hauteurTwips);
        // Expressed in design twips after the scale, so a shrunk page offers more room. In the
        // 0.704 case, 4400 pixels of height become 10560 / 0.704 = 15000 twips. It is computed
        // before begin, so it is set even when painting cannot start.
        hauteurPage_ = zone.height() / pixelsParTwip / echelle;
        // On failure the painter stays inactive; every painter routine checks pret() and then
        // draws nothing.
        if (!peintre_.begin(imprimante))
            return;
        // QPainter::begin resets the painter's settings, so the scale and pen are set after it.
        peintre_.scale(pixelsParTwip * echelle, pixelsParTwip * echelle);
        QPen trait(Qt::black);
        // 15 twips is three quarters of a point, and it shrinks with the page like everything
        // else.
        trait.setWidthF(15);
        peintre_.setPen(trait);
    }
    // Ending the painter finishes the printer's output, so the document is complete only once the
    // Dessin goes out of scope.
    ~Dessin()
    {
        if (peintre_.isActive())
            peintre_.end();
    }
    bool pret() const { return peintre_.isActive(); }
    // The page's printable height, in the document's twips.
    double hauteurPage() const { return hauteurPage_; }
    // A false result stops the list without drawing the remaining rows.
    bool nouvellePage() { return imprimante_->newPage(); }

    // The text is inset 30 twips on each side and 20 from the top inside its box, wraps on words,
    // and is clipped to the box. Sizes are in points: 7 points become 140 twips.
    void texte(double gauche, double haut, double largeur, double hauteur, const QString& t, double points,
               bool gras = false, int alignement = Qt::AlignLeft)
    {
        QFont f(QStringLiteral("Arial"));
        // A size in twips: the painter draws in twips.
        f.setPixelSize(int(points * 20));
        f.setBold(gras);
        // Letters drawn one by one (no ligature), as a reader of the
        // document finds them.
        f.setStyleStrategy(QFont::PreferNoShaping);
        // A word wider than its box (an account number) is written smaller
        // rather than cut.
        double plusLarge = 0;
        // The widest word decides the shrink. Splitting is on spaces only, so an unspaced text
        // counts as one word, and an empty text leaves plusLarge at 0 with no shrink.
        for (const QString& mot : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            plusLarge = std::max(plusLarge, QFontMetricsF(f).horizontalAdvance(mot));
        if (plusLarge > largeur - 60)
            f.setPixelSize(std::max(1, int(f.pixelSize() * (largeur - 60) / plusLarge)));
        peintre_.setFont(f);
        // Save and restore keep the clip local to this text; the font set just before stays on the
        // painter.
        peintre_.save();
        peintre_.setClipRect(QRectF(gauche, haut, largeur, hauteur));
        peintre_.drawText(QRectF(gauche + 30, haut + 20, largeur - 60, hauteur - 20),
                          alignement | Qt::AlignTop | Qt::TextWordWrap, t);
        peintre_.restore();
    }
    void cadre(double gauche, double haut, double largeur, double hauteur)
    {
        peintre_.drawRect(QRectF(gauche, haut, largeur, hauteur));
    }
    void ligne(double x1, double y1, double x2, double y2) { peintre_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    // A null image, such as one from a missing Embleme.png, is skipped; any other image is
    // stretched to fill the rectangle.
    void image(double gauche, double haut, double largeur, double hauteur, const QImage& i)
    {
        if (!i.isNull())
            peintre_.drawImage(QRectF(gauche, haut, largeur, hauteur), i);
    }

private:
    QPrinter* imprimante_;
    QPainter peintre_;
    double hauteurPage_ = 0;
};

// The columns of the list: left and width in twips.
struct ColonneListe {
    double gauche;
    double largeur;
};
// Each column starts where the previous one ends (330 + 1140 = 1470, and so on), and the last ends
// at 15320, inside the list's 15630-twip design. Entries are indexed in parallel with
// titresListeDas and with each LigneListeDas, so all three must stay in the same order and count.
const ColonneListe ColonnesListe[] = {
    {330, 1140}, {1470, 1695}, {3165, 1140}, {4305, 1125}, {5430, 1140}, {6570, 195},
    {6765, 1125}, {7890, 1515}, {9405, 2835}, {12240, 1680}, {13920, 1400},
};

} // namespace

// Read again on each call. A file that cannot be opened or is empty leaves nom empty; an image
// that fails to load leaves embleme null.
IdentiteCaisse identiteCaisse()
{
    IdentiteCaisse c;
    LecteurTexte nom;
    if (nom.ouvrir(Chemins::reference(QStringLiteral("Caisse.txt"))) && !nom.finFichier())
        c.nom = rogner(nom.lireLigne());
    c.embleme.load(Chemins::reference(QStringLiteral("Embleme.png")));
    return c;
}

// There are three outcomes. If prepare or exec fails, erreur is set and lu stays false. If no row
// matches, lu is true and trouve is false, with empty fields. Otherwise both are true and the
// fields are trimmed. The number is bound as a parameter, and only the first matching row is read.
EmployeurDas lireEmployeurDas(Connexion& cn, const QString& numEmp)
{
    EmployeurDas e;
    QSqlQuery q(cn.db());
    if (!q.prepare(QStringLiteral("select rais_soc, adresse, tel from employeur where num_emp = ? limit 1"))) {
        e.erreur = cn.raison(q.lastError());
        return e;
    }
    q.addBindValue(numEmp);
    if (!q.exec()) {
        e.erreur = cn.raison(q.lastError());
        return e;
    }
    e.lu = true;
    if (!q.next())
        return e;
    e.trouve = true;
    e.raisonSociale = rogner(q.value(0).toString());
    e.adresse = rogner(q.value(1).toString());
    e.telephone = rogner(q.value(2).toString());
    return e;
}

// If the employer was not found, its fields are empty here and print as blanks. The counts and the
// wage sum come from DonneesDas, not from the employer.
FormulaireDas formulaireDas(const DonneesDas& das, const EmployeurDas& employeur)
{
    FormulaireDas f;
    f.raisonSociale = employeur.raisonSociale;
    f.numEmp = das.entete.numEmp.toString();
    f.annee = das.entete.annee.toString();
    f.condition = das.condition();
    f.adresse = employeur.adresse;
    f.telephone = employeur.telephone;
    f.nombreSalaries = QString::number(das.nombreLignes());
    f.nombreSorties = QString::number(das.nombreSorties());
    // The wage sum is formatted with the same pattern noted in FormulaireDas.
    f.sommeSalaires = FormatNombre(das.sommeLignes(), QStringLiteral("# ##0.00 "));
    f.caisse = identiteCaisse();
    return f;
}

// The eleven values are built in the order of titresListeDas and ColonnesListe. Text columns are
// trimmed, while the date and the two numbers come out already formatted by LigneDas. Lines
// without a present employee are dropped, so the list can be shorter than das.lines.
QList<LigneListeDas> listeDas(const DonneesDas& das)
{
    QList<LigneListeDas> liste;
    for (const LigneDas& l : das.lignes) {
        if (!l.salariePresent)
            continue;
        auto t = [&l](const char* colonne) { return rogner(l.texte(QString::fromLatin1(colonne))); };
        liste << LigneListeDas{t("num_salarie"), t("nom"), t("prenom"), l.date(QStringLiteral("date_naiss")),
                               l.nombre(QStringLiteral("nbj_travail")), t("type_dure"),
                               l.nombre(QStringLiteral("sal_annuel")), t("profes"), t("adresse"), t("num_cpt_ccp"),
                               t("num_cpt_banc")};
    }
    return liste;
}

JaquetteDas jaquetteDas(const DonneesDas& das, const EmployeurDas& employeur)
{
    JaquetteDas j;
    j.numEmp = das.entete.numEmp.toString();
    j.raisonSociale = employeur.raisonSociale;
    j.adresse = employeur.adresse;
    j.annee = das.entete.annee.toString();
    j.condition = das.condition();
    j.caisse = identiteCaisse();
    return j;
}

const QStringList& titresListeDas()
{
    // Built once on first use; the reference it returns stays valid for the life of the program.
    static const QStringList t = {
        QStringLiteral(" N° SS"),           QStringLiteral(" Nom"),        QStringLiteral(" Prénom"),
        QStringLiteral("Date de naissance"), QStringLiteral(" Durée de travail"), QStringLiteral("U"),
        QStringLiteral(" Salaire annuel"),  QStringLiteral(" Fonction"),   QStringLiteral(" Adresse"),
        QStringLiteral(" Compte CCP"),      QStringLiteral(" Compte bancaire"),
    };
    return t;
}

QString messageTotauxFormulaire()
{
    return QStringLiteral("La somme des salaires annuels ou le nombre de salaries saisis dans l'entête ne")
        + QStringLiteral(" correspondent pas aux sommes calculées sur les lignes de cette DAS.") + QStringLiteral("\r\n")
        + QStringLiteral("Verifiez vos lignes DAS SVP");
}

QString questionTotauxListe()
{
    return QStringLiteral("La somme des salaires annuels ou le nombre de salaries saisis dans l'en-tête ne")
        + QStringLiteral(" correspondent pas aux sommes calculées sur les lignes de cette DAS.") + QStringLiteral("\r\n")
        + QStringLiteral("Voulez vous imprimer malgrès tout?");
}

// The form: the fund and the title in the report header, then the employer
// block on the left and the counts block on the right, each framed as a grid
// of boxes, then the papers to join and the place of the signature.
void peindreFormulaireDas(QPrinter* imprimante, const FormulaireDas& f)
{
    // Both a width and a height are given, so the form is shrunk until the whole 15000 ×
    // 11925-twip design fits on one page.
    const double entete = 4545;
    Dessin d(imprimante, 15000, entete + 7380);
    if (!d.pret())
        return;
    d.texte(3402, 567, 9071, 567, f.caisse.nom, 11, true, Qt::AlignHCenter);
    d.texte(7067, 1134, 2265, 570, QStringLiteral("TREVAQUIN"), 14, true, Qt::AlignHCenter);
    d.image(7370, 1701, 1695, 1695, f.caisse.embleme);
    d.texte(5102, 3402, 6240, 570, QStringLiteral("DECLARATION ANNUELLE DES SALAIRES ET SALARIÉS (DAS)"), 9, true,
            Qt::AlignHCenter);
    d.texte(5102, 3969, 6240, 570,
            QStringLiteral("(A émettre à la caisse au plus tard le 31 Juillet de l'année de référence)"), 7.5, false,
            Qt::AlignHCenter);

    // Everything below the header is placed relative to y, so changing entete moves both blocks
    // and the text below them.
    const double y = entete;
    // The employer block.
    d.texte(567, y + 300, 2835, 570, QStringLiteral("Nom ou raison sociale de l'entreprise"), 8);
    d.texte(3450, y + 50, 5000, 1000, f.raisonSociale, 9);
    d.texte(625, y + 1250, 2700, 400, QStringLiteral("Numéro employeur"), 8);
    d.texte(3450, y + 1275, 5000, 300, f.numEmp, 9);
    d.texte(567, y + 1850, 2835, 400, QStringLiteral("Année de réference"), 8);
    d.texte(3402, y + 1850, 3360, 300, f.annee, 9);
    d.texte(6803, y + 1850, 1701, 300, f.condition, 9);
    d.texte(567, y + 2700, 2835, 567, QStringLiteral("Adresse de l'employeur"), 8);
    d.texte(3450, y + 2325, 5000, 1000, f.adresse, 9);
    d.texte(700, y + 3525, 2500, 300, QStringLiteral("Numéro de téléphone"), 8);
    d.texte(3450, y + 3525, 5000, 300, f.telephone, 9);
    d.cadre(500, y, 8050, 3900);
    d.ligne(3400, y, 3400, y + 3900);
    // Four rules split the employer block into five rows. The vertical rule at 3400 separates the
    // captions from the values.
    for (double h : {1150.0, 1750.0, 2250.0, 3400.0})
        d.ligne(500, y + h, 8550, y + h);

    // The counts block.
    d.texte(9100, y + 600, 3300, 500, QStringLiteral("Nombre de travailleurs employés pendant l'année de référence"), 8);
    d.texte(12472, y + 750, 2265, 570, f.nombreSalaries, 9, false, Qt::AlignRight);
    d.texte(9071, y + 1500, 3390, 555, QStringLiteral("Nombre de travailleurs débauchés pendant l'année de réference"),
            8);
    d.texte(12472, y + 1500, 2280, 555, f.nombreSorties, 9, false, Qt::AlignRight);
    d.texte(9071, y + 2630, 3401, 567, QStringLiteral("Montant total des salaires"), 8);
    d.texte(12472, y + 2600, 2265, 567, f.sommeSalaires, 9, false, Qt::AlignRight);
    d.cadre(9000, y + 500, 5800, 2750);
    d.ligne(12440, y + 500, 12440, y + 3250);
    // The counts box starts at y + 500, so these rules give rows of 900, 1050 and 800 twips.
    for (double h : {1400.0, 2450.0})
        d.ligne(9000, y + h, 14800, y + h);

    d.texte(567, y + 4535, 1695, 570, QStringLiteral("Pièces à joindre:"), 8);
    d.texte(10772, y + 4535, 3960, 570, QStringLiteral("Date, signature et cachet de l'employeur:"), 8);
    d.texte(567, y + 5102, 6240, 570,
            QStringLiteral("Attestation d'indemnisation \"CNAS\" pour maladie, maternité ou accident de travail; fiche "
                           "familliale;"),
            8);
    d.texte(567, y + 5669, 5100, 570, QStringLiteral("Carte d'handicap des travailleurs concernés."), 8);
}

// The list: "DAS TREVAQUIN" at the top of the first page, the column titles
// at the top of every page, then one framed row per line; a page takes rows
// as long as they fit above its footer.
void peindreListeDas(QPrinter* imprimante, const QList<LigneListeDas>& lignes)
{
    // Only a width is passed to Dessin, so the list is scaled to fit across and the page height is
    // left for the row breaks below.
    const double hauteurEntetePage = 1170;
    const double hauteurLigne = 585;
    const double piedPage = 360;
    Dessin d(imprimante, 15630);
    if (!d.pret())
        return;
    const QStringList& titres = titresListeDas();
    // The titles sit 570 below y, and the first row starts at y + 1170, 30 twips under the title
    // band.
    auto enteteDePage = [&](double y) {
        const double haut = y + 570;
        for (qsizetype c = 0; c < titres.size(); ++c) {
            d.cadre(ColonnesListe[c].gauche, haut, ColonnesListe[c].largeur, 570);
            d.texte(ColonnesListe[c].gauche, haut, ColonnesListe[c].largeur, 570, titres[c], 7, true);
        }
        return y + hauteurEntetePage;
    };
    d.texte(6803, 0, 2268, 567, QStringLiteral("DAS TREVAQUIN"), 10, true, Qt::AlignHCenter);
    // On the first page the banner takes the top, the titles are at 1140 and the rows start at
    // 1740; later pages start their titles at 570 and their rows at 1170.
    double y = enteteDePage(570);
    for (const LigneListeDas& l : lignes) {
        // The break happens before a row is drawn, so no empty page is left at the end; an empty
        // list prints only the banner and titles. Example with a 10560-twip page height: rows must
        // end by 10200, so the first page holds rows at 1740 through 9345 (14 rows) and later
        // pages hold 15.
        if (y + hauteurLigne > d.hauteurPage() - piedPage) {
            if (!d.nouvellePage())
                return;
            y = enteteDePage(0);
        }
        for (qsizetype c = 0; c < titres.size(); ++c) {
            d.cadre(ColonnesListe[c].gauche, y, ColonnesListe[c].largeur, hauteurLigne);
            // QList::value returns an empty string past the end, so a short row leaves its last
            // boxes blank instead of failing.
            d.texte(ColonnesListe[c].gauche, y, ColonnesListe[c].largeur, 570, l.value(c), 7);
        }
        y += hauteurLigne;
    }
}

// The jacket: a 12 cm square holding the fund's emblem, "TREVAQUIN", the
// employer and the campaign.
void peindreJaquetteDas(QPrinter* imprimante, const JaquetteDas& j)
{
    // The 6803-twip square is 4.72 inches, about 12 cm. With only a width given, the jacket keeps
    // that size unless the page is narrower than 6930 twips.
    Dessin d(imprimante, 6930);
    if (!d.pret())
        return;
    d.cadre(0, 0, 6803, 6803);
    d.image(2550, 0, 1695, 1695, j.caisse.embleme);
    d.texte(2268, 1800, 2265, 570, QStringLiteral("TREVAQUIN"), 14, true, Qt::AlignHCenter);
    d.texte(567, 2835, 2265, 570, QStringLiteral("Employeur"), 12, true);
    d.texte(1134, 3402, 2268, 567, QStringLiteral("Numéro:"), 11, true);
    d.texte(2835, 3420, 3405, 570, j.numEmp, 11);
    d.texte(1134, 4100, 5103, 400, j.raisonSociale, 10);
    d.texte(1134, 4700, 5102, 800, j.adresse, 10);
    d.texte(567, 5850, 1134, 570, QStringLiteral("Année"), 12, true);
    d.texte(1701, 5900, 1695, 570, j.annee, 11);
    d.texte(3402, 5900, 2267, 570, j.condition, 11);
}
