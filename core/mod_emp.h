#pragma once

#include <QString>

#include "core/DialogueEmployeur.h"

// The employer modification dialog. It is filled by the employer list and
// writes into the employer it was filled from, found again by its number
// when "Enregistrer" is pressed, whatever row the list has moved to since.
// The number and its key are shown, not typed: a changed number would leave
// the employer's declarations filed under the old one.
class mod_emp : public DialogueEmployeur {
    Q_OBJECT
public:
    explicit mod_emp(QWidget* parent = nullptr);

    static mod_emp* ouvert();
    static mod_emp* afficher(MDI_princ* principale);

    // Shows an employer's values; its number becomes the row to save into.
    void remplir(const QString& numEmp, const QString& raisSoc, const QString& adresse, const QString& tel,
                 const QString& mail);
    // The number of the employer being edited ("" when never filled).
    QString numeroEdite() const { return numeroOrigine_; }

private slots:
    void clemask_LostFocus();
    void OKButton_Click();
    void CancelButton_Click();

private:
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QString numeroOrigine_;
};
