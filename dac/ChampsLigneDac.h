#pragma once

#include <QList>
#include <QString>

#include "core/FenetreReference.h"
#include "dac/ControleLigneDac.h"

class ChampMasque;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// The entry fields that the two DAC line dialogs (frm_add_Lndac,
// frm_modif_lndac) share, with their names and labels: the movement and its
// date, the declared wage base, the unit and the worked duration. Each
// dialog is a QDialog that also derives from this class, so that the
// controls are its own public members; it places the grid of fields itself.
class ChampsLigneDac {
public:
    MouvementDac mouvement() const;
    UniteDureeDac unite() const;
    // Shows a line's values: a movement and a unit (Aucun/Aucune: no item
    // chosen), the date (an empty text: the empty mask), the wage base and
    // the duration as texts.
    void afficherValeurs(MouvementDac mouvement, const QString& date, const QString& assiette, UniteDureeDac unite,
                         const QString& duree);

    // --- Controls -------------------------------------------------------------------
    QComboBox* CmbES = nullptr;       // "Entree", "Sortie"
    ChampMasque* MskDateES = nullptr;
    QLineEdit* TxtAssiette = nullptr;
    QComboBox* CmbDT = nullptr;       // "Jours", "Heures"
    QLineEdit* TxtNbJT = nullptr;
    QLabel* LabES = nullptr;
    QLabel* LabDateES = nullptr;
    QLabel* LabAssiette = nullptr;
    QLabel* LabDT = nullptr;
    QLabel* LabNbJT = nullptr;

protected:
    ChampsLigneDac() = default;
    ~ChampsLigneDac() = default;

    // Creates the fields and their labels in `cadre`, empty, and lays them
    // out there as a grid of rows (label, field), with the keep box of each
    // field in a third column when `gardes` gives one (in the order of the
    // fields).
    QGridLayout* construireChamps(QWidget* cadre, const QList<QCheckBox*>& gardes = {});
    // The fields in the order of the grid.
    QList<QWidget*> champs() const;

    // The fields as the checks read them, for the line of that employee.
    SaisieLigneDac saisieChamps(const QString& numSalarie) const;

    // How the user answered the checks of a line.
    enum class Conclusion { Acceptee, Refusee, NonSansNumeroSS, NonSousLeSmig };
    // Asks the questions of the verdict in order (Yes/No, no icon), then
    // shows its refusal (exclamation) and puts the focus on its field.
    Conclusion conclure(const VerdictLigneDac& verdict);
    // The columns of the line that the entry writes (not its keys nor its
    // employee), from the values the checks read.
    static ValeursChamps valeursSaisies(const VerdictLigneDac& verdict);
};
