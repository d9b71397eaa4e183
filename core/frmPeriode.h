#pragma once

#include "core/TableReference.h"

// The period window: lists the declaration periods and creates them a whole
// quarter at a time (its three months and the quarter).
class frmPeriode : public TableReference {
    Q_OBJECT
public:
    explicit frmPeriode(QWidget* parent = nullptr);

    static frmPeriode* ouverte();
    static frmPeriode* afficher(MDI_princ* principale);

private slots:
    void cmb_add_Click() override;

private:
    QComboBox* CmbMois;
};
