#pragma once

#include <QDialog>
#include <QString>

class ChampMasque;
class JeuEnregistrements;
class QPushButton;

// Where a header keeps its declared totals, and what the dialog is called.
struct DescriptionTotauxDeclares {
    QString nom;
    QString titre;
    QString colonneMontant;   // the declared amount of the header
    QString colonneNombre;    // the declared number of employees
};

// The modal dialog that corrects the two declared totals of a header (the
// DAS and DAC headers have one each): a positive amount and a count from 1 to
// the largest its column holds. It writes into the header it was filled from,
// found again by its row, whatever row the list stands on by then; the
// computed totals are not touched.
//
//   frm_mod_ent f(this);
//   f.remplir(*rsEnteteDas);     // from the current row
//   f.exec();
class DialogueTotauxDeclares : public QDialog {
    Q_OBJECT
public:
    // Fills the fields from the current row of the header set: the amount
    // with "## ### ### ###.00", the count as it is stored.
    void remplir(JeuEnregistrements& entetes);

    ChampMasque* sumedit;
    ChampMasque* totaledit;
    QPushButton* cmdok;
    QPushButton* cmdcancel;

public slots:
    void cmdok_Click();
    void cmdcancel_Click();

protected:
    DialogueTotauxDeclares(const DescriptionTotauxDeclares& description, QWidget* parent = nullptr);

private:
    void sumedit_LostFocus();

    DescriptionTotauxDeclares description_;
    JeuEnregistrements* entetes_ = nullptr;
    qint64 ligne_ = -1;
};
