#include "employees/frmsalarie.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "employees/frm_add_sal.h"
#include "employees/frm_mod_sal.h"
#include "platform/BoiteMessage.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"
#include "platform/RaisonSysteme.h"

namespace {

QPointer<frmsalarie> listeOuverte;
// The modification window a double click opened without waiting.
QPointer<frm_mod_sal> modificationSansAttente;

const QString LegendeListe = QStringLiteral("Liste Salariés");

QLabel* valeurDetail(const char* nom, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

JeuEnregistrements* rsSalarie() { return MDI_princ::instance()->rsSalarie; }

} // namespace

frmsalarie::frmsalarie(QWidget* parent)
    : FenetreJeu(QStringLiteral("frmsalarie"), QStringLiteral("Table salariés"), QStringLiteral("wsal"),
                 requeteToutesSalaries().sql, &MDI_princ::rsSalarie, parent)
{
    construire();
    charger();
}

// The base's own destructor could only run the base's unload.
frmsalarie::~frmsalarie() { terminer(); }

frmsalarie* frmsalarie::ouverte() { return fenetreOuverte(listeOuverte); }

frm_mod_sal* frmsalarie::modificationOuverte() { return modificationSansAttente.data(); }

frmsalarie* frmsalarie::afficher(MDI_princ* principale, bool depuisMenu)
{
    frmsalarie* liste = afficherFenetre(listeOuverte, principale);
    if (depuisMenu) {
        if (principale->rsSalarie->nombre() == 0) {
            liste->cmdmodif->setEnabled(false);
            liste->cmdsup->setEnabled(false);
        }
        liste->cmdend->setEnabled(false);
    }
    return liste;
}

frmsalarie* frmsalarie::recharger(MDI_princ* principale)
{
    if (frmsalarie* liste = ouverte()) {
        // The whole register is read before the list closes: a read the
        // database refuses (another program holds it) leaves the open list
        // as it was, its search and its rows, where a list opened afresh
        // would show those rows as the whole register.
        if (!principale->rsSalarie->ouvrir(requeteToutesSalaries().sql))
            return liste;
        liste->fermer();
    }
    return afficher(principale, true);
}

void frmsalarie::salarieAjoute()
{
    cmdsup->setEnabled(true);
    cmdmodif->setEnabled(true);
    update();
}

void frmsalarie::registreRouvert()
{
    // The grid follows rsSalarie by itself once it is re-opened; binding it
    // again would drop the captions the list gave its columns.
    DataGrid1->viewport()->update();
}

void frmsalarie::construire()
{
    auto* cadreRecherche = new QGroupBox(QStringLiteral("Rechercher"), this);
    Optionnom = new QRadioButton(QStringLiteral("Nom"), cadreRecherche);
    Optionnom->setObjectName(QStringLiteral("Optionnom"));
    Optionnom->setToolTip(QStringLiteral("cliquer pour rechercher un salarié par nom"));
    Optionnom->setChecked(true);
    Optionnum_salarie = new QRadioButton(QStringLiteral("N° SS"), cadreRecherche);
    Optionnum_salarie->setObjectName(QStringLiteral("Optionnum_salarie"));
    Optionnum_salarie->setToolTip(QStringLiteral("cliquez pour rechercher  un salarié par numéro"));
    cherchedit = new QLineEdit(cadreRecherche);
    cherchedit->setObjectName(QStringLiteral("cherchedit"));
    cherchedit->setMaxLength(15);
    cherchedit->setToolTip(QStringLiteral("votre critère de recherche ici"));
    Cmdchr = creerBouton(QStringLiteral("Cmdchr"), QStringLiteral("Chercher"), QStringLiteral("pour lancer la recherche"),
                         cadreRecherche);
    cmdend = creerBouton(QStringLiteral("cmdend"), QStringLiteral("Raffraichir"),
                         QStringLiteral("réafficher toute la liste"), cadreRecherche);
    auto* lr = new QHBoxLayout(cadreRecherche);
    lr->addWidget(Optionnom);
    lr->addWidget(Optionnum_salarie);
    lr->addWidget(cherchedit, 1);
    lr->addWidget(Cmdchr);
    lr->addWidget(cmdend);

    Frame3 = new QGroupBox(LegendeListe, this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    DataGrid1->setToolTip(QStringLiteral("liste de vos salariés"));
    auto* lg = new QVBoxLayout(Frame3);
    lg->addWidget(DataGrid1);

    auto* cadreBoutons = new QGroupBox(this);
    cmdajt = creerBouton(QStringLiteral("cmdajt"), QStringLiteral("Ajouter"), QStringLiteral("ajouter un nouve"),
                         cadreBoutons);
    cmdmodif = creerBouton(QStringLiteral("cmdmodif"), QStringLiteral("Modifier"),
                           QStringLiteral("modifier les information qui concernent ce salarié"), cadreBoutons);
    cmdsup = creerBouton(QStringLiteral("cmdsup"), QStringLiteral("Supprimer"), QStringLiteral("supprimer ce salarié"),
                         cadreBoutons);
    cmdclose = creerBouton(QStringLiteral("cmdclose"), QStringLiteral("Fermer"), QStringLiteral("fermer cette fenêtre"),
                           cadreBoutons);
    declarerBoutonFermer(cmdclose);
    auto* lb = new QHBoxLayout(cadreBoutons);
    for (QPushButton* b : {cmdajt, cmdmodif, cmdsup, cmdclose})
        lb->addWidget(b);
    // The grid, made with the window, takes its place between the search and
    // the buttons in the tab order.
    setTabOrder(cmdend, DataGrid1);
    setTabOrder(DataGrid1, cmdajt);

    auto* cadreDetail = new QGroupBox(QStringLiteral("Détail"), this);
    auto* ld = new QGridLayout(cadreDetail);
    int ligne = 0;
    auto detail = [&](const QString& libelle, QLabel* valeur, int colonne = 0) {
        ld->addWidget(new QLabel(libelle, cadreDetail), ligne, colonne * 2);
        ld->addWidget(valeur, ligne, colonne * 2 + 1);
    };
    lab1 = valeurDetail("lab1", cadreDetail);
    lab2 = valeurDetail("lab2", cadreDetail);
    lab3 = valeurDetail("lab3", cadreDetail);
    Lab14 = valeurDetail("Lab14", cadreDetail);
    Lab13 = valeurDetail("Lab13", cadreDetail);
    lab4 = valeurDetail("lab4", cadreDetail);
    lab5 = valeurDetail("lab5", cadreDetail);
    lab6 = valeurDetail("lab6", cadreDetail);
    lab7 = valeurDetail("lab7", cadreDetail);
    lab7->setWordWrap(true);
    lab8 = valeurDetail("lab8", cadreDetail);
    lab9 = valeurDetail("lab9", cadreDetail);
    Lab10 = valeurDetail("Lab10", cadreDetail);
    Lab11 = valeurDetail("Lab11", cadreDetail);
    Lab15 = valeurDetail("Lab15", cadreDetail);
    Lab16 = valeurDetail("Lab16", cadreDetail);
    Lab17 = valeurDetail("Lab17", cadreDetail);
    detail(QStringLiteral("Nom:"), lab1);
    ++ligne;
    detail(QStringLiteral("Prénom:"), lab2);
    ++ligne;
    detail(QStringLiteral("S. F:"), lab3);
    detail(QStringLiteral("Sexe:"), Lab14, 1);
    ++ligne;
    detail(QStringLiteral("Nationalité:"), Lab13);
    ++ligne;
    detail(QStringLiteral("Profession:"), lab4);
    ++ligne;
    detail(QStringLiteral("Date  Naissance:"), lab5);
    ++ligne;
    detail(QStringLiteral("Lieu de naissance:"), lab6);
    ++ligne;
    detail(QStringLiteral("Adresse:"), lab7);
    ++ligne;
    detail(QStringLiteral("Ville:"), lab8);
    detail(QStringLiteral("Code postal:"), lab9, 1);
    ++ligne;
    detail(QStringLiteral("Compte CCP:"), Lab10);
    ++ligne;
    detail(QStringLiteral("Compte bancaire:"), Lab11);
    ++ligne;
    detail(QStringLiteral("N° Téléphone:"), Lab15);
    ++ligne;
    detail(QStringLiteral("N° Carte ident Nle:"), Lab16);
    ++ligne;
    detail(QStringLiteral("E-mail:"), Lab17);
    ld->setRowStretch(ligne + 1, 1);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(cadreRecherche);
    gauche->addWidget(Frame3, 1);
    gauche->addWidget(cadreBoutons);
    auto* principal = new QHBoxLayout(this);
    principal->addLayout(gauche, 3);
    principal->addWidget(cadreDetail, 2);

    connect(Optionnom, &QRadioButton::clicked, this, &frmsalarie::Option_Click);
    connect(Optionnum_salarie, &QRadioButton::clicked, this, &frmsalarie::Option_Click);
    connect(Cmdchr, &QPushButton::clicked, this, &frmsalarie::Cmdchr_Click);
    // Enter in the criterion box is the box's own key: it runs the search.
    connect(cherchedit, &QLineEdit::returnPressed, this, &frmsalarie::Cmdchr_Click);
    connect(cmdend, &QPushButton::clicked, this, &frmsalarie::cmdend_Click);
    connect(cmdajt, &QPushButton::clicked, this, &frmsalarie::cmdajt_Click);
    connect(cmdmodif, &QPushButton::clicked, this, &frmsalarie::cmdmodif_Click);
    connect(cmdsup, &QPushButton::clicked, this, &frmsalarie::cmdsup_Click);
    connect(cmdclose, &QPushButton::clicked, this, &frmsalarie::cmdclose_Click);
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &frmsalarie::DataGrid1_DblClick);
}

void frmsalarie::charger()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsSalarie;
    Lier_Detail();
    DataGrid1->lier(rs);
    definirTailleTwips(this, 9300, 6070);
    if (rs->nombre() == 0) {
        cmdmodif->setEnabled(false);
        cmdsup->setEnabled(false);
    }
    SqlSalaries = requeteToutesSalaries();
    griserEntree();

    // Every column of the register in table order, the counter hidden.
    static const QList<QPair<QString, QString>> legendes = {
        {QStringLiteral("num_salarie"), QStringLiteral("N° SS")},
        {QStringLiteral("date_naiss"), QStringLiteral("Date de naissance")},
        {QStringLiteral("lieu_naiss"), QStringLiteral("Lieu de naissance")},
        {QStringLiteral("profes"), QStringLiteral("Profession")},
        {QStringLiteral("c_postal"), QStringLiteral("Code postal")},
        {QStringLiteral("num_cpt_ccp"), QStringLiteral("N° de compte CCP")},
        {QStringLiteral("num_cpt_banc"), QStringLiteral("N° de compte bancaire")},
        {QStringLiteral("agence_banque"), QStringLiteral("Agence bancaire")},
    };
    const QStringList champs = rs->nomsChamps();
    QStringList titres;
    for (const QString& c : champs) {
        QString titre = c;
        for (const auto& [champ, legende] : legendes)
            if (c.compare(champ, Qt::CaseInsensitive) == 0)
                titre = legende;
        titres << titre;
    }
    DataGrid1->definirColonnes(champs, titres);
    for (const QString& c : champs)
        if (c.compare(QLatin1String("cpt_z"), Qt::CaseInsensitive) == 0)
            DataGrid1->masquerColonne(c);

    if (!rs->eof())
        rs->premier();
}

void frmsalarie::decharger()
{
    MDI_princ* p = MDI_princ::instance();
    if (!p)
        return;
    // A filter or a sort of this window never outlives it.
    SqlSalaries = requeteToutesSalaries();
    p->rsSalarie->ouvrir(SqlSalaries.sql);
    FenetreJeu::decharger();
}

// --- Detail panel -------------------------------------------------------------------

void frmsalarie::Lier_Detail()
{
    // The panel follows the current row of rsSalarie whatever re-opens or
    // moves it; one binding serves every later state of the set.
    if (!detailLie_) {
        detailLie_ = true;
        JeuEnregistrements* rs = rsSalarie();
        connect(rs, &JeuEnregistrements::positionChangee, this, &frmsalarie::afficherDetail);
        connect(rs, &JeuEnregistrements::ligneModifiee, this, &frmsalarie::afficherDetail);
        connect(rs, &JeuEnregistrements::donneesReinitialisees, this, &frmsalarie::afficherDetail);
    }
    afficherDetail();
}

// The panel, its nationality, the list frame's caption and PositionCourante
// belong to the row the grid stands on, whatever moved rsSalarie there (a
// click, the keyboard, the load, a search, a sort, a deletion, another
// window reading it again); the panel is empty while it stands on none.
void frmsalarie::afficherDetail()
{
    const JeuEnregistrements* rs = rsSalarie();
    const QList<QPair<QLabel*, const char*>> liens = {
        {lab1, "nom"},           {lab2, "prenom"},        {lab3, "sf"},         {Lab14, "sexe"},
        {lab4, "profes"},        {lab5, "date_naiss"},    {lab6, "lieu_naiss"}, {lab7, "adresse"},
        {lab8, "ville"},         {lab9, "c_postal"},      {Lab10, "num_cpt_ccp"}, {Lab11, "num_cpt_banc"},
        {Lab15, "Telephone"},    {Lab16, "CinNumber"},    {Lab17, "Email"},
    };
    for (const auto& [etiquette, champ] : liens)
        etiquette->setText(rs->texte(QString::fromLatin1(champ)));

    PositionCourante = rs->position();
    if (PositionCourante == 0) {
        Frame3->setTitle(LegendeListe);
        Lab13->clear();
        return;
    }
    Frame3->setTitle(QStringLiteral("Liste Salariés  :  ") + QString::number(PositionCourante)
                     + QStringLiteral("   Sur ") + QString::number(rs->nombre()));
    const QVariant libelle = MDI_princ::instance()->cn.valeur(
        QStringLiteral("select n.Libelle from Nationalite n inner join salarie s on trim(s.IdNat) = trim(n.ID) "
                       "where trim(s.num_salarie) = ? and s.cpt_z is ?"),
        {rs->texte(QStringLiteral("num_salarie")), rs->valeur(QStringLiteral("cpt_z"))});
    Lab13->setText(libelle.isValid() && !libelle.isNull() ? libelle.toString().trimmed() : QString());
}

// --- Grid ----------------------------------------------------------------------------------

void frmsalarie::DataGrid1_DblClick(int)
{
    JeuEnregistrements* rs = rsSalarie();
    if (rs->nombre() == 0 || rs->bof() || rs->eof())
        return;
    frm_mod_sal* f = modificationSansAttente.data();
    if (!f) {
        f = new frm_mod_sal(MDI_princ::instance());
        f->setAttribute(Qt::WA_DeleteOnClose);
        modificationSansAttente = f;
    }
    Charger_Modif(f);
    f->show();
    f->raise();
    f->activateWindow();
}

void frmsalarie::trier(const QString& champ)
{
    // The sort column comes from the grid's own fields; the query keeps its
    // criterion as a bound value.
    rouvrir(requeteSalariesTriee(SqlSalaries, champ, DataGrid1->champs()), false);
}

bool frmsalarie::rouvrir(const RequeteSalaries& requete, bool recherche)
{
    MDI_princ* p = MDI_princ::instance();
    // A read the database refuses leaves the register as it was shown, and
    // says that what the list shows is not its answer.
    const bool lu = p->rsSalarie->ouvrir(requete.sql, requete.valeurs);
    if (!lu)
        BoiteMessage(refusLectureSalaries(recherche, p->rsSalarie->derniereErreur()), BoutonOK | IconeExclamation);
    Lier_Detail();
    DataGrid1->viewport()->update();
    return lu;
}

// --- Search ----------------------------------------------------------------------------------

void frmsalarie::Option_Click()
{
    Cmdchr->setEnabled(true);
    cherchedit->setFocus(Qt::OtherFocusReason);
}

void frmsalarie::Cmdchr_Click()
{
    const QString critere = cherchedit->text().trimmed();
    if (rsSalarie()->nombre() == 0 || critere.isEmpty())
        return;
    cmdend->setEnabled(true);
    if (!Optionnom->isChecked() && !Optionnum_salarie->isChecked()) {
        Lier_Detail();
        return;
    }
    // The search the list answers changes only with the rows it shows.
    const RequeteSalaries recherche = requeteRechercheSalaries(critere, Optionnom->isChecked());
    if (rouvrir(recherche, true))
        SqlSalaries = recherche;
}

void frmsalarie::cmdend_Click()
{
    const RequeteSalaries toutes = requeteToutesSalaries();
    if (rouvrir(toutes, false))
        SqlSalaries = toutes;
}

// --- Buttons -----------------------------------------------------------------------------------

void frmsalarie::cmdajt_Click()
{
    frm_add_sal f(this);
    f.preparerAjout();
    if (!f.remplirNationalites()) {
        BoiteMessage(f.refusNationalites(), BoutonOK | IconeExclamation);
        return;
    }
    f.afficherModal();
}

void frmsalarie::Charger_Modif(frm_mod_sal* fenetre) { fenetre->chargerSalarie(*rsSalarie()); }

void frmsalarie::cmdmodif_Click()
{
    JeuEnregistrements* rs = rsSalarie();
    if (rs->bof() || rs->eof())
        return;
    // A window a double click left open cannot also be waited for: it is
    // filled with this employee and brought to the front instead.
    if (frm_mod_sal* ouverte = modificationSansAttente.data()) {
        Charger_Modif(ouverte);
        ouverte->raise();
        ouverte->activateWindow();
        return;
    }
    // The save reads rsSalarie again: the list comes back to the row it
    // stands on now; fewer rows then leave the set where the save put it.
    const int retour = PositionCourante;
    QPointer<frmsalarie> moi(this);
    frm_mod_sal f(MDI_princ::instance());
    Charger_Modif(&f);
    f.exec();
    if (!moi)
        return;
    rs->allerA(retour);
}

void frmsalarie::cmdsup_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsSalarie;
    if (rs->bof() || rs->eof())
        return;
    if (BoiteMessage(QStringLiteral("Confirmer la Suppression?"), BoutonsOuiNon, QStringLiteral("Confirmation")) != RepOui)
        return;
    // Every line of the three declarations counts, read from the tables
    // themselves, not from what the declaration windows happen to show.
    const LignesDuSalarie lignes =
        lignesNommant(p->cn, rs->texte(QStringLiteral("num_salarie")), rs->valeur(QStringLiteral("cpt_z")));
    if (lignes != LignesDuSalarie::Aucune) {
        BoiteMessage(messageSuppressionRefusee(lignes, p->cn.derniereErreur()), BoutonOK | IconeExclamation);
        return;
    }
    // The set then stands on the row that followed, or on the new last one.
    if (!rs->supprimer()) {
        BoiteMessage(QStringLiteral("La suppression de ce salarié a échoué :\r\n") + enPhrase(rs->derniereErreur()),
                     BoutonOK | IconeCritique);
        return;
    }
    if (rs->nombre() == 0) {
        cmdmodif->setEnabled(false);
        cmdsup->setEnabled(false);
    }
}

void frmsalarie::cmdclose_Click() { fermer(); }
