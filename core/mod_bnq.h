#pragma once

#include <QString>

#include "core/DialogueBanque.h"

// The modify-bank dialog. It writes into the bank it was last filled from,
// found again by the code it was filled with, whatever bank the list has
// moved to since; its code can be changed.
class mod_bnq : public DialogueBanque {
    Q_OBJECT
public:
    explicit mod_bnq(QWidget* parent = nullptr);

    static mod_bnq* ouvert();
    static mod_bnq* afficher(MDI_princ* principale);

    void remplir(const QString& code, const QString& abreviation, const QString& libelle);
    QString codeEdite() const { return codeOrigine_; }

private slots:
    void OKButton_Click();
    void CancelButton_Click();

private:
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QString codeOrigine_;
};
