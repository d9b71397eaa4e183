#include "employees/frm_add_sal.h"

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "employees/frmsalarie.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/RaisonSysteme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

frm_add_sal::frm_add_sal(QWidget* parent) : QDialog(parent), ChampsSalarie(MDI_princ::instance())
{
    setObjectName(QStringLiteral("frm_add_sal"));
    setWindowTitle(QStringLiteral("AFFILIATION SALARIE"));
    construireChamps(this, QStringLiteral("Créer"));
    lieu_naissedit = new QLineEdit(this);
    lieu_naissedit->setObjectName(QStringLiteral("lieu_naissedit"));
    lieu_naissedit->setMaxLength(40);
    disposerChamps(this, lieu_naissedit, nullptr);
    // Tab follows the screen: each frame from top to bottom and left to
    // right, the place of birth under the communes.
    ordonnerTabulation({blancCheck, num_salmask, clemask, cmdok, cmdanul, nomedit, prenomedit, mskdate, presumeCheck,
                        etrangerCheck, sfedit, CmbSexe, CmbNationalite, MskNumActeNaiss, CmbWilaya, CmbCommune,
                        lieu_naissedit, profesedit, PrenomPere, NomMere, PrenomMere, MskNin, villeEdit, c_postalEdit,
                        MskNTel, TxtPIN, TxtEmail, adredit, num_cpt_ccpedit, cle_ccpmask, num_cpt_bancedit});

    connect(cmdok, &QPushButton::clicked, this, &frm_add_sal::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_add_sal::cmdanul_Click);
    connect(CmbWilaya, &QComboBox::currentIndexChanged, this, &frm_add_sal::CmbWilaya_Click);
    connect(blancCheck, &QCheckBox::toggled, this, &frm_add_sal::blancCheck_Click);
    connect(etrangerCheck, &QCheckBox::toggled, this, &frm_add_sal::etrangerCheck_Click);
    for (QWidget* w : std::initializer_list<QWidget*>{nomedit, prenomedit, profesedit, adredit, villeEdit, PrenomPere,
                                                     NomMere, PrenomMere, mskdate, CmbCommune})
        w->installEventFilter(this);
    charger();
}

void frm_add_sal::charger()
{
    definirTailleTwips(this, 7630, 6970);
    CentrerForm(this);
    remplirWilayas();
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
    num_cpt_bancedit->definirTexte(CompteBancaireVide);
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
    if (!remplirListeNationalites())
        return false;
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
    // The number and key the line sent are shown disabled, so that they
    // read as fields the clerk cannot change.
    num_salmask->setEnabled(!verrouiller);
    clemask->setEnabled(!verrouiller);
    // Unticking the box would blank and unlock the number the dialog sent.
    blancCheck->setEnabled(!verrouiller);
}

int frm_add_sal::afficherModal()
{
    if (CmbNationalite->count() == 0 && !remplirNationalites()) {
        BoiteMessage(refusNationalites(), BoutonOK | IconeExclamation);
        return QDialog::Rejected;
    }
    enAffichageModal_ = true;
    const int resultat = exec();
    enAffichageModal_ = false;
    if (rouvrirListe_)
        rouvrirListeSalaries();
    return resultat;
}

QWidget* frm_add_sal::premierChamp() const
{
    return num_salmask->isEnabled() && !num_salmask->isReadOnly() ? num_salmask : nomedit;
}

void frm_add_sal::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The window system shows the window again as it is restored after being
    // minimised: it keeps the field that had the focus. The program's
    // opening puts the focus on the first field.
    if (e->spontaneous())
        return;
    premierChamp()->setFocus(Qt::OtherFocusReason);
    // An opener that shows the window without afficherModal still gets the
    // nationalities, or the same refusal when there are none.
    if (CmbNationalite->count() > 0 || remplirNationalites())
        return;
    BoiteMessage(refusNationalites(), BoutonOK | IconeExclamation);
    // Queued: a modal loop started by exec() is only running once the show
    // is over, and it is that loop the refusal must end.
    QMetaObject::invokeMethod(
        this,
        [this] {
            fermeture_ = true;
            done(QDialog::Rejected);
            fermeture_ = false;
        },
        Qt::QueuedConnection);
}

// --- Handlers ------------------------------------------------------------------------

void frm_add_sal::CmbWilaya_Click(int index) { remplirCommunes(index); }

bool frm_add_sal::CmbCommune_Click()
{
    if (CmbWilaya->currentIndex() >= 0)
        return false;
    BoiteMessage(QStringLiteral("Veuillez sélectionner la wilaya en premier !"), BoutonOK | IconeExclamation);
    return true;
}

void frm_add_sal::blancCheck_Click(bool coche) { appliquerSansNumero(coche); }

void frm_add_sal::etrangerCheck_Click(bool coche) { appliquerEtranger(coche, true); }

bool frm_add_sal::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == CmbCommune && evenement->type() == QEvent::MouseButtonPress)
        return CmbCommune_Click();
    champQuitte(objet, evenement,
                {nomedit, prenomedit, profesedit, adredit, villeEdit, PrenomPere, NomMere, PrenomMere});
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
    if (frmsalarie* liste = frmsalarie::ouverte())
        liste->registreRouvert();

    if (sfedit->currentIndex() < 0)
        sfedit->setCurrentIndex(0);

    const MessagesComptes messages{
        QStringLiteral("Etes vous sur que ce salarié ne possède pas de numéros de compte CCP ou bancaire ?"),
        QStringLiteral("Veuillez compléter le numéro de compte bancaire SVP"),
        QStringLiteral("Votre compte bancaire est erroné !"),
    };
    if (!controlerComptesEtPiece(cn, messages, std::nullopt))
        return;

    if (!enregistrer(numero, cptZ, codeNat))
        return;

    if (frmsalarie* liste = frmsalarie::ouverte())
        liste->salarieAjoute();

    viderPourSuivant();
    BoiteMessage(QStringLiteral("Salarié Ajouté Avec Succès!"), BoutonOK | IconeInformation);
}

bool frm_add_sal::enregistrer(const QString& numero, int cptZ, const QString& codeNat)
{
    JeuEnregistrements* rs = principale_->rsSalarie;
    ValeursSalarie valeurs = valeursAStocker(codeNat, VarianteControle::Creation);
    valeurs.prepend({QStringLiteral("cpt_z"), cptZ});
    valeurs.prepend({QStringLiteral("num_salarie"), numero});
    rs->ajouter();
    bool ok = true;
    for (const auto& [champ, valeur] : valeurs)
        ok = ok && rs->definir(champ, valeur);
    ok = ok && rs->mettreAJour();
    if (!ok) {
        // A row the table refuses must not be reported as added.
        const QString erreur = rs->derniereErreur();
        rs->annulerModification();
        BoiteMessage(QStringLiteral("Le salarié n'a pas été ajouté :\r\n") + enPhrase(erreur), BoutonOK | IconeCritique);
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
    num_salmask->setEnabled(true);
    clemask->setEnabled(true);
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
    num_cpt_bancedit->definirTexte(CompteBancaireVide);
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
    MskNin->definirTexte(NinVide);
    MskNumActeNaiss->definirTexte(QStringLiteral("00000"));
    premierChamp()->setFocus(Qt::OtherFocusReason);
}

// --- Employee list -----------------------------------------------------------------------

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
    QMetaObject::invokeMethod(p, [p] { frmsalarie::recharger(p); }, Qt::QueuedConnection);
}
