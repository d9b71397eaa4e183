#pragma once

#include "core/TableReference.h"

// The campaign window: lists the campaign years and adds a new one. Adding
// the first campaign makes "Traitement des DAS" available once an employer
// exists.
class frmannee : public TableReference {
    Q_OBJECT
public:
    explicit frmannee(QWidget* parent = nullptr);

    static frmannee* ouverte();
    static frmannee* afficher(MDI_princ* principale);

private slots:
    void cmb_add_Click() override;
};
