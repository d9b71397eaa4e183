/*
 * Builds and drives the employee picker: a read-only grid over salarie, a search by name or by
 * number, a sort on the column headers, and buttons that either return the current row or cancel.
 * init opens a record set that belongs to this dialog on the whole table and resets the results.
 * Each search, refresh or sort then reopens that same set through ouvrir and rebinds the grid.
 * requete_ keeps the last unsorted query that succeeded, so a sort applies its criterion again.
 * cmdok_Click copies the current row into the public results before accepting, and done releases
 * the set on every close, so init must run again before each showing.
 */
#include "employees/frm_ins_num_sal.h"

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/RaisonSysteme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frm_ins_num_sal::frm_ins_num_sal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_ins_num_sal"));
    setWindowTitle(QStringLiteral("Inserer"));

    const QString conseilCritere = QStringLiteral("cliquez pour séléctionner ce critère de recherche");
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->definirLegende(QStringLiteral("Liste des Salariés"));
    // The picker only reads the register.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Optionnom = new QRadioButton(QStringLiteral("Nom"), this);
    Optionnom->setObjectName(QStringLiteral("Optionnom"));
    Optionnom->setToolTip(conseilCritere);
    Optionnom->setChecked(true);
    Optionnum_salarie = new QRadioButton(QStringLiteral("Numéro "), this);
    Optionnum_salarie->setObjectName(QStringLiteral("Optionnum_salarie"));
    Optionnum_salarie->setToolTip(conseilCritere);
    cherchedit = new QLineEdit(this);
    cherchedit->setObjectName(QStringLiteral("cherchedit"));
    cherchedit->setMaxLength(15);
    cherchedit->setToolTip(QStringLiteral("sasissez votre critère de recherche partiellement ou en totalité"));
    Command1 = new QPushButton(QStringLiteral("Chercher"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("pour lancer la recherche"));
    cmdend = new QPushButton(QStringLiteral("Raffraichir"), this);
    cmdend->setObjectName(QStringLiteral("cmdend"));
    cmdend->setToolTip(QStringLiteral("pour réafficher toute la liste des salariés"));
    cmdok = new QPushButton(QStringLiteral("Insérer"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setToolTip(QStringLiteral("pour confirmer le choix du salarié"));
    cmdanul = new QPushButton(QStringLiteral("Annuler"), this);
    cmdanul->setObjectName(QStringLiteral("cmdanul"));
    // With autoDefault off, no button becomes the dialog's default, so Enter in the criterion box
    // runs only the search and never presses Insérer or Annuler.
    for (QPushButton* b : {Command1, cmdend, cmdok, cmdanul})
        b->setAutoDefault(false);

    auto* cadreRecherche = new QGroupBox(QStringLiteral("Rechercher Salarié Par :"), this);
    auto* gr = new QGridLayout(cadreRecherche);
    gr->addWidget(Optionnom, 0, 0);
    gr->addWidget(Optionnum_salarie, 0, 1);
    gr->addWidget(cherchedit, 1, 0, 1, 2);
    gr->addWidget(Command1, 2, 0);
    gr->addWidget(cmdend, 2, 1);
    auto* cadreValider = new QGroupBox(QStringLiteral("Valider / Annuler Insertion :"), this);
    auto* gv = new QHBoxLayout(cadreValider);
    gv->addWidget(cmdok);
    gv->addWidget(cmdanul);
    auto* bas = new QHBoxLayout;
    bas->addWidget(cadreRecherche);
    bas->addWidget(cadreValider);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(DataGrid1);
    principal->addLayout(bas);

    connect(Command1, &QPushButton::clicked, this, &frm_ins_num_sal::Command1_Click);
    // Enter in the criterion box is the box's own key: it runs the search.
    connect(cherchedit, &QLineEdit::returnPressed, this, &frm_ins_num_sal::Command1_Click);
    connect(cmdend, &QPushButton::clicked, this, &frm_ins_num_sal::cmdend_Click);
    connect(cmdok, &QPushButton::clicked, this, &frm_ins_num_sal::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_ins_num_sal::cmdanul_Click);
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &frm_ins_num_sal::DataGrid1_HeadClick);
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &frm_ins_num_sal::DataGrid1_DblClick);

    definirTailleTwips(this, 9705, 6630);
    CentrerForm(this);
}

void frm_ins_num_sal::init()
{
    // The query is reset before the set opens, so a header sort after init applies to the whole
    // register.
    requete_ = requeteToutesSalaries();
    // A set left from an earlier showing is released first; liberer returns at once when there is
    // none.
    liberer();
    MDI_princ* p = MDI_princ::instance();
    rs_ = new JeuEnregistrements(p ? &p->cn : nullptr, this);
    // A failed read is only reported: the grid is still bound and the results still reset, so the
    // window still opens.
    if (!rs_->ouvrirTable(QStringLiteral("salarie")))
        BoiteMessage(QStringLiteral("La liste des salariés n'a pas pu être lue :\r\n") + enPhrase(rs_->derniereErreur()),
                     BoutonOK | IconeExclamation);
    lierGrille();
    Valide = false;
    NumSal.clear();
    // 1 is also the value cmdok_Click gives a row whose counter is null.
    CptZ = 1;
}

void frm_ins_num_sal::lierGrille()
{
    DataGrid1->definirColonnes({});
    DataGrid1->lier(rs_);
    DataGrid1->viewport()->update();
}

bool frm_ins_num_sal::ouvrir(const RequeteSalaries& requete, bool recherche)
{
    // After done has released the set, nothing can be reopened until init runs again.
    if (!rs_)
        return false;
    // A read the database refuses leaves the employees as they were shown,
    // which are not its answer: the picker says so.
    if (!rs_->ouvrir(requete.sql, requete.valeurs)) {
        // recherche only picks the wording of the refusal; the grid stays bound to the rows it
        // showed before.
        BoiteMessage(refusLectureSalaries(recherche, rs_->derniereErreur()), BoutonOK | IconeExclamation);
        return false;
    }
    lierGrille();
    return true;
}

void frm_ins_num_sal::Command1_Click()
{
    // A blank criterion shows the whole register again.
    const QString critere = cherchedit->text().trimmed();
    // The second argument is whether the Nom option is ticked rather than Numéro.
    const RequeteSalaries requete =
        critere.isEmpty() ? requeteToutesSalaries() : requeteRechercheSalaries(critere, Optionnom->isChecked());
    // The search the picker answers changes only with the rows it shows.
    if (ouvrir(requete, !critere.isEmpty()))
        requete_ = requete;
}

void frm_ins_num_sal::cmdend_Click()
{
    const RequeteSalaries toutes = requeteToutesSalaries();
    if (ouvrir(toutes, false))
        requete_ = toutes;
}

// The result of the sorted read is not stored, and requete_ is left unchanged whether it succeeds
// or fails. A later header click therefore sorts the unsorted search again rather than the
// previous sort.
void frm_ins_num_sal::DataGrid1_HeadClick(const QString& champ)
{
    // Only a column of the list itself can name the sort; the sorted query
    // keeps the search's criterion.
    if (rs_)
        ouvrir(requeteSalariesTriee(requete_, champ, rs_->nomsChamps()), false);
}

void frm_ins_num_sal::cmdok_Click()
{
    // Without a current row nothing is returned. This covers an empty list and a cursor before the
    // first row or past the last one: Valide stays false and the window stays open.
    if (!rs_ || rs_->nombre() == 0 || rs_->bof() || rs_->eof())
        return;
    Valide = true;
    NumSal = rs_->valeur(QStringLiteral("Num_Salarie")).toString();
    // Every employee window stores a counter; a row without one is read as
    // an employee with a number.
    const QVariant cpt = rs_->valeur(QStringLiteral("cpt_z"));
    // For example, a stored cpt_z of 3 gives CptZ 3, and a null one gives 1.
    CptZ = cpt.isNull() ? qint16(1) : qint16(cpt.toInt());
    NomSal = rs_->valeur(QStringLiteral("nom")).toString();
    PrenomSal = rs_->valeur(QStringLiteral("prenom")).toString();
    // accept ends in done, which releases the set; the values have already been copied out of it.
    accept();
}

void frm_ins_num_sal::DataGrid1_DblClick()
{
    // A double click on an empty list does nothing; otherwise it acts as Insérer on the current
    // row.
    if (rs_ && rs_->nombre() > 0)
        cmdok_Click();
}

void frm_ins_num_sal::cmdanul_Click() { reject(); }

void frm_ins_num_sal::done(int r)
{
    // Accept, reject and the window's own close button all pass through done, so the record set
    // never outlives one showing.
    liberer();
    QDialog::done(r);
}

void frm_ins_num_sal::liberer()
{
    if (!rs_)
        return;
    // The grid is unbound before the set is closed, so it is not left bound to a closed set;
    // deleteLater defers the deletion to the event loop.
    DataGrid1->lier(nullptr);
    rs_->fermer();
    rs_->deleteLater();
    rs_ = nullptr;
}
