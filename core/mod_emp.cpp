#include "core/mod_emp.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Frm_imp.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"

namespace {
QPointer<mod_emp> dialogueOuvert;

QPlainTextEdit* zoneMultiligne(const QString& nom, int longueurMax, QWidget* parent)
{
    auto* zone = new QPlainTextEdit(parent);
    zone->setObjectName(nom);
    zone->setTabChangesFocus(true);
    QObject::connect(zone, &QPlainTextEdit::textChanged, zone, [zone, longueurMax] {
        const QString t = zone->toPlainText();
        if (t.size() > longueurMax) {
            QSignalBlocker blocage(zone);
            zone->setPlainText(t.left(longueurMax));
            zone->moveCursor(QTextCursor::End);
        }
    });
    return zone;
}

QLineEdit* zoneTexte(const QString& nom, int longueurMax, QWidget* parent)
{
    auto* zone = new QLineEdit(parent);
    zone->setObjectName(nom);
    zone->setMaxLength(longueurMax);
    return zone;
}
} // namespace

mod_emp::mod_emp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mod_emp"));
    setWindowTitle(QStringLiteral("Mise à jour infos employeur"));

    auto* cadre = new QGroupBox(QStringLiteral("Information Employeur"), this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    num_empmask = new ChampMasque(cadre);
    num_empmask->setObjectName(QStringLiteral("num_empmask"));
    num_empmask->definirMasque(QStringLiteral("99999999"), QLatin1Char(' '));
    num_empmask->setMaxLength(8);
    num_empmask->setReadOnly(true);
    clemask = new ChampMasque(cadre);
    clemask->setObjectName(QStringLiteral("clemask"));
    clemask->definirMasque(QStringLiteral("99"), QLatin1Char(' '));
    clemask->setMaxLength(2);
    clemask->setReadOnly(true);
    Rais_SocEdit = zoneMultiligne(QStringLiteral("Rais_SocEdit"), 40, cadre);
    AdresseEdit = zoneMultiligne(QStringLiteral("AdresseEdit"), 50, cadre);
    telEdit = zoneTexte(QStringLiteral("telEdit"), 10, cadre);
    mailEdit = zoneTexte(QStringLiteral("mailEdit"), 40, cadre);

    auto* numero = new QHBoxLayout;
    numero->addWidget(num_empmask, 1);
    numero->addWidget(new QLabel(QStringLiteral("Clé"), cadre));
    numero->addWidget(clemask);
    auto* champs = new QFormLayout(cadre);
    champs->addRow(QStringLiteral("N° employeur"), numero);
    champs->addRow(QStringLiteral("Raison sociale"), Rais_SocEdit);
    champs->addRow(QStringLiteral("Adresse"), AdresseEdit);
    champs->addRow(QStringLiteral("Téléphone"), telEdit);
    champs->addRow(QStringLiteral("mail"), mailEdit);

    OKButton = new QPushButton(QStringLiteral("Enregistrer"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setToolTip(QStringLiteral("pour appliquer les modification apportées à l'mployeur"));
    CancelButton = new QPushButton(QStringLiteral("Fermer"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setToolTip(QStringLiteral("pour fermer cette fenêtre sans modifier cet employeur"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(OKButton);
    boutons->addWidget(CancelButton);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(cadre);
    colonne->addLayout(boutons);

    setTabOrder(num_empmask, clemask);
    setTabOrder(clemask, Rais_SocEdit);
    setTabOrder(Rais_SocEdit, AdresseEdit);
    setTabOrder(AdresseEdit, telEdit);
    setTabOrder(telEdit, mailEdit);
    setTabOrder(mailEdit, OKButton);
    setTabOrder(OKButton, CancelButton);

    connect(clemask, &ChampMasque::focusQuitte, this, &mod_emp::clemask_LostFocus);
    telEdit->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, &mod_emp::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &mod_emp::CancelButton_Click);

    definirTailleTwips(this, 7630, 4400);
}

mod_emp::~mod_emp()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
}

mod_emp* mod_emp::ouvert() { return dialogueOuvert.data(); }

mod_emp* mod_emp::afficher(MDI_princ* principale)
{
    mod_emp* d = dialogueOuvert.data();
    const bool nouveau = d == nullptr;
    if (nouveau) {
        d = new mod_emp;
        dialogueOuvert = d;
    }
    principale->afficherEnfant(d);
    if (nouveau)
        CentrerForm(d);
    return d;
}

void mod_emp::remplir(const QString& numEmp, const QString& raisSoc, const QString& adresse, const QString& tel,
                      const QString& mail)
{
    numeroOrigine_ = numEmp;
    num_empmask->definirTexte(numEmp);
    clemask->definirTexte(cleAffichee(num_empmask->texte()));
    Rais_SocEdit->setPlainText(raisSoc);
    AdresseEdit->setPlainText(adresse);
    telEdit->setText(tel);
    mailEdit->setText(mail);
}

void mod_emp::closeEvent(QCloseEvent* e)
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    e->accept();
}

bool mod_emp::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == telEdit && evenement->type() == QEvent::FocusIn)
        telEdit_GotFocus();
    return QWidget::eventFilter(objet, evenement);
}

void mod_emp::clemask_LostFocus()
{
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte()))
        BoiteMessage(QStringLiteral("Veillez Saisir un Numéro Correct SVP"), IconeExclamation);
}

void mod_emp::telEdit_GotFocus() { telEdit->setText(telEdit->text().trimmed()); }

// The row to write is the one the dialog was filled from, found again by its
// number: the list may have moved to another employer (a click, a sort, a
// delete) while the dialog stood open.
void mod_emp::OKButton_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsEmployeur;
    int position = 0;
    if (rs->nombre() > 0 && !numeroOrigine_.isEmpty()) {
        const int avant = rs->position();
        position = chercherPosition(*rs, QStringLiteral("num_emp"), numeroOrigine_);
        if (position == 0 && avant > 0)
            rs->allerA(avant);
    }
    if (position == 0) {
        BoiteMessage(QStringLiteral("Aucun Elément à Modifier"), IconeExclamation);
        fermer();
        return;
    }
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte())) {
        BoiteMessage(QStringLiteral("Veillez Saisir un Numéro Correct SVP!!!"), IconeExclamation);
        num_empmask->setFocus();
        return;
    }
    const QString numero = num_empmask->texte();
    const int autre = chercherPosition(*rs, QStringLiteral("num_emp"), numero, position);
    rs->allerA(position);
    if (autre > 0) {
        BoiteMessage(QStringLiteral("Cet Employeur Existe Déja!"), IconeExclamation);
        return;
    }
    if (estBlanc(Rais_SocEdit->toPlainText())) {
        BoiteMessage(QStringLiteral("Veuillez Saisir la Raison Sociale SVP!!!"), IconeExclamation);
        Rais_SocEdit->setFocus();
        Rais_SocEdit->clear();
        return;
    }
    if (estBlanc(AdresseEdit->toPlainText())) {
        BoiteMessage(QStringLiteral("Veuillez Saisir une Adresse SVP!!!"), IconeExclamation);
        AdresseEdit->clear();
        AdresseEdit->setFocus();
        return;
    }
    if (!estBlanc(telEdit->text())) {
        telEdit->setText(sansBlancs(telEdit->text()));
        if (!VerifTelephone(telEdit->text())) {
            BoiteMessage(QStringLiteral("Numéro de télephone incorrecte, exemple  format (10 chiffres) : "
                                        "0660112233 ou 0021445566"),
                         IconeExclamation);
            return;
        }
    }
    if (!estBlanc(mailEdit->text())) {
        mailEdit->setText(sansBlancs(mailEdit->text()));
        if (!VerifEmail(mailEdit->text())) {
            BoiteMessage(QStringLiteral("Format E - Mail incorrecte"), IconeExclamation);
            return;
        }
    }

    const bool ecrit = rs->definir(QStringLiteral("num_emp"), numero)
        && rs->definir(QStringLiteral("rais_soc"), texteSurUneLigne(Rais_SocEdit->toPlainText()))
        && rs->definir(QStringLiteral("adresse"), texteSurUneLigne(AdresseEdit->toPlainText()))
        && rs->definir(QStringLiteral("tel"), telEdit->text()) && rs->definir(QStringLiteral("Mail"), mailEdit->text())
        && rs->mettreAJour();
    if (!ecrit) {
        const QString erreur = rs->derniereErreur();
        rs->annulerModification();
        BoiteMessage(erreur, IconeExclamation);
        return;
    }
    rs->relire();
    fermer();
    // The list shows the changed employer: it is opened again when it had
    // been closed meanwhile.
    if (!Frm_imp::ouverte())
        Frm_imp::afficher(p);
}

void mod_emp::CancelButton_Click() { fermer(); }

void mod_emp::fermer()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
