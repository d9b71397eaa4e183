/*
 * A top-level tool window that computes the key of a social-security number and of a postal
 * account number, and gives a verdict on a twenty-digit RIP or RIB. The constructor builds the two
 * group boxes and the button row, connects the buttons, then resets the entries through
 * CmdInit_Click. afficher keeps at most one such window through a static QPointer, which falls
 * back to null once the window is closed and deleted. CmdGen_Click reads the three entries on each
 * click and writes each result into its own bold label, and texteBooleen words the account verdict
 * after the regional language.
 */
#include "core/FrmGenCle.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Main1.h"
#include "core/Zeros.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Dimensions.h"
#include "platform/Fenetres.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

// A bold label that shows a result; its minimum width of 40 pixels keeps the grid column open
// while the label is empty, as it is after every reset.
QLabel* etiquetteGrasse(const QString& nom, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(40);
    return l;
}

} // namespace

QString texteBooleen(bool valeur)
{
    // Only the language is compared, so a French locale of any country gives "Vrai"/"Faux", and
    // every other language gives the English words.
    if (ParametresRegionaux::locale().language() == QLocale::French)
        return valeur ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    return valeur ? QStringLiteral("True") : QStringLiteral("False");
}

FrmGenCle::FrmGenCle(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmGenCle"));
    setWindowTitle(QStringLiteral("Générateur de clés"));
    // Closing destroys the window. That is what turns afficher's QPointer back to null, so the
    // next call builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* cadreCles = new QGroupBox(this);
    cadreCles->setObjectName(QStringLiteral("Frame1"));
    TxtSS = new QLineEdit(cadreCles);
    TxtSS->setObjectName(QStringLiteral("TxtSS"));
    // The text box takes at most ten characters; CmdGen_Click then trims what was typed before
    // testing it.
    TxtSS->setMaxLength(10);
    LabSS = etiquetteGrasse(QStringLiteral("LabSS"), cadreCles);
    TxtCCP = new QLineEdit(cadreCles);
    TxtCCP->setObjectName(QStringLiteral("TxtCCP"));
    TxtCCP->setMaxLength(10);
    LabCCP = etiquetteGrasse(QStringLiteral("LabCCP"), cadreCles);
    auto* grilleCles = new QGridLayout(cadreCles);
    grilleCles->addWidget(new QLabel(QStringLiteral("SS :"), cadreCles), 0, 0);
    grilleCles->addWidget(TxtSS, 0, 1);
    grilleCles->addWidget(new QLabel(QStringLiteral("Clé:"), cadreCles), 0, 2);
    grilleCles->addWidget(LabSS, 0, 3);
    grilleCles->addWidget(new QLabel(QStringLiteral("CCP :"), cadreCles), 1, 0);
    grilleCles->addWidget(TxtCCP, 1, 1);
    grilleCles->addWidget(new QLabel(QStringLiteral("Clé:"), cadreCles), 1, 2);
    grilleCles->addWidget(LabCCP, 1, 3);

    auto* cadreCompte = new QGroupBox(this);
    cadreCompte->setObjectName(QStringLiteral("Frame2"));
    wCptRIPRIB = new ChampMasque(cadreCompte);
    wCptRIPRIB->setObjectName(QStringLiteral("wCptRIPRIB"));
    // Twenty digit positions with "_" as the empty mark: the account length that CmdGen_Click cuts
    // from with mid(3, 17).
    wCptRIPRIB->definirMasque(QStringLiteral("####################"), QLatin1Char('_'));
    labRipRIB = etiquetteGrasse(QStringLiteral("labRipRIB"), cadreCompte);
    auto* ligneCompte = new QHBoxLayout(cadreCompte);
    ligneCompte->addWidget(new QLabel(QStringLiteral("RIP/RIB :"), cadreCompte));
    ligneCompte->addWidget(wCptRIPRIB, 1);
    ligneCompte->addWidget(labRipRIB);

    CmdGen = new QPushButton(QStringLiteral("Génerer"), this);
    CmdGen->setObjectName(QStringLiteral("CmdGen"));
    CmdInit = new QPushButton(QStringLiteral("Réinitialiser"), this);
    CmdInit->setObjectName(QStringLiteral("CmdInit"));
    CmdClose = new QPushButton(QStringLiteral("Fermer"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    declarerBoutonFermer(CmdClose);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CmdGen);
    boutons->addWidget(CmdInit);
    boutons->addWidget(CmdClose);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(cadreCles);
    colonne->addWidget(cadreCompte);
    colonne->addLayout(boutons);

    connect(CmdGen, &QPushButton::clicked, this, &FrmGenCle::CmdGen_Click);
    connect(CmdInit, &QPushButton::clicked, this, &FrmGenCle::CmdInit_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmGenCle::CmdClose_Click);

    // Called last, once every widget exists, so the window opens with empty entries and the
    // account set to CompteBancaireVide.
    CmdInit_Click();
}

FrmGenCle* FrmGenCle::afficher(QWidget* parent)
{
    // One window for the whole program. parent only counts at the first creation; later calls
    // return the existing window and ignore it.
    static QPointer<FrmGenCle> ouverte;
    if (!ouverte) {
        ouverte = new FrmGenCle(parent);
        // Sized to its content only when it is created; a window brought back to the front keeps
        // whatever size the user gave it.
        agrandirAuContenu(ouverte);
    }
    ouverte->show();
    ouverte->raise();
    ouverte->activateWindow();
    return ouverte;
}

// The three results are independent: a number that is not made of digits
// leaves its key as it was, and only the account says why it is refused.
void FrmGenCle::CmdGen_Click()
{
    // Trimmed so that blanks around a number do not make the digit test fail.
    const QString ss = TxtSS->text().trimmed();
    if (queDesChiffres(ss))
        LabSS->setText(CalculCle(ss));

    const QString ccp = TxtCCP->text().trimmed();
    if (queDesChiffres(ccp)) {
        // A copy, so that the zeros put in front of a short number stay out
        // of the text box.
        QString copie = ccp;
        LabCCP->setText(CleCcp(copie));
    }

    const QString compte = wCptRIPRIB->texte().trimmed();
    if (!queDesChiffres(compte)) {
        // The keys already written above stay as they are; only the account verdict is left
        // unchanged.
        BoiteMessage(QStringLiteral("Compte RIB ou RIP non numérique "), BoutonOK | IconeExclamation);
        return;
    }
    // No account (twenty zeros, the state after "Réinitialiser"): no verdict.
    if (nombreEnTeteNul(compte))
        return;
    // The bank code is not examined: the same test serves a RIP and a RIB.
    labRipRIB->setText(texteBooleen(Modulo97(compte.mid(3, 17)) == QLatin1String("0")));
}

// The verdict on the account is kept: only the entries and the keys are cleared.
void FrmGenCle::CmdInit_Click()
{
    TxtSS->clear();
    TxtCCP->clear();
    LabCCP->clear();
    LabSS->clear();
    // Puts back the value that CmdGen_Click reads as "no account", so a click on "Génerer" right
    // after a reset gives no verdict.
    wCptRIPRIB->definirTexte(CompteBancaireVide);
}

void FrmGenCle::CmdClose_Click()
{
    // Because of WA_DeleteOnClose, closing also deletes the window.
    close();
}
