#pragma once

#include <QDialog>
#include <QString>

#include "dac/ChampsLigneDac.h"

class QGroupBox;
class QLabel;
class QPushButton;
class frmlndac;

// The DAC line modification dialog ("Modifier ligne déclaration"): shows the
// line selected in the lines window that opened it and corrects its
// movement, date, wage base and worked duration; the employee of a line is
// not changed here. It opens in a view mode with its fields locked;
// "Modifier" unlocks them, "Enregistrer" asks for confirmation, checks the
// line with Valider_Saisie and writes it, and the dialog stays open on it in
// the view mode. Every save writes the line the dialog was filled from,
// found again by its key, whatever line the window stands on by then.
//
//   frm_modif_lndac d(lignes);   // as "Modifier" of the lines window does
//   d.remplir();
//   d.exec();
class frm_modif_lndac : public QDialog, public ChampsLigneDac {
    Q_OBJECT
public:
    explicit frm_modif_lndac(frmlndac& lignes, QWidget* parent = nullptr);

    // Fills the fields from the current line of the lines window, and the
    // employee labels from the window's own.
    void remplir();
    // Whether the fields are unlocked for a change.
    bool enModification() const { return edition_; }

    // --- Controls (and those of ChampsLigneDac) ----------------------------------------
    QLabel* LabNom;
    QLabel* LabPrenom;
    QLabel* Lab_date_naiss;   // not used
    QGroupBox* Frame1;
    QPushButton* cmdok;
    QPushButton* cmdanul;

public slots:
    void cmdok_Click();
    void cmdanul_Click();

private:
    void construire();
    void passerEnConsultation();
    void passerEnModification();
    void enregistrer();

    // The values the fields held when the change began, which "Annuler"
    // puts back.
    struct Sauvegarde {
        QString assiette;
        QString duree;
        UniteDureeDac unite = UniteDureeDac::Jours;
        QString date;
        MouvementDac mouvement = MouvementDac::Entree;
    };

    frmlndac& lignes_;
    qint64 ligne_ = -1;        // the line's key in its table
    QString numSalarie_;       // its employee, whom the checks read
    bool edition_ = false;
    Sauvegarde sauvegarde_;
};
