/*
 * Builds the period window on the shared reference-table base. It adds a quarter choice, T1 to T4,
 * beside the year choice and lays both over the grid of rows read from the periode table. Adding a
 * period needs a year and a quarter. A period whose code (the year followed by the quarter) is
 * already in the set is refused. Otherwise each code that codesTrimestre gives is written with
 * Etat N inside one transaction. The set is read again whatever the outcome.
 */
#include "core/frmPeriode.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ReglesReference.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"

namespace {
// The window that ouverte and afficher share; as a QPointer it reads null once that window is
// destroyed.
QPointer<frmPeriode> fenetreOuvertePeriode;

DescriptionTable description()
{
    DescriptionTable d;
    d.nom = QStringLiteral("frmPeriode");
    d.titre = QStringLiteral("Periode");
    d.largeurTwips = 2480;
    d.hauteurTwips = 3570;
    d.nombreAnnees = 11;
    d.requete = QStringLiteral("select * from periode");
    d.entree = QStringLiteral("wPeriode");
    d.jeu = &MDI_princ::rsPeriode;
    return d;
}
} // namespace

frmPeriode::frmPeriode(QWidget* parent) : TableReference(description(), parent)
{
    CmbMois = new QComboBox(this);
    CmbMois->setObjectName(QStringLiteral("CmbMois"));
    CmbMois->addItems({QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4")});
    // No quarter is chosen at the start, so cmb_add_Click refuses until one is picked.
    CmbMois->setCurrentIndex(-1);

    auto* saisie = new QGridLayout;
    auto* etiquetteAnnee = new QLabel(QStringLiteral("Année :"), this);
    etiquetteAnnee->setObjectName(QStringLiteral("Label1"));
    auto* etiquetteMois = new QLabel(QStringLiteral("Mois :"), this);
    etiquetteMois->setObjectName(QStringLiteral("Label2"));
    saisie->addWidget(etiquetteAnnee, 0, 0);
    saisie->addWidget(cmbannee, 0, 1);
    saisie->addWidget(etiquetteMois, 1, 0);
    saisie->addWidget(CmbMois, 1, 1);
    saisie->addWidget(cmb_add, 2, 0);
    saisie->addWidget(Command1, 2, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(saisie);
    colonne->addWidget(DataGrid1, 1);
    // The tab order runs year, quarter, then the add button, the order in which cmb_add_Click
    // checks them.
    setTabOrder(cmbannee, CmbMois);
    setTabOrder(CmbMois, cmb_add);
}

frmPeriode* frmPeriode::ouverte() { return fenetreOuverte(fenetreOuvertePeriode); }

frmPeriode* frmPeriode::afficher(MDI_princ* principale) { return afficherFenetre(fenetreOuvertePeriode, principale); }

// A quarter is created whole or not at all: its three months and the
// quarter itself go in one transaction, so that a refused row (a month that
// already exists) leaves no part of the quarter behind.
void frmPeriode::cmb_add_Click()
{
    MDI_princ* p = MDI_princ::instance();
    JeuEnregistrements* rs = jeu();
    if (cmbannee->currentIndex() < 0) {
        BoiteMessage(QStringLiteral("Veuillez selectionner l'exercice SVP"), IconeExclamation);
        cmbannee->setFocus();
        return;
    }
    if (CmbMois->currentIndex() < 0) {
        BoiteMessage(QStringLiteral("Veuillez selectionner le trimestre SVP"), IconeExclamation);
        CmbMois->setFocus();
        return;
    }
    const QString annee = cmbannee->currentText();
    const QString trimestre = CmbMois->currentText();
    // The quarter's own code is looked up, e.g. year 2020 with T3 gives 2020T3. A month of that
    // quarter that already exists is not found here; it is refused by the write inside the
    // transaction.
    if (chercherPosition(*rs, QStringLiteral("Code"), annee + trimestre) > 0) {
        BoiteMessage(QStringLiteral("la période est déja créée!"), IconeExclamation);
        return;
    }

    // When the transaction cannot start, ecrit stays false and nothing is written, but the set is
    // still read again and the message shown.
    bool ecrit = p->cn.commencerTransaction();
    if (ecrit) {
        for (const QString& code : codesTrimestre(annee, trimestre)) {
            rs->ajouter();
            ecrit = ecrireLigne(*rs, {{QStringLiteral("Code"), code}, {QStringLiteral("Etat"), QStringLiteral("N")}},
                                false);
            // The first refused row stops the loop, and the codes after it are not tried.
            if (!ecrit)
                break;
        }
        if (ecrit)
            ecrit = p->cn.validerTransaction();
        // Rolling back is done only while a transaction is still open, whether a row or the commit
        // itself was refused.
        if (!ecrit && p->cn.enTransaction())
            p->cn.annulerTransaction();
    }
    // Read the table again in every case: the rows the set took in before a
    // refusal were rolled back with the transaction.
    rs->relire();
    // The one message covers every failure: a transaction that did not start, a refused row or a
    // refused commit.
    if (!ecrit)
        BoiteMessage(QStringLiteral("Veuillez une autre période"), IconeExclamation);
}
