#include "employees/frm_add_sal.h"

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

const QString VingtZeros = QString(20, QLatin1Char('0'));
const QString ZerosNin = QString(18, QLatin1Char('0'));
constexpr int LongueurAdresse = 50;

// The window of the employee list, when it is open.
QWidget* fenetreListeSalaries(MDI_princ* p)
{
    if (!p || !p->zoneMdi())
        return nullptr;
    for (QMdiSubWindow* sw : p->zoneMdi()->subWindowList())
        if (sw->widget() && sw->widget()->objectName() == QLatin1String("frmsalarie"))
            return sw->widget();
    return nullptr;
}

QLabel* etiquette(const QString& texte, QWidget* parent)
{
    return new QLabel(texte, parent);
}

} // namespace

frm_add_sal::frm_add_sal(QWidget* parent) : QDialog(parent), principale_(MDI_princ::instance())
{
    setObjectName(QStringLiteral("frm_add_sal"));
    setWindowTitle(QStringLiteral("AFFILIATION SALARIE"));
    construire();
    charger();
}

void frm_add_sal::construire()
{
    auto nommer = [](QWidget* w, const char* nom) {
        w->setObjectName(QString::fromLatin1(nom));
        return w;
    };
    auto texte = [&](const char* nom, int longueur) {
        auto* e = new QLineEdit(this);
        nommer(e, nom);
        e->setMaxLength(longueur);
        return e;
    };
    auto masque = [&](const char* nom, const QString& m, QChar invite) {
        auto* e = new ChampMasque(this);
        nommer(e, nom);
        e->definirMasque(m, invite);
        return e;
    };

    blancCheck = new QCheckBox(QStringLiteral("Ce salarié ne possède pas de N° SS"), this);
    nommer(blancCheck, "blancCheck");
    num_salmask = masque("num_salmask", QStringLiteral("##########"), QLatin1Char(' '));
    num_salmask->definirSelectionAuFocus(true);
    clemask = masque("clemask", QStringLiteral("##"), QLatin1Char(' '));
    nomedit = texte("nomedit", 30);
    prenomedit = texte("prenomedit", 30);
    mskdate = masque("mskdate", QStringLiteral("##/##/####"), QLatin1Char('_'));
    presumeCheck = new QCheckBox(QStringLiteral("Présumé"), this);
    nommer(presumeCheck, "presumeCheck");
    sfedit = new QComboBox(this);
    nommer(sfedit, "sfedit");
    sfedit->addItems({QStringLiteral("C"), QStringLiteral("M")});
    sfedit->setCurrentIndex(-1);
    CmbSexe = new QComboBox(this);
    nommer(CmbSexe, "CmbSexe");
    CmbSexe->addItems({QStringLiteral("Masculin"), QStringLiteral("Féminin")});
    CmbSexe->setCurrentIndex(-1);
    etrangerCheck = new QCheckBox(QStringLiteral("Étranger"), this);
    nommer(etrangerCheck, "etrangerCheck");
    CmbNationalite = new QComboBox(this);
    nommer(CmbNationalite, "CmbNationalite");
    profesedit = texte("profesedit", 25);
    adredit = new QPlainTextEdit(this);
    nommer(adredit, "adredit");
    adredit->setTabChangesFocus(true);
    villeEdit = texte("villeEdit", 50);
    c_postalEdit = texte("c_postalEdit", 5);
    MskNTel = masque("MskNTel", QStringLiteral("##########"), QLatin1Char('_'));
    TxtEmail = texte("TxtEmail", 40);
    TxtPIN = texte("TxtPIN", 15);
    MskNumActeNaiss = masque("MskNumActeNaiss", QStringLiteral("#####"), QLatin1Char('_'));
    MskNin = masque("MskNin", QString(18, QLatin1Char('#')), QLatin1Char('_'));
    CmbWilaya = new QComboBox(this);
    nommer(CmbWilaya, "CmbWilaya");
    CmbCommune = new QComboBox(this);
    nommer(CmbCommune, "CmbCommune");
    PrenomPere = texte("PrenomPere", 30);
    NomMere = texte("NomMere", 30);
    PrenomMere = texte("PrenomMere", 30);
    num_cpt_ccpedit = texte("num_cpt_ccpedit", 20);
    cle_ccpmask = masque("cle_ccpmask", QStringLiteral("##"), QLatin1Char('_'));
    num_cpt_bancedit = masque("num_cpt_bancedit", QString(20, QLatin1Char('#')), QLatin1Char('_'));
    lieu_naissedit = texte("lieu_naissedit", 40);
    cmdok = new QPushButton(QStringLiteral("Créer"), this);
    nommer(cmdok, "cmdok");
    cmdok->setToolTip(QStringLiteral("Pour enregistrer les modifications"));
    cmdok->setAutoDefault(false);
    cmdanul = new QPushButton(QStringLiteral("Fermer"), this);
    nommer(cmdanul, "cmdanul");
    cmdanul->setToolTip(QStringLiteral("Pour fermer sans enregistrer les modifications"));
    cmdanul->setAutoDefault(false);

    auto* cadreSS = new QGroupBox(QStringLiteral("N° Sécurité Sociale"), this);
    auto* grilleSS = new QGridLayout(cadreSS);
    grilleSS->addWidget(blancCheck, 0, 0, 1, 4);
    grilleSS->addWidget(etiquette(QStringLiteral("N° Sec Soc"), cadreSS), 1, 0);
    grilleSS->addWidget(num_salmask, 1, 1);
    grilleSS->addWidget(etiquette(QStringLiteral("Clé"), cadreSS), 1, 2);
    grilleSS->addWidget(clemask, 1, 3);
    grilleSS->addWidget(cmdok, 1, 4);
    grilleSS->addWidget(cmdanul, 1, 5);

    auto* cadreFiche = new QGroupBox(QStringLiteral("Fiche Renseignement"), this);
    auto* g = new QGridLayout(cadreFiche);
    int ligne = 0;
    auto paire = [&](const QString& libelle, QWidget* champ, int colonne) {
        g->addWidget(etiquette(libelle, cadreFiche), ligne, colonne * 2);
        g->addWidget(champ, ligne, colonne * 2 + 1);
    };
    paire(QStringLiteral("Nom"), nomedit, 0);
    paire(QStringLiteral("Prénom"), prenomedit, 1);
    ++ligne;
    paire(QStringLiteral("Date Naissance"), mskdate, 0);
    g->addWidget(presumeCheck, ligne, 2);
    g->addWidget(etrangerCheck, ligne, 3);
    ++ligne;
    paire(QStringLiteral("Sit. Famille"), sfedit, 0);
    paire(QStringLiteral("Sexe"), CmbSexe, 1);
    ++ligne;
    paire(QStringLiteral("Nationalité"), CmbNationalite, 0);
    paire(QStringLiteral("N° Acte de Naissance"), MskNumActeNaiss, 1);
    ++ligne;
    paire(QStringLiteral("Wilaya naissance"), CmbWilaya, 0);
    paire(QStringLiteral("Commune naissance"), CmbCommune, 1);
    ++ligne;
    paire(QStringLiteral("Lieu"), lieu_naissedit, 0);
    paire(QStringLiteral("Profession"), profesedit, 1);
    ++ligne;
    paire(QStringLiteral("Prénom du père"), PrenomPere, 0);
    paire(QStringLiteral("Nom de la mère"), NomMere, 1);
    ++ligne;
    paire(QStringLiteral("Prènom de la mère"), PrenomMere, 0);
    paire(QStringLiteral("NIN :  Numéro identification National"), MskNin, 1);
    ++ligne;
    paire(QStringLiteral("Adresse"), adredit, 0);
    paire(QStringLiteral("Ville"), villeEdit, 1);
    ++ligne;
    paire(QStringLiteral("C.Postal:"), c_postalEdit, 0);
    paire(QStringLiteral("N° Tél"), MskNTel, 1);
    ++ligne;
    paire(QStringLiteral("E - mail"), TxtEmail, 0);
    paire(QStringLiteral("N Pièce Ident Nle"), TxtPIN, 1);

    auto* cadrePaiement = new QGroupBox(QStringLiteral("Modalité de paiement"), this);
    auto* gp = new QGridLayout(cadrePaiement);
    gp->addWidget(etiquette(QStringLiteral("N° Compte CCP"), cadrePaiement), 0, 0);
    gp->addWidget(num_cpt_ccpedit, 0, 1);
    gp->addWidget(etiquette(QStringLiteral("Clé :"), cadrePaiement), 0, 2);
    gp->addWidget(cle_ccpmask, 0, 3);
    gp->addWidget(etiquette(QStringLiteral("N° Compte bancaire"), cadrePaiement), 1, 0);
    gp->addWidget(num_cpt_bancedit, 1, 1, 1, 3);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(cadreSS);
    principal->addWidget(cadreFiche);
    principal->addWidget(cadrePaiement);

    connect(cmdok, &QPushButton::clicked, this, &frm_add_sal::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_add_sal::cmdanul_Click);
    connect(CmbWilaya, &QComboBox::currentIndexChanged, this, &frm_add_sal::CmbWilaya_Click);
    connect(blancCheck, &QCheckBox::toggled, this, &frm_add_sal::blancCheck_Click);
    connect(etrangerCheck, &QCheckBox::toggled, this, &frm_add_sal::etrangerCheck_Click);
    // The address is one line in the table: keep it within the column's width.
    connect(adredit, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = adredit->toPlainText();
        if (t.size() > LongueurAdresse) {
            adredit->setPlainText(t.left(LongueurAdresse));
            adredit->moveCursor(QTextCursor::End);
        }
    });

    for (QWidget* w : std::initializer_list<QWidget*>{nomedit, prenomedit, profesedit, adredit, villeEdit, PrenomPere,
                                                     NomMere, PrenomMere, mskdate, CmbCommune})
        w->installEventFilter(this);
}

void frm_add_sal::charger()
{
    definirTailleTwips(this, 7630, 6970);
    CentrerForm(this);
    if (!principale_)
        return;
    JeuEnregistrements* rsWilaya = principale_->rsWilaya;
    if (rsWilaya->nombre() > 0) {
        const QSignalBlocker bloqueur(CmbWilaya);
        CmbWilaya->clear();
        for (int i = 1; i <= rsWilaya->nombre(); ++i) {
            rsWilaya->allerA(i);
            CmbWilaya->addItem(rsWilaya->texte(QStringLiteral("Code")) + QStringLiteral("   ")
                               + rsWilaya->texte(QStringLiteral("Libelle")));
        }
        CmbWilaya->setCurrentIndex(-1);
    }
}

// --- Opening -------------------------------------------------------------------

void frm_add_sal::preparerAjout()
{
    nomedit->clear();
    prenomedit->clear();
    sfedit->setCurrentIndex(-1);
    cle_ccpmask->vider();
    lieu_naissedit->clear();
    adredit->clear();
    villeEdit->clear();
    c_postalEdit->clear();
    num_cpt_ccpedit->clear();
    num_cpt_bancedit->definirTexte(VingtZeros);
    profesedit->clear();
    presumeCheck->setChecked(false);
    etrangerCheck->setChecked(false);
    CmbSexe->setCurrentIndex(-1);
    CmbNationalite->setCurrentIndex(-1);
    MskNTel->definirTexte(QStringLiteral("0000000000"));
    TxtPIN->clear();
    TxtEmail->clear();
    MskNumActeNaiss->vider();
    MskNin->vider();
    CmbCommune->setCurrentIndex(-1);
    PrenomPere->clear();
    PrenomMere->clear();
    NomMere->clear();
    CmbWilaya->setCurrentIndex(-1);
}

bool frm_add_sal::remplirNationalites()
{
    CmbNationalite->clear();
    if (!principale_)
        return false;
    const auto nationalites = lireNationalites(principale_->cn);
    if (nationalites.isEmpty())
        return false;
    for (const auto& [id, libelle] : nationalites)
        CmbNationalite->addItem(libelle, CompleterZeros3(id));
    selectionnerNational();
    CmbNationalite->setEnabled(false);
    return true;
}

void frm_add_sal::preparerLigneDeclaration(const QString& numero, const QString& cle, bool verrouiller)
{
    modeLigneDeclaration_ = true;
    QString n = numero;
    num_salmask->definirTexte(CompleterBlancs(n));
    if (verrouiller || !cle.isEmpty())
        clemask->definirTexte(cle);
    num_salmask->setReadOnly(verrouiller);
    clemask->setReadOnly(verrouiller);
    // Unticking the box would blank and unlock the number the dialog sent.
    blancCheck->setEnabled(!verrouiller);
}

int frm_add_sal::afficherModal()
{
    if (CmbNationalite->count() == 0 && !remplirNationalites()) {
        BoiteMessage(QStringLiteral("Veuillez importer la table nationalité en premier"), BoutonOK | IconeExclamation);
        return QDialog::Rejected;
    }
    enAffichageModal_ = true;
    const int resultat = exec();
    enAffichageModal_ = false;
    if (rouvrirListe_)
        rouvrirListeSalaries();
    return resultat;
}

void frm_add_sal::showEvent(QShowEvent* e)
{
    // An opener that shows the window without afficherModal still gets the
    // nationalities.
    if (CmbNationalite->count() == 0)
        remplirNationalites();
    QDialog::showEvent(e);
}

// --- What the checks read ---------------------------------------------------------

QString frm_add_sal::codeNationaliteChoisie() const
{
    const int i = CmbNationalite->currentIndex();
    if (i < 0)
        return QString();
    const QVariant id = CmbNationalite->itemData(i);
    if (id.isValid() && !id.toString().isEmpty())
        return id.toString();
    // A list filled with labels alone: the code is that of the row bearing the
    // label, whatever its place in the list.
    if (principale_) {
        const QVariant v = principale_->cn.valeur(
            QStringLiteral("select ID from Nationalite where trim(Libelle) = ? order by ID"),
            {CmbNationalite->itemText(i).trimmed()});
        if (v.isValid() && !v.isNull())
            return CompleterZeros3(v.toString().trimmed());
    }
    return CompleterZeros3(QString::number(i + 1));
}

SaisieSalarie frm_add_sal::saisie() const
{
    SaisieSalarie s;
    s.numSS = num_salmask->texte();
    s.cle = clemask->texte();
    s.dateNaissance = mskdate->texte();
    s.etranger = etrangerCheck->isChecked();
    s.numActeNaiss = MskNumActeNaiss->texte();
    s.codeNationalite = codeNationaliteChoisie();
    s.nin = MskNin->texte();
    s.communeChoisie = CmbCommune->currentIndex() >= 0;
    s.profession = profesedit->text();
    s.nom = nomedit->text();
    s.prenom = prenomedit->text();
    s.nomMere = NomMere->text();
    s.prenomMere = PrenomMere->text();
    s.prenomPere = PrenomPere->text();
    s.adresse = adredit->toPlainText();
    s.email = TxtEmail->text();
    s.codePostal = c_postalEdit->text();
    s.sexeChoisi = CmbSexe->currentIndex() >= 0;
    s.telephone = MskNTel->texte();
    return s;
}

void frm_add_sal::focaliser(ChampSalarie champ)
{
    QWidget* w = nullptr;
    switch (champ) {
    case ChampSalarie::Aucun: return;
    case ChampSalarie::NumeroSS: w = num_salmask; break;
    case ChampSalarie::DateNaissance: w = mskdate; break;
    case ChampSalarie::Commune: w = CmbCommune; break;
    case ChampSalarie::Profession: w = profesedit; break;
    case ChampSalarie::Nom: w = nomedit; break;
    case ChampSalarie::Prenom: w = prenomedit; break;
    case ChampSalarie::Sexe: w = CmbSexe; break;
    }
    w->setFocus(Qt::OtherFocusReason);
}

void frm_add_sal::selectionnerNational()
{
    const int i = CmbNationalite->findData(CodeNationaliteNationale);
    CmbNationalite->setCurrentIndex(i >= 0 ? i : (CmbNationalite->count() > 3 ? 3 : -1));
}

// --- Handlers ------------------------------------------------------------------------

void frm_add_sal::CmbWilaya_Click(int index)
{
    if (index < 0 || !principale_)
        return;
    const QString code = CmbWilaya->itemText(index).trimmed().left(2);
    JeuEnregistrements* rsCommune = principale_->rsCommune;
    rsCommune->fermer();
    rsCommune->ouvrir(QStringLiteral("select * from Commune where substr(Code, 1, 2) = ? order by Code"), {code});
    CmbCommune->clear();
    for (int i = 1; i <= rsCommune->nombre(); ++i) {
        rsCommune->allerA(i);
        CmbCommune->addItem(rsCommune->texte(QStringLiteral("Code")) + QStringLiteral("   ")
                            + rsCommune->texte(QStringLiteral("Libelle")));
    }
    CmbCommune->setCurrentIndex(-1);
}

bool frm_add_sal::CmbCommune_Click()
{
    if (CmbWilaya->currentIndex() >= 0)
        return false;
    BoiteMessage(QStringLiteral("Veuillez sélectionner la wilaya en premier !"), BoutonOK | IconeExclamation);
    return true;
}

void frm_add_sal::blancCheck_Click(bool coche)
{
    if (coche) {
        num_salmask->definirTexte(NumeroSSVide);
        clemask->definirTexte(QStringLiteral("00"));
        num_salmask->setReadOnly(true);
        clemask->setReadOnly(true);
        nomedit->setFocus(Qt::OtherFocusReason);
    } else {
        num_salmask->vider();
        clemask->vider();
        num_salmask->setReadOnly(false);
        clemask->setReadOnly(false);
        num_salmask->setFocus(Qt::OtherFocusReason);
    }
}

void frm_add_sal::etrangerCheck_Click(bool coche)
{
    if (coche) {
        CmbNationalite->setEnabled(true);
        CmbNationalite->setCurrentIndex(-1);
        MskNumActeNaiss->definirTexte(QStringLiteral("00000"));
        MskNumActeNaiss->setReadOnly(true);
        MskNin->definirTexte(ZerosNin);
        MskNin->setReadOnly(true);
        CmbWilaya->setCurrentIndex(-1);
        CmbCommune->setCurrentIndex(-1);
        CmbWilaya->setEnabled(false);
        CmbCommune->setEnabled(false);
        profesedit->setFocus(Qt::OtherFocusReason);
    } else {
        CmbNationalite->setEnabled(false);
        selectionnerNational();
        MskNumActeNaiss->setReadOnly(false);
        MskNin->setReadOnly(false);
        CmbWilaya->setEnabled(true);
        CmbCommune->setEnabled(true);
    }
}

void frm_add_sal::mskdate_LostFocus()
{
    const QString t = mskdate->texte();
    if (t == QLatin1String("__/__/____") || !QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) {
        BoiteMessage(QStringLiteral("Veuillez saisir une date correcte SVP"), BoutonOK | IconeExclamation);
        mskdate->setFocus(Qt::OtherFocusReason);
    }
}

bool frm_add_sal::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == CmbCommune && evenement->type() == QEvent::MouseButtonPress)
        return CmbCommune_Click();
    if (evenement->type() != QEvent::FocusOut)
        return QDialog::eventFilter(objet, evenement);
    // Leaving because another window took the focus (a message box, the
    // window closing) is not leaving the field.
    const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
    if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason || fermeture_)
        return QDialog::eventFilter(objet, evenement);
    if (objet == mskdate) {
        // Going to "Fermer" must stay possible with an empty date.
        if (QApplication::focusWidget() != cmdanul)
            mskdate_LostFocus();
    } else if (objet == adredit) {
        const QString t = adredit->toPlainText();
        if (t != t.toUpper())
            adredit->setPlainText(t.toUpper());
    } else if (auto* e = qobject_cast<QLineEdit*>(objet)) {
        e->setText(e->text().toUpper());
    }
    return QDialog::eventFilter(objet, evenement);
}

// --- Save ------------------------------------------------------------------------------

void frm_add_sal::cmdok_Click()
{
    if (!principale_)
        return;
    Connexion& cn = principale_->cn;
    JeuEnregistrements* rsSalarie = principale_->rsSalarie;

    OptionsControle options;
    options.cn = &cn;
    const IssueControle issue = Controle_Saisie(saisie(), options);
    if (!issue.accepte) {
        focaliser(issue.champ);
        return;
    }

    const QString codeNat = CompleterZeros3(codeNationaliteChoisie());
    const QString numSS = num_salmask->texte();
    const bool sansNumero = numSS == NumeroSSVide;
    // An employee without number is always "000000000000", whatever the key
    // field holds, so that the counter below tells him apart.
    const QString numero = sansNumero ? NumeroSalarieVide : numSS.trimmed() + clemask->texte();
    if (sansNumero)
        BoiteMessage(QStringLiteral("le numéro SS à blanc ou 000000000000 n'est permis que pour une  nouvelle recrue de "
                                    "moins d'un mois à la date de dépot de la DAS , merci"),
                     BoutonOK | IconeInformation);

    int cptZ = 1;
    if (!sansNumero && numeroSalarieExiste(cn, numero)) {
        BoiteMessage(QStringLiteral("Ce Numéro de Salarié Existe Déja!"), BoutonOK | IconeExclamation);
        rsSalarie->ouvrirTable(QStringLiteral("salarie"));
        return;
    }
    if (sansNumero)
        cptZ = prochainCptZSansNumero(cn);

    rsSalarie->ouvrirTable(QStringLiteral("salarie"));
    rafraichirListeSalaries();

    if (sfedit->currentIndex() < 0)
        sfedit->setCurrentIndex(0);

    num_cpt_bancedit->definirTexte(compteBancaireParDefaut(num_cpt_bancedit->texte()));

    if (num_cpt_ccpedit->text().trimmed().isEmpty() && num_cpt_bancedit->texte() == VingtZeros) {
        if (!etrangerCheck->isChecked()) {
            if (BoiteMessage(QStringLiteral("Etes vous sur que ce salarié ne possède pas de numéros de compte CCP ou "
                                            "bancaire ?"),
                             BoutonsOuiNon)
                == RepNon)
                return;
        } else {
            BoiteMessage(QStringLiteral("Ce salarié ne possède pas de numéros de compte CCP ou bancaire"),
                         BoutonOK | IconeInformation);
        }
    }

    switch (controlerCompteBancaire(num_cpt_bancedit->texte())) {
    case DefautCompteBancaire::Aucun: break;
    case DefautCompteBancaire::Incomplet:
        BoiteMessage(QStringLiteral("Veuillez compléter le numéro de compte bancaire SVP"), BoutonOK | IconeExclamation);
        num_cpt_bancedit->setFocus(Qt::OtherFocusReason);
        return;
    case DefautCompteBancaire::Cle97:
        BoiteMessage(QStringLiteral("Votre compte bancaire est erroné !"), BoutonOK | IconeExclamation);
        num_cpt_bancedit->setFocus(Qt::OtherFocusReason);
        return;
    case DefautCompteBancaire::CompteRip:
        BoiteMessage(QStringLiteral("Il s'agit d'un compte RIP CCP, veuillez le saisir dans la bonne case SVP"),
                     BoutonOK | IconeExclamation);
        num_cpt_bancedit->setFocus(Qt::OtherFocusReason);
        return;
    }

    const QString ccp = nettoyerCcp(num_cpt_ccpedit->text());
    if (!ccp.isEmpty() && ccp != num_cpt_ccpedit->text()) {
        BoiteMessage(QStringLiteral("Numéro ccp modifié en: ") + ccp, BoutonOK | IconeInformation);
        num_cpt_ccpedit->setText(ccp);
    }

    QString messageCcp;
    switch (controlerCcp(num_cpt_ccpedit->text())) {
    case DefautCcp::Aucun: break;
    case DefautCcp::Format:
        messageCcp = QStringLiteral("Numéro de compte CCP incorrect !\r\nVerifiez le numéro ccp!");
        break;
    case DefautCcp::Rip: messageCcp = QStringLiteral("Compte RIP CCP Incorrecte, veuillez rectifiez SVP"); break;
    case DefautCcp::Cle: messageCcp = QStringLiteral("Compte CCP Incorrecte, veuillez rectifiez SVP"); break;
    }
    if (!messageCcp.isEmpty()) {
        BoiteMessage(messageCcp, BoutonOK | IconeExclamation);
        num_cpt_ccpedit->setFocus(Qt::OtherFocusReason);
        return;
    }

    const QString ccpSaisi = num_cpt_ccpedit->text().trimmed();
    if (!ccpSaisi.isEmpty() && ccpSaisi != VingtZeros
        && compteAffecteAutre(cn, ColonneCompte::Ccp, ccpSaisi, nomedit->text(), prenomedit->text())) {
        BoiteMessage(QStringLiteral("Ce compte CCP est affecté à un autre employé, vous ne pouvez l'affecter à cet "
                                    "employé !"),
                     BoutonOK | IconeExclamation);
        return;
    }
    const QString banque = num_cpt_bancedit->texte().trimmed();
    if (!banque.isEmpty() && banque != VingtZeros
        && compteAffecteAutre(cn, ColonneCompte::Bancaire, banque, nomedit->text(), prenomedit->text())) {
        BoiteMessage(QStringLiteral("Ce compte bancaire est affecté à un autre employé, vous ne pouvez l'affecter à "
                                    "cet employé !"),
                     BoutonOK | IconeExclamation);
        return;
    }

    if (TxtPIN->text().size() != 15)
        TxtPIN->setText(CompleterZeros15(TxtPIN->text().trimmed()));

    if (!enregistrer(numero, cptZ, codeNat))
        return;

    if (QWidget* liste = fenetreListeSalaries(principale_)) {
        for (const char* nom : {"cmdsup", "cmdmodif"})
            if (auto* b = liste->findChild<QWidget*>(QString::fromLatin1(nom)))
                b->setEnabled(true);
        liste->update();
    }

    viderPourSuivant();
    BoiteMessage(QStringLiteral("Salarié Ajouté Avec Succès!"), BoutonOK | IconeInformation);
}

bool frm_add_sal::enregistrer(const QString& numero, int cptZ, const QString& codeNat)
{
    JeuEnregistrements* rs = principale_->rsSalarie;
    const bool etranger = etrangerCheck->isChecked();
    const QString commune = !etranger && CmbCommune->currentIndex() >= 0 ? CmbCommune->currentText() : QString();
    const QString adresse = texteSurUneLigne(adredit->toPlainText()).toUpper().left(LongueurAdresse);
    // The commune entry is its code, three blanks and the name: the place of
    // birth keeps what follows the code, cut to the column's width.
    const QString lieu = commune.mid(4).toUpper().left(40);

    const QList<QPair<const char*, QVariant>> valeurs = {
        {"num_salarie", numero},
        {"cpt_z", cptZ},
        {"nom", nomedit->text().toUpper()},
        {"prenom", prenomedit->text().toUpper()},
        {"sf", sfedit->currentText()},
        {"date_naiss", mskdate->texte()},
        {"adresse", adresse},
        {"ville", villeEdit->text().toUpper()},
        {"c_postal", c_postalEdit->text()},
        {"num_cpt_ccp", num_cpt_ccpedit->text()},
        {"num_cpt_banc", num_cpt_bancedit->texte()},
        {"profes", profesedit->text().toUpper()},
        {"banque", QString()},
        {"agence_banque", QString()},
        {"etranger", etranger ? QStringLiteral("O") : QStringLiteral("N")},
        {"lieu_naiss", lieu},
        {"CommuneNaiss", commune.left(4)},
        {"presume", presumeCheck->isChecked() ? QStringLiteral("O") : QStringLiteral("N")},
        {"sexe", CmbSexe->currentIndex() == 0 ? QStringLiteral("M") : QStringLiteral("F")},
        {"telephone", MskNTel->texte().left(10)},
        {"CinNumber", TxtPIN->text()},
        {"Email", TxtEmail->text().left(40)},
        {"IdNat", codeNat},
        {"NumActeNaiss", MskNumActeNaiss->texte()},
        {"NIN", MskNin->texte()},
        {"PrenomPere", PrenomPere->text()},
        {"NomMere", NomMere->text()},
        {"PrenomMere", PrenomMere->text()},
    };
    rs->ajouter();
    bool ok = true;
    for (const auto& [champ, valeur] : valeurs)
        ok = ok && rs->definir(QString::fromLatin1(champ), valeur);
    ok = ok && rs->mettreAJour();
    if (!ok) {
        // A row the table refuses must not be reported as added.
        const QString erreur = rs->derniereErreur();
        rs->annulerModification();
        BoiteMessage(QStringLiteral("Le salarié n'a pas été ajouté : ") + erreur, BoutonOK | IconeCritique);
        return false;
    }
    rs->relire();
    return true;
}

void frm_add_sal::viderPourSuivant()
{
    num_salmask->vider();
    clemask->vider();
    // The number a declaration line sent has been created: the fields serve
    // the next employee.
    num_salmask->setReadOnly(false);
    clemask->setReadOnly(false);
    blancCheck->setEnabled(true);
    nomedit->clear();
    prenomedit->clear();
    lieu_naissedit->clear();
    adredit->clear();
    villeEdit->clear();
    c_postalEdit->clear();
    num_cpt_ccpedit->clear();
    profesedit->clear();
    TxtPIN->clear();
    TxtEmail->clear();
    PrenomPere->clear();
    NomMere->clear();
    PrenomMere->clear();
    num_cpt_bancedit->definirTexte(VingtZeros);
    sfedit->setCurrentIndex(-1);
    CmbSexe->setCurrentIndex(-1);
    CmbWilaya->setCurrentIndex(-1);
    CmbCommune->setCurrentIndex(-1);
    blancCheck->setChecked(false);
    presumeCheck->setChecked(false);
    etrangerCheck->setChecked(false);
    mskdate->vider();
    MskNTel->definirTexte(QStringLiteral("0000000000"));
    selectionnerNational();
    MskNin->definirTexte(ZerosNin);
    MskNumActeNaiss->definirTexte(QStringLiteral("00000"));
}

// --- Employee list -----------------------------------------------------------------------

void frm_add_sal::rafraichirListeSalaries()
{
    QWidget* liste = fenetreListeSalaries(principale_);
    if (!liste)
        return;
    // The grid follows rsSalarie by itself once it is re-opened; binding it
    // again would drop the captions the list gave its columns.
    if (auto* grille = liste->findChild<GrilleDonnees*>(QStringLiteral("DataGrid1")))
        grille->viewport()->update();
}

void frm_add_sal::cmdanul_Click()
{
    // Opened from a declaration line, the calling dialog is still open and
    // modal: the employee list is left alone.
    rouvrirListe_ = !modeLigneDeclaration_;
    fermeture_ = true;
    close();
    fermeture_ = false;
    if (!enAffichageModal_ && rouvrirListe_)
        rouvrirListeSalaries();
}

void frm_add_sal::rouvrirListeSalaries()
{
    rouvrirListe_ = false;
    MDI_princ* p = principale_;
    if (!p)
        return;
    // Queued: the list's own "Ajouter" handler may still be on the stack
    // below this window's modal loop.
    QMetaObject::invokeMethod(
        p,
        [p] {
            if (QWidget* liste = fenetreListeSalaries(p))
                if (auto* sw = qobject_cast<QMdiSubWindow*>(liste->parentWidget()))
                    sw->close();
            if (const Ouverture ouvrir = ouvertureDe(QStringLiteral("wsal")))
                ouvrir(p);
        },
        Qt::QueuedConnection);
}
