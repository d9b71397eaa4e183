#include "employees/frm_mod_sal.h"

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
#include <QTimer>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"

namespace {

const QString VingtZeros = QString(20, QLatin1Char('0'));
const QString ZerosNin = QString(18, QLatin1Char('0'));
constexpr int LongueurAdresse = 50;

QLabel* etiquette(const QString& texte, QWidget* parent) { return new QLabel(texte, parent); }

// A column's value as stored, as text; empty when the column holds no value.
QString commeStocke(const JeuEnregistrements& rs, const QString& champ)
{
    const QVariant v = rs.valeur(champ);
    if (!v.isValid() || v.isNull())
        return QString();
    return v.toString();
}

bool aValeur(const JeuEnregistrements& rs, const QString& champ)
{
    const QVariant v = rs.valeur(champ);
    return v.isValid() && !v.isNull();
}

} // namespace

frm_mod_sal::frm_mod_sal(QWidget* parent) : QDialog(parent), principale_(MDI_princ::instance())
{
    setObjectName(QStringLiteral("frm_mod_sal"));
    setWindowTitle(QStringLiteral("MODIFICATION AFFILIATION SALARIE"));
    construire();
    charger();
}

void frm_mod_sal::construire()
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
    LblCpt_z = new QLabel(this);
    nommer(LblCpt_z, "LblCpt_z");
    nomedit = texte("nomedit", 30);
    prenomedit = texte("prenomedit", 30);
    mskdate = masque("mskdate", QStringLiteral("##/##/####"), QLatin1Char('_'));
    presumeCheck = new QCheckBox(QStringLiteral("Présumé"), this);
    nommer(presumeCheck, "presumeCheck");
    // The family situation is read as the list's text: a stored "c" or "m"
    // shows and is kept as it reads.
    sfedit = new QComboBox(this);
    nommer(sfedit, "sfedit");
    sfedit->setEditable(true);
    sfedit->setInsertPolicy(QComboBox::NoInsert);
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
    MskNTel->definirSelectionAuFocus(true);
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
    cle_ccpmask = masque("cle_ccpmask", QStringLiteral("##"), QLatin1Char(' '));
    num_cpt_bancedit = masque("num_cpt_bancedit", QString(20, QLatin1Char('#')), QLatin1Char('_'));
    cmdok = new QPushButton(QStringLiteral("Enregistrer"), this);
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
    grilleSS->addWidget(LblCpt_z, 0, 4);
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
    paire(QStringLiteral("Profession"), profesedit, 0);
    paire(QStringLiteral("Prénom du père"), PrenomPere, 1);
    ++ligne;
    paire(QStringLiteral("Nom de la mère"), NomMere, 0);
    paire(QStringLiteral("Prènom de la mère"), PrenomMere, 1);
    ++ligne;
    paire(QStringLiteral("NIN :  Numéro identification National"), MskNin, 0);
    paire(QStringLiteral("Ville"), villeEdit, 1);
    ++ligne;
    paire(QStringLiteral("C.Postal:"), c_postalEdit, 0);
    paire(QStringLiteral("N° Tél"), MskNTel, 1);
    ++ligne;
    paire(QStringLiteral("N Pièce Ident Nle"), TxtPIN, 0);
    paire(QStringLiteral("E - mail"), TxtEmail, 1);
    ++ligne;
    paire(QStringLiteral("Adresse"), adredit, 0);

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

    const QList<QWidget*> ordre = {num_salmask, clemask, nomedit, prenomedit, mskdate, sfedit, CmbSexe,
                                   CmbNationalite, CmbWilaya, CmbCommune, MskNumActeNaiss, profesedit, PrenomPere,
                                   NomMere, PrenomMere, MskNin, villeEdit, c_postalEdit, MskNTel, TxtPIN, TxtEmail,
                                   num_cpt_ccpedit, num_cpt_bancedit, adredit, blancCheck, presumeCheck, cle_ccpmask,
                                   cmdok, cmdanul, etrangerCheck};
    for (int i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);

    connect(cmdok, &QPushButton::clicked, this, &frm_mod_sal::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_mod_sal::cmdanul_Click);
    connect(CmbWilaya, &QComboBox::currentIndexChanged, this, &frm_mod_sal::CmbWilaya_Click);
    connect(blancCheck, &QCheckBox::toggled, this, &frm_mod_sal::blancCheck_Click);
    connect(etrangerCheck, &QCheckBox::toggled, this, &frm_mod_sal::etrangerCheck_Click);
    connect(num_salmask, &ChampMasque::focusEntre, this, &frm_mod_sal::num_salmask_GotFocus);
    // The address is one line of 50 characters in the table: the field keeps
    // within that width.
    connect(adredit, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = adredit->toPlainText();
        if (t.size() > LongueurAdresse) {
            adredit->setPlainText(t.left(LongueurAdresse));
            adredit->moveCursor(QTextCursor::End);
        }
    });

    for (QWidget* w : std::initializer_list<QWidget*>{nomedit, prenomedit, profesedit, villeEdit, PrenomPere, NomMere,
                                                     PrenomMere, mskdate, CmbCommune, TxtPIN, TxtEmail})
        w->installEventFilter(this);
}

void frm_mod_sal::charger()
{
    definirTailleTwips(this, 7635, 6975);
    CentrerForm(this);
    if (!principale_)
        return;
    JeuEnregistrements* rsWilaya = principale_->rsWilaya;
    if (rsWilaya->nombre() == 0)
        return;
    const QSignalBlocker bloqueur(CmbWilaya);
    CmbWilaya->clear();
    for (int i = 1; i <= rsWilaya->nombre(); ++i) {
        rsWilaya->allerA(i);
        CmbWilaya->addItem(rsWilaya->texte(QStringLiteral("Code")) + QStringLiteral("   ")
                           + rsWilaya->texte(QStringLiteral("Libelle")));
    }
    CmbWilaya->setCurrentIndex(-1);
}

// --- Filling -------------------------------------------------------------------------

void frm_mod_sal::chargerSalarie(const JeuEnregistrements& rs)
{
    salarie_ = principale_ ? capturerSalarie(principale_->cn, rs) : SalarieCapture{};
    if (rs.bof() || rs.eof())
        return;

    // A box ticked for the previous employee would lock his number in place.
    blancCheck->setChecked(false);
    // The wilaya and commune of birth first, as when the window is loaded for
    // this employee: the foreigner's box below may clear them again.
    selectionnerNaissance(rs.texte(QStringLiteral("CommuneNaiss")));

    LblCpt_z->setText(rs.texte(QStringLiteral("cpt_z")));
    QString numero = rs.texte(QStringLiteral("num_salarie"));
    QString dix = numero.left(qMax<qsizetype>(0, numero.size() - 2));
    num_salmask->definirTexte(CompleterBlancs(dix));
    clemask->definirTexte(numero.right(2));
    nomedit->setText(rs.texte(QStringLiteral("nom")));
    prenomedit->setText(rs.texte(QStringLiteral("prenom")));
    sfedit->setCurrentIndex(-1);
    sfedit->setEditText(commeStocke(rs, QStringLiteral("sf")));
    PrenomPere->setText(rs.texte(QStringLiteral("PrenomPere")));
    NomMere->setText(rs.texte(QStringLiteral("NomMere")));
    PrenomMere->setText(rs.texte(QStringLiteral("PrenomMere")));
    if (aValeur(rs, QStringLiteral("NIN")))
        MskNin->definirTexte(commeStocke(rs, QStringLiteral("NIN")));
    else
        MskNin->vider();
    if (aValeur(rs, QStringLiteral("NumActeNaiss")))
        MskNumActeNaiss->definirTexte(commeStocke(rs, QStringLiteral("NumActeNaiss")));
    else
        MskNumActeNaiss->vider();
    const QDate naissance = rs.date(QStringLiteral("date_naiss"));
    if (naissance.isValid())
        mskdate->definirTexte(naissance.toString(QStringLiteral("dd/MM/yyyy")));
    else
        mskdate->vider();
    MskNTel->definirTexte(QStringLiteral("0000000000"));
    if (!rs.texte(QStringLiteral("telephone")).isEmpty())
        MskNTel->definirTexte(CompleterZeros(commeStocke(rs, QStringLiteral("telephone")), 10));
    TxtPIN->setText(commeStocke(rs, QStringLiteral("CinNumber")));
    TxtEmail->setText(commeStocke(rs, QStringLiteral("Email")));
    adredit->setPlainText(commeStocke(rs, QStringLiteral("adresse")));
    num_cpt_ccpedit->setText(commeStocke(rs, QStringLiteral("num_cpt_ccp")));
    villeEdit->setText(commeStocke(rs, QStringLiteral("ville")));
    c_postalEdit->setText(commeStocke(rs, QStringLiteral("c_postal")));
    num_cpt_bancedit->definirTexte(VingtZeros);
    if (!rs.texte(QStringLiteral("num_cpt_banc")).isEmpty())
        num_cpt_bancedit->definirTexte(CompleterZeros(commeStocke(rs, QStringLiteral("num_cpt_banc")), 20));
    profesedit->setText(commeStocke(rs, QStringLiteral("profes")));
    presumeCheck->setChecked(rs.texte(QStringLiteral("presume")) == QLatin1String("O"));
    CmbSexe->setCurrentIndex(rs.texte(QStringLiteral("sexe")) == QLatin1String("F") ? 1 : 0);
    remplirNationalites(rs);
}

void frm_mod_sal::selectionnerNaissance(const QString& communeNaiss)
{
    // Selecting the wilaya runs its click rule, which fills the communes.
    CmbWilaya->setCurrentIndex(-1);
    CmbCommune->clear();
    if (communeNaiss.isEmpty())
        return;
    for (int i = 0; i < CmbWilaya->count(); ++i)
        if (CmbWilaya->itemText(i).left(2) == communeNaiss.left(2)) {
            CmbWilaya->setCurrentIndex(i);
            break;
        }
    for (int i = 0; i < CmbCommune->count(); ++i)
        if (CmbCommune->itemText(i).left(4) == communeNaiss) {
            CmbCommune->setCurrentIndex(i);
            break;
        }
}

void frm_mod_sal::remplirNationalites(const JeuEnregistrements& rs)
{
    const auto nationalites = principale_ ? lireNationalites(principale_->cn) : QList<QPair<QString, QString>>{};
    if (nationalites.isEmpty()) {
        CmbNationalite->clear();
        BoiteMessage(QStringLiteral("Veuillez importer la table nationalité en premier"), BoutonOK | IconeExclamation);
        return;
    }
    CmbNationalite->clear();
    for (const auto& [id, libelle] : nationalites)
        CmbNationalite->addItem(libelle, CompleterZeros3(id));
    // Each change of the foreigner's box runs its rule at once, which is why
    // the nationality of a foreigner is chosen after ticking it.
    etrangerCheck->setChecked(false);
    selectionnerNational();
    CmbNationalite->setEnabled(false);
    if (rs.texte(QStringLiteral("etranger")) != QLatin1String("O"))
        return;
    etrangerCheck->setChecked(true);
    CmbNationalite->setEnabled(true);
    if (!aValeur(rs, QStringLiteral("IdNat"))) {
        CmbNationalite->setCurrentIndex(-1);
        return;
    }
    const QString idNat = rs.texte(QStringLiteral("IdNat"));
    if (idNat.isEmpty())
        return;
    CmbNationalite->setCurrentIndex(CmbNationalite->findData(CompleterZeros3(idNat)));
}

void frm_mod_sal::selectionnerNational()
{
    const int i = CmbNationalite->findData(CodeNationaliteNationale);
    CmbNationalite->setCurrentIndex(i >= 0 ? i : (CmbNationalite->count() > 3 ? 3 : -1));
}

// --- What the checks read ---------------------------------------------------------------

QString frm_mod_sal::codeNationaliteChoisie() const
{
    const int i = CmbNationalite->currentIndex();
    if (i < 0)
        return QString();
    return CmbNationalite->itemData(i).toString();
}

SaisieSalarie frm_mod_sal::saisie() const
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

void frm_mod_sal::focaliser(ChampSalarie champ)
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

// --- Handlers ------------------------------------------------------------------------------

void frm_mod_sal::CmbWilaya_Click(int index)
{
    if (index < 0 || !principale_)
        return;
    const QString code = CmbWilaya->itemText(index).trimmed().left(2);
    JeuEnregistrements* rsCommune = principale_->rsCommune;
    rsCommune->fermer();
    rsCommune->ouvrir(QStringLiteral("select Code, Libelle from Commune where substr(Code, 1, 2) = ? order by Code"), {code});
    CmbCommune->clear();
    for (int i = 1; i <= rsCommune->nombre(); ++i) {
        rsCommune->allerA(i);
        CmbCommune->addItem(rsCommune->texte(QStringLiteral("Code")) + QStringLiteral("   ")
                            + rsCommune->texte(QStringLiteral("Libelle")));
    }
    CmbCommune->setCurrentIndex(-1);
}

void frm_mod_sal::CmbCommune_GotFocus()
{
    if (CmbWilaya->currentIndex() >= 0)
        return;
    BoiteMessage(QStringLiteral("Veuillez sélectionnez la wilaya en premier !"), BoutonOK | IconeInformation);
    CmbWilaya->setFocus(Qt::OtherFocusReason);
}

void frm_mod_sal::blancCheck_Click(bool coche)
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

void frm_mod_sal::etrangerCheck_Click(bool coche)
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
    } else {
        CmbNationalite->setEnabled(false);
        selectionnerNational();
        MskNumActeNaiss->setReadOnly(false);
        MskNin->setReadOnly(false);
        CmbWilaya->setEnabled(true);
        CmbCommune->setEnabled(true);
    }
}

void frm_mod_sal::num_salmask_GotFocus()
{
    // The global pair still tells other readers the number the employee had
    // at the opening; the save itself relies on the captured employee.
    if (AncienNumSS.isEmpty()) {
        AncienNumSS = num_salmask->texte();
        AncienneCle = clemask->texte();
    }
}

void frm_mod_sal::mskdate_LostFocus()
{
    const QString t = mskdate->texte();
    if (t == QLatin1String("__/__/____") || !QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid()) {
        BoiteMessage(QStringLiteral("Veuillez saisir une date correcte SVP"), BoutonOK | IconeExclamation);
        mskdate->setFocus(Qt::OtherFocusReason);
    }
}

bool frm_mod_sal::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::FocusIn) {
        if (objet == CmbCommune)
            QTimer::singleShot(0, this, [this] {
                if (CmbCommune->hasFocus())
                    CmbCommune_GotFocus();
            });
        else if (auto* e = qobject_cast<QLineEdit*>(objet); e && (e == TxtPIN || e == TxtEmail))
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        return QDialog::eventFilter(objet, evenement);
    }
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
    } else if (auto* e = qobject_cast<QLineEdit*>(objet); e && e != TxtPIN && e != TxtEmail) {
        e->setText(e->text().toUpper());
    }
    return QDialog::eventFilter(objet, evenement);
}

void frm_mod_sal::cmdanul_Click()
{
    fermeture_ = true;
    close();
    fermeture_ = false;
}

// --- Save ----------------------------------------------------------------------------------

void frm_mod_sal::restaurerNumero()
{
    num_salmask->definirTexte(salarie_.dixChiffres());
    clemask->definirTexte(salarie_.cle());
}

void frm_mod_sal::cmdok_Click()
{
    if (!principale_)
        return;
    Connexion& cn = principale_->cn;
    const CleSalarie soi{salarie_.numero, int(salarie_.compteur())};

    qint64 compteur = salarie_.compteur();

    OptionsControle options;
    options.variante = VarianteControle::Modification;
    options.cn = &cn;
    if (salarie_.valide())
        options.exclure = soi;
    const IssueControle issue = Controle_Saisie(saisie(), options);
    if (!issue.accepte) {
        focaliser(issue.champ);
        return;
    }

    const QString numSS = num_salmask->texte();
    const bool sansNumero = numSS == NumeroSSVide;
    if (sansNumero)
        BoiteMessage(QStringLiteral("le numéro SS à blanc ou 000000000000 n'est permis que pour une  nouvelle recrue de "
                                    "moins d'un mois, merci"),
                     BoutonOK | IconeInformation);

    // An employee without number is always "000000000000", whatever the key
    // field holds, so that his counter tells him apart.
    const QString numero = sansNumero ? NumeroSalarieVide : numSS.trimmed() + clemask->texte();
    const QString ancienDix = salarie_.dixChiffres();
    bool verifierUnicite = false;
    if (numSS == ancienDix) {
        // Same ten digits: only a changed key can make the number collide.
        verifierUnicite = !sansNumero && numero != salarie_.numero;
    } else if (ancienDix == NumeroSSVide) {
        // An employee who receives a number is numbered as every employee
        // with a number: counter 1, which his lines follow.
        verifierUnicite = true;
        compteur = 1;
    } else if (sansNumero) {
        if (BoiteMessage(QStringLiteral("Cet employé posséde déja un numéro SS, voulez vous lui supprimer le N° de "
                                        "sécurité sociale ? "),
                         BoutonsOuiNon)
            != RepOui) {
            restaurerNumero();
            return;
        }
        compteur = prochainCptZSansNumero(cn);
    } else {
        if (BoiteMessage(QStringLiteral("confirmez vous le changement du numéro SS de cet employé (Oui/Non) ? "),
                         BoutonsOuiNon)
            != RepOui) {
            restaurerNumero();
            return;
        }
        verifierUnicite = true;
        compteur = salarie_.compteur();
    }
    if (verifierUnicite && numeroSalarieExiste(cn, numero, soi)) {
        BoiteMessage(QStringLiteral("Ce numéro est déja affecté à un autre employé, modification N° SS non autorisée!"),
                     BoutonOK | IconeExclamation);
        restaurerNumero();
        return;
    }

    if (!salarie_.valide()) {
        BoiteMessage(QStringLiteral("Aucun Elément à Modifier"), BoutonOK | IconeExclamation);
        return;
    }

    const QString codeNat = CompleterZeros3(codeNationaliteChoisie());

    const QString sf = sfedit->currentText().toLower();
    if (sf != QLatin1String("c") && sf != QLatin1String("m")) {
        sfedit->setCurrentIndex(0);
        sfedit->setEditText(QStringLiteral("C"));
    }

    num_cpt_bancedit->definirTexte(compteBancaireParDefaut(num_cpt_bancedit->texte()));

    if (num_cpt_ccpedit->text().trimmed().isEmpty() && num_cpt_bancedit->texte() == VingtZeros) {
        if (!etrangerCheck->isChecked()) {
            if (BoiteMessage(QStringLiteral(" Etes vous sur que ce salarié ne possède pas de numéro de compte CCP ou "
                                            "bancaire ?"),
                             BoutonsOuiNon)
                == RepNon)
                return;
        } else {
            BoiteMessage(QStringLiteral("Ce salarié ne possède pas de numéros de compte CCP ou bancaire"),
                         BoutonOK | IconeInformation);
        }
    }

    QString messageBanque;
    switch (controlerCompteBancaire(num_cpt_bancedit->texte())) {
    case DefautCompteBancaire::Aucun: break;
    case DefautCompteBancaire::Incomplet:
        messageBanque = QStringLiteral("Veuillez compléter le numéro de compte RIB bancaire SVP");
        break;
    case DefautCompteBancaire::Cle97:
        messageBanque = QStringLiteral("Votre compte RIB bancaire est incorrecte, veuillez le corriger SVP !");
        break;
    case DefautCompteBancaire::CompteRip:
        messageBanque = QStringLiteral("Il s'agit d'un compte RIP CCP, veuillez le saisir dans la bonne case SVP");
        break;
    }
    if (!messageBanque.isEmpty()) {
        BoiteMessage(messageBanque, BoutonOK | IconeExclamation);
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
    case DefautCcp::Format: messageCcp = QStringLiteral("Numéro de compte CCP incorrect !\r\nVerifiez le numéro ccp!"); break;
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
        && compteAffecteAutre(cn, ColonneCompte::Ccp, ccpSaisi, nomedit->text(), prenomedit->text(), soi)) {
        BoiteMessage(QStringLiteral("Ce compte CCP est affecté à un autre employé, vous ne pouvez l'affecter à cet "
                                    "employé !"),
                     BoutonOK | IconeExclamation);
        return;
    }
    const QString banque = num_cpt_bancedit->texte().trimmed();
    if (!banque.isEmpty() && banque != VingtZeros
        && compteAffecteAutre(cn, ColonneCompte::Bancaire, banque, nomedit->text(), prenomedit->text(), soi)) {
        BoiteMessage(QStringLiteral("Ce compte bancaire est affecté à un autre employé, vous ne pouvez l'affecter à "
                                    "cet employé !"),
                     BoutonOK | IconeExclamation);
        return;
    }

    if (TxtPIN->text().size() != 15)
        TxtPIN->setText(CompleterZeros15(TxtPIN->text().trimmed()));

    const ResultatEnregistrement r = enregistrerSalarie(cn, salarie_, numero, compteur, valeursAStocker(codeNat));
    if (!r.reussi) {
        BoiteMessage(QStringLiteral("La modification de ce salarié a échoué, rien n'a été enregistré (ni le salarié, ni "
                                    "ses lignes DAS, DAC et CI) :\r\n")
                         + r.erreur,
                     BoutonOK | IconeCritique);
        return;
    }
    relireJeuxPartages();

    cmdanul_Click();
    BoiteMessage(QStringLiteral("Salarié Modifié avec Succès!"), BoutonOK | IconeInformation);
}

ValeursSalarie frm_mod_sal::valeursAStocker(const QString& codeNat) const
{
    const bool etranger = etrangerCheck->isChecked();
    const QString commune = !etranger && CmbCommune->currentIndex() >= 0 ? CmbCommune->currentText() : QString();
    // The commune entry is its code, three blanks and the name: the place of
    // birth keeps what follows the code, cut to the column's width.
    const QString lieu = commune.mid(4).toUpper().left(40);
    return {
        {QStringLiteral("nom"), nomedit->text().toUpper()},
        {QStringLiteral("prenom"), prenomedit->text().toUpper()},
        {QStringLiteral("sf"), sfedit->currentText()},
        {QStringLiteral("date_naiss"), mskdate->texte()},
        {QStringLiteral("adresse"), adresseAStocker(adredit->toPlainText())},
        {QStringLiteral("ville"), villeEdit->text().toUpper()},
        {QStringLiteral("c_postal"), c_postalEdit->text()},
        {QStringLiteral("num_cpt_ccp"), num_cpt_ccpedit->text()},
        {QStringLiteral("num_cpt_banc"), num_cpt_bancedit->texte()},
        {QStringLiteral("profes"), profesedit->text().toUpper()},
        {QStringLiteral("banque"), QStringLiteral("")},
        {QStringLiteral("agence_banque"), QStringLiteral("")},
        {QStringLiteral("etranger"), etranger ? QStringLiteral("O") : QStringLiteral("N")},
        {QStringLiteral("lieu_naiss"), lieu},
        {QStringLiteral("CommuneNaiss"), commune.left(4)},
        {QStringLiteral("presume"), presumeCheck->isChecked() ? QStringLiteral("O") : QStringLiteral("N")},
        {QStringLiteral("sexe"), CmbSexe->currentIndex() == 0 ? QStringLiteral("M") : QStringLiteral("F")},
        {QStringLiteral("telephone"), MskNTel->texte().left(10)},
        {QStringLiteral("CinNumber"), TxtPIN->text()},
        {QStringLiteral("Email"), TxtEmail->text().left(40)},
        {QStringLiteral("IdNat"), codeNat},
        {QStringLiteral("NumActeNaiss"), MskNumActeNaiss->texte()},
        {QStringLiteral("NIN"), MskNin->texte()},
        {QStringLiteral("PrenomPere"), PrenomPere->text().trimmed()},
        {QStringLiteral("NomMere"), NomMere->text().trimmed()},
        {QStringLiteral("PrenomMere"), PrenomMere->text().trimmed()},
    };
}

void frm_mod_sal::relireJeuxPartages()
{
    // The employee list follows rsSalarie by itself; the windows of
    // declaration lines read their shared sets, which must not keep showing
    // the former number.
    for (JeuEnregistrements* rs : {principale_->rsSalarie, principale_->rsLigneDas, principale_->rsDetailCi,
                                   principale_->rsLigneDac})
        if (rs->estOuvert())
            rs->relire();
}
