#pragma once

#include <QDialog>
#include <QString>

#include "employees/CascadeSalarie.h"

class GrilleDonnees;
class JeuEnregistrements;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The employee picker ("Inserer"): the add-line dialogs of the declarations
// choose an existing employee through it.
//
//   frm_ins_num_sal picker(this);
//   picker.init();                 // before every showing
//   picker.exec();
//   if (picker.Valide) { numero = picker.NumSal; cptZ = picker.CptZ; }
//
// The results stay readable after the window has closed, until the next init.
// The picker lists salarie through a record set of its own; it never writes.
class frm_ins_num_sal : public QDialog {
    Q_OBJECT
public:
    explicit frm_ins_num_sal(QWidget* parent = nullptr);

    // Opens the list on the whole table and resets the results (NomSal and
    // PrenomSal keep theirs).
    void init();

    // --- Results ----------------------------------------------------------------
    bool Valide = false;
    QString NumSal;         // num_salarie as stored (12 characters)
    QString NomSal;
    QString PrenomSal;
    qint16 CptZ = 1;

    // --- Controls ---------------------------------------------------------------
    GrilleDonnees* DataGrid1;
    QRadioButton* Optionnom;
    QRadioButton* Optionnum_salarie;
    QLineEdit* cherchedit;
    QPushButton* Command1;
    QPushButton* cmdend;
    QPushButton* cmdok;
    QPushButton* cmdanul;

    // The query the list shows (without a sort), for tests.
    QString requeteCourante() const { return requete_.sql; }

public slots:
    void Command1_Click();
    void cmdend_Click();
    void cmdok_Click();
    void cmdanul_Click();
    void done(int r) override;

private slots:
    void DataGrid1_HeadClick(const QString& champ);
    void DataGrid1_DblClick();

private:
    // Shows the employees of the query (recherche: a search of the clerk's);
    // false when the database refused it.
    bool ouvrir(const RequeteSalaries& requete, bool recherche);
    void lierGrille();
    void liberer();

    JeuEnregistrements* rs_ = nullptr;
    RequeteSalaries requete_;
};
