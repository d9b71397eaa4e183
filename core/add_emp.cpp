#include "core/add_emp.h"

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
QPointer<add_emp> dialogueOuvert;

// A multi-line box that keeps at most a number of characters, as the text
// boxes of the dialogs do.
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

add_emp::add_emp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("add_emp"));
    setWindowTitle(QStringLiteral("Nouvelle affiliation"));

    auto* cadre = new QGroupBox(QStringLiteral("Informations Employeur"), this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    num_empmask = new ChampMasque(cadre);
    num_empmask->setObjectName(QStringLiteral("num_empmask"));
    num_empmask->definirMasque(QStringLiteral("########"), QLatin1Char('_'));
    num_empmask->setMaxLength(8);
    num_empmask->definirSelectionAuFocus(true);
    clemask = new ChampMasque(cadre);
    clemask->setObjectName(QStringLiteral("clemask"));
    clemask->definirMasque(QStringLiteral("99"), QLatin1Char(' '));
    clemask->setMaxLength(2);
    Rais_SocEdit = zoneMultiligne(QStringLiteral("Rais_SocEdit"), 40, cadre);
    AdresseEdit = zoneMultiligne(QStringLiteral("AdresseEdit"), 50, cadre);
    telEdit = zoneTexte(QStringLiteral("telEdit"), 10, cadre);
    mailEdit = zoneTexte(QStringLiteral("mailEdit"), 40, cadre);

    auto* numero = new QHBoxLayout;
    numero->addWidget(num_empmask, 1);
    numero->addWidget(new QLabel(QStringLiteral("Clé"), cadre));
    numero->addWidget(clemask);
    auto* champs = new QFormLayout(cadre);
    champs->addRow(QStringLiteral("N° Employeur"), numero);
    champs->addRow(QStringLiteral("Raison sociale"), Rais_SocEdit);
    champs->addRow(QStringLiteral("Adresse"), AdresseEdit);
    champs->addRow(QStringLiteral("Téléphone"), telEdit);
    champs->addRow(QStringLiteral("e-mail"), mailEdit);

    Command1 = new QPushButton(QStringLiteral("Créer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("pour créer ce nouvel employeur"));
    Command2 = new QPushButton(QStringLiteral("Fermer"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("pour fermer cette fenêtre sans créer de nouvel employeur"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Command1);
    boutons->addWidget(Command2);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(cadre);
    colonne->addLayout(boutons);

    setTabOrder(num_empmask, clemask);
    setTabOrder(clemask, Rais_SocEdit);
    setTabOrder(Rais_SocEdit, AdresseEdit);
    setTabOrder(AdresseEdit, telEdit);
    setTabOrder(telEdit, mailEdit);
    setTabOrder(mailEdit, Command1);
    setTabOrder(Command1, Command2);

    connect(num_empmask, &ChampMasque::focusEntre, this, &add_emp::num_empmask_GotFocus);
    connect(num_empmask, &ChampMasque::focusQuitte, this, &add_emp::num_empmask_LostFocus);
    connect(clemask, &ChampMasque::focusQuitte, this, &add_emp::clemask_LostFocus);
    telEdit->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &add_emp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &add_emp::Command2_Click);

    definirTailleTwips(this, 7380, 4420);
    vider();
}

add_emp::~add_emp()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
}

add_emp* add_emp::ouvert() { return dialogueOuvert.data(); }

add_emp* add_emp::afficher(MDI_princ* principale)
{
    add_emp* d = dialogueOuvert.data();
    const bool nouveau = d == nullptr;
    if (nouveau) {
        d = new add_emp;
        dialogueOuvert = d;
    }
    principale->afficherEnfant(d);
    if (nouveau)
        CentrerForm(d);
    return d;
}

void add_emp::vider()
{
    num_empmask->vider();
    clemask->vider();
    Rais_SocEdit->clear();
    AdresseEdit->clear();
    telEdit->clear();
    mailEdit->clear();
}

void add_emp::closeEvent(QCloseEvent* e)
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    e->accept();
}

bool add_emp::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == telEdit && evenement->type() == QEvent::FocusIn)
        telEdit_GotFocus();
    return QWidget::eventFilter(objet, evenement);
}

void add_emp::num_empmask_GotFocus() { num_empmask->selectAll(); }

void add_emp::num_empmask_LostFocus()
{
    if (!num_empmask->texte().startsWith(QLatin1Char(' ')))
        return;
    BoiteMessage(QStringLiteral("Veuillez à ne pas insérer de blancs au début "), IconeExclamation);
    num_empmask->definirTexte(QString(8, QLatin1Char(' ')));
    num_empmask->setFocus();
}

void add_emp::clemask_LostFocus()
{
    if (estBlanc(clemask->texte()))
        return;
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte())) {
        BoiteMessage(QStringLiteral("Veillez saisir un numéro correct SVP"), IconeExclamation);
        num_empmask->setFocus();
    }
}

void add_emp::telEdit_GotFocus() { telEdit->setText(telEdit->text().trimmed()); }

// The checks run in their fixed order and the first refusal ends the click
// with its one message; only then is the employer appended.
void add_emp::Command1_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = p->rsEmployeur;
    if (estBlanc(clemask->texte())) {
        BoiteMessage(QStringLiteral("Veuillez saisir la clé du numéro"), IconeExclamation);
        clemask->setFocus();
        return;
    }
    if (!cleEmployeurValide(num_empmask->texte(), clemask->texte())) {
        BoiteMessage(QStringLiteral("Veillez saisir un numéro correct SVP"), IconeExclamation);
        num_empmask->setFocus();
        return;
    }
    if (!estBlanc(telEdit->text())) {
        telEdit->setText(sansBlancs(telEdit->text()));
        if (!VerifTelephone(telEdit->text())) {
            BoiteMessage(QStringLiteral("Numéro de télephone incorrecte, exemple format (10 chiffres) : "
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
    const QString numero = num_empmask->texte();
    if (chercherPosition(*rs, QStringLiteral("num_emp"), numero) > 0) {
        BoiteMessage(QStringLiteral("cet employeur existe déja!"), IconeExclamation);
        return;
    }
    if (estBlanc(Rais_SocEdit->toPlainText())) {
        BoiteMessage(QStringLiteral("Veuillez saisir la raison sociale SVP"), IconeExclamation);
        Rais_SocEdit->clear();
        Rais_SocEdit->setFocus();
        return;
    }
    if (estBlanc(AdresseEdit->toPlainText())) {
        BoiteMessage(QStringLiteral("Veuillez saisir une adresse SVP"), IconeExclamation);
        AdresseEdit->clear();
        AdresseEdit->setFocus();
        return;
    }

    rs->ajouter();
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

    // The list shows the new employer: it is opened again when it had been
    // closed meanwhile.
    Frm_imp* liste = Frm_imp::ouverte();
    if (!liste)
        liste = Frm_imp::afficher(p);
    liste->activerBoutonsLigne(true);
    if (p->rsAnnee->nombre() > 0)
        p->activer(QStringLiteral("wdas"));
    fermer();
    BoiteMessage(QStringLiteral("Employeur ajouté avec succès!"), IconeInformation);
}

void add_emp::Command2_Click() { fermer(); }

void add_emp::fermer()
{
    if (dialogueOuvert == this)
        dialogueOuvert = nullptr;
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}
