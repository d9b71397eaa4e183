#pragma once

#include "core/ListeReference.h"

// The bank list: a grid on the shared record set of banks, from which the
// user opens the add and modify dialogs, deletes a bank and sorts the list.
class Frm_BNQ : public ListeReference {
    Q_OBJECT
public:
    explicit Frm_BNQ(QWidget* parent = nullptr);

    static Frm_BNQ* ouverte();
    static Frm_BNQ* afficher(MDI_princ* principale);

private slots:
    void ajouterBtn_Click() override;
    void Command1_Click() override;
    void suppBtn_Click() override;
    void DataGrid1_DblClick() override;
};
