#pragma once

#include "core/DialogueEmployeur.h"

// The new-employer dialog: checks the typed employer in a fixed order,
// stopping at the first refusal, and appends it to the shared record set of
// employers. Shown without waiting as a child of the main window.
class add_emp : public DialogueEmployeur {
    Q_OBJECT
public:
    explicit add_emp(QWidget* parent = nullptr);

    static add_emp* ouvert();
    // The open dialog brought to the front, or a new one shown and centred.
    static add_emp* afficher(MDI_princ* principale);

    // Puts every field back to its empty value.
    void vider();

private slots:
    void num_empmask_LostFocus();
    void clemask_LostFocus();
    void Command1_Click();
    void Command2_Click();

private:
    QPushButton* Command1;
    QPushButton* Command2;
};
