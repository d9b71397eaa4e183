#pragma once

#include "validation/FenetreVerification.h"

// "Validation Déclaration Nominative": chooses a DAC NOMINATIVE file, runs its
// check (verifierFichierDac), shows what the run found and prints the two
// finding lists.
class FrmDacValide : public FenetreVerification {
    Q_OBJECT
public:
    explicit FrmDacValide(QWidget* parent = nullptr);

public slots:
    void CmdExtFichier_Click() override;

protected:
    QString titreImpression(bool rejets) const override;
};
