#pragma once

#include "core/DialogueBanque.h"

// The add-bank dialog: checks the typed bank and appends it to the shared
// record set of banks. Shown without waiting as a child of the main window.
class add_bnq : public DialogueBanque {
    Q_OBJECT
public:
    explicit add_bnq(QWidget* parent = nullptr);

    static add_bnq* ouvert();
    static add_bnq* afficher(MDI_princ* principale);

    void vider();

private slots:
    void CodeBnq_LostFocus();
    void Command1_Click();
    void Command2_Click();

private:
    QPushButton* Command1;
    QPushButton* Command2;
};
