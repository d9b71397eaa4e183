#pragma once

#include "core/ListeReference.h"

// The employer list: a grid on the shared record set of employers, from which
// the user opens the new-employer and modification dialogs, deletes an
// employer and sorts the list.
class Frm_imp : public ListeReference {
    Q_OBJECT
public:
    explicit Frm_imp(QWidget* parent = nullptr);

    // The open list, or nullptr.
    static Frm_imp* ouverte();
    // The list as the menu shows it: the open one brought to the front, or a
    // new one loaded, shown as a child of the main window and centred.
    static Frm_imp* afficher(MDI_princ* principale);

private slots:
    void ajouterBtn_Click() override;
    void Command1_Click() override;
    void suppBtn_Click() override;
    void DataGrid1_DblClick() override;

private:
    // Copies the current employer into the modification dialog.
    void remplirModification();
};
