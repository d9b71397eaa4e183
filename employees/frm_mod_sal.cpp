/*
 * Runs the employee modification window, which shares its fields, entry checks and save with the
 * creation window through ChampsSalarie and adds the stored counter as a label. The opener passes
 * the selected salarie row to chargerSalarie. That method captures the employee as stored in
 * salarie_ and fills every field, setting the birth place and nationality in the order their click
 * rules require. cmdok_Click validates the entry and compares the old and new SS numbers to decide
 * whether to confirm, check uniqueness or renumber the counter. It then saves through
 * enregistrerSalarie and rereads the main window's shared record sets before closing. Every
 * comparison and every restore of the number goes by salarie_.
 */
#include "employees/frm_mod_sal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"

namespace {

// A column's value as stored, as text; empty when the column holds no value.
QString commeStocke(const JeuEnregistrements& rs, const QString& champ)
{
    const QVariant v = rs.valeur(champ);
    if (!v.isValid() || v.isNull())
        return QString();
    return v.toString();
}

// This tells a column that holds a value, even empty text, apart from one that is null or absent.
bool aValeur(const JeuEnregistrements& rs, const QString& champ)
{
    const QVariant v = rs.valeur(champ);
    return v.isValid() && !v.isNull();
}

} // namespace

frm_mod_sal::frm_mod_sal(QWidget* parent) : QDialog(parent), ChampsSalarie(MDI_princ::instance())
{
    setObjectName(QStringLiteral("frm_mod_sal"));
    setWindowTitle(QStringLiteral("MODIFICATION AFFILIATION SALARIE"));
    construireChamps(this, QStringLiteral("Enregistrer"));
    LblCpt_z = new QLabel(this);
    LblCpt_z->setObjectName(QStringLiteral("LblCpt_z"));
    MskNTel->definirSelectionAuFocus(true);
    // The family situation is read as the list's text: a stored "c" or "m"
    // shows and is kept as it reads.
    sfedit->setEditable(true);
    sfedit->setInsertPolicy(QComboBox::NoInsert);
    sfedit->setCurrentIndex(-1);
    disposerChamps(this, nullptr, LblCpt_z);

    ordonnerTabulation({num_salmask, clemask, nomedit, prenomedit, mskdate, sfedit, CmbSexe, CmbNationalite, CmbWilaya,
                        CmbCommune, MskNumActeNaiss, profesedit, PrenomPere, NomMere, PrenomMere, MskNin, villeEdit,
                        c_postalEdit, MskNTel, TxtPIN, TxtEmail, num_cpt_ccpedit, num_cpt_bancedit, adredit,
                        blancCheck, presumeCheck, cle_ccpmask, cmdok, cmdanul, etrangerCheck});

    connect(cmdok, &QPushButton::clicked, this, &frm_mod_sal::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_mod_sal::cmdanul_Click);
    connect(CmbWilaya, &QComboBox::currentIndexChanged, this, &frm_mod_sal::CmbWilaya_Click);
    connect(blancCheck, &QCheckBox::toggled, this, &frm_mod_sal::blancCheck_Click);
    connect(etrangerCheck, &QCheckBox::toggled, this, &frm_mod_sal::etrangerCheck_Click);
    // These fields get the focus rules of eventFilter: the wilaya check on the commune, select-all
    // on PIN and email, and the leave rule of champQuitte for the text fields it names.
    for (QWidget* w : std::initializer_list<QWidget*>{nomedit, prenomedit, profesedit, villeEdit, PrenomPere, NomMere,
                                                     PrenomMere, mskdate, CmbCommune, TxtPIN, TxtEmail})
        w->installEventFilter(this);
    // The wilayas are filled at construction, so that chargerSalarie can select the birth wilaya
    // among them.
    charger();
}

void frm_mod_sal::charger()
{
    definirTailleTwips(this, 7635, 6975);
    CentrerForm(this);
    remplirWilayas();
}

// --- Filling -------------------------------------------------------------------------

void frm_mod_sal::chargerSalarie(const JeuEnregistrements& rs)
{
    // salarie_ is replaced even when the cursor has no row, so nothing of a previously loaded
    // employee survives; without the main window it is an empty capture.
    salarie_ = principale_ ? capturerSalarie(principale_->cn, rs) : SalarieCapture{};
    if (rs.bof() || rs.eof())
        return;

    // A box ticked for the previous employee would lock his number in place.
    blancCheck->setChecked(false);
    // The wilaya and commune of birth first, as when the window is loaded for
    // this employee: the foreigner's box below may clear them again.
    selectionnerNaissance(rs.texte(QStringLiteral("CommuneNaiss")));

    // The counter is shown as stored; the save chooses the one it writes.
    LblCpt_z->setText(rs.texte(QStringLiteral("cpt_z")));
    num_salmask->definirTexte(salarie_.numeroAffiche());
    clemask->definirTexte(salarie_.cleAffichee());
    nomedit->setText(rs.texte(QStringLiteral("nom")));
    prenomedit->setText(rs.texte(QStringLiteral("prenom")));
    sfedit->setCurrentIndex(-1);
    sfedit->setEditText(commeStocke(rs, QStringLiteral("sf")));
    PrenomPere->setText(rs.texte(QStringLiteral("PrenomPere")));
    NomMere->setText(rs.texte(QStringLiteral("NomMere")));
    PrenomMere->setText(rs.texte(QStringLiteral("PrenomMere")));
    // A null NIN or birth-certificate number clears the masked field, so the previous employee's
    // value is not kept.
    if (aValeur(rs, QStringLiteral("NIN")))
        MskNin->definirTexte(commeStocke(rs, QStringLiteral("NIN")));
    else
        MskNin->vider();
    if (aValeur(rs, QStringLiteral("NumActeNaiss")))
        MskNumActeNaiss->definirTexte(commeStocke(rs, QStringLiteral("NumActeNaiss")));
    else
        MskNumActeNaiss->vider();
    // An invalid or missing date clears the field rather than showing some default date.
    const QDate naissance = rs.date(QStringLiteral("date_naiss"));
    if (naissance.isValid())
        mskdate->definirTexte(naissance.toString(QStringLiteral("dd/MM/yyyy")));
    else
        mskdate->vider();
    // The telephone starts as ten zeros and is replaced only when a stored value is non-empty;
    // that value goes through CompleterZeros to ten characters.
    MskNTel->definirTexte(QStringLiteral("0000000000"));
    if (!rs.texte(QStringLiteral("telephone")).isEmpty())
        MskNTel->definirTexte(CompleterZeros(commeStocke(rs, QStringLiteral("telephone")), 10));
    TxtPIN->setText(commeStocke(rs, QStringLiteral("CinNumber")));
    TxtEmail->setText(commeStocke(rs, QStringLiteral("Email")));
    adredit->setPlainText(commeStocke(rs, QStringLiteral("adresse")));
    num_cpt_ccpedit->setText(commeStocke(rs, QStringLiteral("num_cpt_ccp")));
    villeEdit->setText(commeStocke(rs, QStringLiteral("ville")));
    c_postalEdit->setText(commeStocke(rs, QStringLiteral("c_postal")));
    // The bank account follows the same rule as the telephone, with CompteBancaireVide as the
    // default and twenty characters.
    num_cpt_bancedit->definirTexte(CompteBancaireVide);
    if (!rs.texte(QStringLiteral("num_cpt_banc")).isEmpty())
        num_cpt_bancedit->definirTexte(CompleterZeros(commeStocke(rs, QStringLiteral("num_cpt_banc")), 20));
    profesedit->setText(commeStocke(rs, QStringLiteral("profes")));
    // Only a stored "O" ticks the box, and only "F" selects index 1; any other sex value, empty
    // included, shows index 0.
    presumeCheck->setChecked(rs.texte(QStringLiteral("presume")) == QLatin1String("O"));
    CmbSexe->setCurrentIndex(rs.texte(QStringLiteral("sexe")) == QLatin1String("F") ? 1 : 0);
    // The nationality comes last because it toggles the foreigner's box, whose rule runs at once.
    remplirNationalites(rs);
}

void frm_mod_sal::selectionnerNaissance(const QString& communeNaiss)
{
    // Selecting the wilaya runs its click rule, which fills the communes.
    CmbWilaya->setCurrentIndex(-1);
    // Clearing by hand matters when the wilaya was already at -1: in that case no index change
    // fires and the communes would stay filled.
    CmbCommune->clear();
    if (communeNaiss.isEmpty())
        return;
    // For example, a stored "1601" selects the wilaya item starting with "16", then the commune
    // item starting with "1601". Only a four-character code can match a commune.
    for (int i = 0; i < CmbWilaya->count(); ++i)
        if (CmbWilaya->itemText(i).left(2) == communeNaiss.left(2)) {
            CmbWilaya->setCurrentIndex(i);
            break;
        }
    // This loop sees the communes the wilaya's click rule has just filled; when no wilaya matched,
    // the list is empty and no commune is chosen.
    for (int i = 0; i < CmbCommune->count(); ++i)
        if (CmbCommune->itemText(i).left(4) == communeNaiss) {
            CmbCommune->setCurrentIndex(i);
            break;
        }
}

void frm_mod_sal::remplirNationalites(const JeuEnregistrements& rs)
{
    // On failure the message is shown and the foreigner's box and the nationality list are left as
    // they were.
    if (!remplirListeNationalites()) {
        BoiteMessage(refusNationalites(), BoutonOK | IconeExclamation);
        return;
    }
    // Each change of the foreigner's box runs its rule at once, which is why
    // the nationality of a foreigner is chosen after ticking it.
    etrangerCheck->setChecked(false);
    // A non-foreigner always ends with the national nationality selected and the list locked.
    selectionnerNational();
    CmbNationalite->setEnabled(false);
    if (rs.texte(QStringLiteral("etranger")) != QLatin1String("O"))
        return;
    etrangerCheck->setChecked(true);
    CmbNationalite->setEnabled(true);
    // A foreigner whose IdNat is null shows no nationality selected.
    if (!aValeur(rs, QStringLiteral("IdNat"))) {
        CmbNationalite->setCurrentIndex(-1);
        return;
    }
    const QString idNat = rs.texte(QStringLiteral("IdNat"));
    // An empty IdNat keeps whatever selection the box's rule left, now unlocked.
    if (idNat.isEmpty())
        return;
    // The ID is passed through CompleterZeros3 to match the item data; an ID not in the list gives
    // findData -1, which clears the selection.
    CmbNationalite->setCurrentIndex(CmbNationalite->findData(CompleterZeros3(idNat)));
}

// --- Handlers ------------------------------------------------------------------------------

void frm_mod_sal::CmbWilaya_Click(int index) { remplirCommunes(index); }

void frm_mod_sal::CmbCommune_GotFocus()
{
    // With a wilaya chosen the commune is left alone; otherwise the clerk is sent back to the
    // wilaya.
    if (CmbWilaya->currentIndex() >= 0)
        return;
    BoiteMessage(QStringLiteral("Veuillez sélectionnez la wilaya en premier !"), BoutonOK | IconeInformation);
    CmbWilaya->setFocus(Qt::OtherFocusReason);
}

void frm_mod_sal::blancCheck_Click(bool coche) { appliquerSansNumero(coche); }

void frm_mod_sal::etrangerCheck_Click(bool coche) { appliquerEtranger(coche, false); }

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
    // The address is not upper-cased when left: the save does it.
    champQuitte(objet, evenement, {nomedit, prenomedit, profesedit, villeEdit, PrenomPere, NomMere, PrenomMere});
    return QDialog::eventFilter(objet, evenement);
}

void frm_mod_sal::cmdanul_Click()
{
    // fermeture_ is true only while close() runs. This applies both to Annuler and to a successful
    // save, which ends here too.
    fermeture_ = true;
    close();
    fermeture_ = false;
}

// --- Save ----------------------------------------------------------------------------------

void frm_mod_sal::restaurerNumero()
{
    // This puts back the number and key as the window was filled, after a refused or colliding
    // change.
    num_salmask->definirTexte(salarie_.numeroAffiche());
    clemask->definirTexte(salarie_.cleAffichee());
}

void frm_mod_sal::cmdok_Click()
{
    if (!principale_)
        return;
    Connexion& cn = principale_->cn;
    // soi identifies this employee by his stored number and counter; it is used to leave him out
    // of the checks against other employees.
    const CleSalarie soi{salarie_.numero, int(salarie_.compteur())};

    // The stored counter is kept unless one of the number cases below replaces it.
    qint64 compteur = salarie_.compteur();

    OptionsControle options;
    options.variante = VarianteControle::Modification;
    options.cn = &cn;
    // An invalid capture excludes no one from the checks.
    if (salarie_.valide())
        options.exclure = soi;
    // A refused entry moves the focus to the field at fault and saves nothing.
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
    // The former number as the window showed it when it was filled.
    const QString ancienDix = salarie_.numeroAffiche();
    // The old and new ten-digit numbers select one of four cases. Unchanged: check uniqueness only
    // if the key changed. Numbered for the first time: counter 1. Number removed, after
    // confirmation: next counter of the numberless employees. Number changed, after confirmation:
    // counter kept.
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
    // A refusal here restores the number, so the window shows the employee as stored.
    if (verifierUnicite && numeroSalarieExiste(cn, numero, soi)) {
        BoiteMessage(QStringLiteral("Ce numéro est déja affecté à un autre employé, modification N° SS non autorisée!"),
                     BoutonOK | IconeExclamation);
        restaurerNumero();
        return;
    }

    // The capture is checked only after the number dialogues; without a captured employee nothing
    // is saved.
    if (!salarie_.valide()) {
        BoiteMessage(QStringLiteral("Aucun Elément à Modifier"), BoutonOK | IconeExclamation);
        return;
    }

    const QString codeNat = CompleterZeros3(codeNationaliteChoisie());

    // For example, a stored "x" is shown as "C" before the values are collected, while "M" or "c"
    // stays as read.
    const QString sf = sfedit->currentText().toLower();
    if (sf != QLatin1String("c") && sf != QLatin1String("m")) {
        sfedit->setCurrentIndex(0);
        sfedit->setEditText(QStringLiteral("C"));
    }

    const MessagesComptes messages{
        QStringLiteral(" Etes vous sur que ce salarié ne possède pas de numéro de compte CCP ou bancaire ?"),
        QStringLiteral("Veuillez compléter le numéro de compte RIB bancaire SVP"),
        QStringLiteral("Votre compte RIB bancaire est incorrecte, veuillez le corriger SVP !"),
    };
    // The account and identity-document checks use this window's messages; a refusal stops the
    // save.
    if (!controlerComptesEtPiece(cn, messages, soi))
        return;

    // enregistrerSalarie receives the capture, the new number and the counter chosen above; on
    // failure the window stays open with the entry intact.
    const ResultatEnregistrement r = enregistrerSalarie(cn, salarie_, numero, compteur, valeursAStocker(codeNat, VarianteControle::Modification));
    if (!r.reussi) {
        BoiteMessage(QStringLiteral("La modification de ce salarié a échoué, rien n'a été enregistré (ni le salarié, ni "
                                    "ses lignes DAS, DAC et CI) :\r\n")
                         + r.erreur,
                     BoutonOK | IconeCritique);
        return;
    }
    // The shared sets are reread before closing, so the other windows do not keep showing the
    // former number.
    relireJeuxPartages();

    // The window closes before the success message appears.
    cmdanul_Click();
    BoiteMessage(QStringLiteral("Salarié Modifié avec Succès!"), BoutonOK | IconeInformation);
}

// Only open sets are reread. principale_ is used without a check because the only caller,
// cmdok_Click, has already returned when it is null.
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
