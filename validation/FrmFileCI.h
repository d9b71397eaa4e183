#pragma once

#include "validation/FenetreVerification.h"

// "Validation Fichier Liste Nominative "Chômage Intempèries"": chooses a CI
// file (either format), runs its check (verifierFichierCi) and shows what the
// run found, the header with its charges and account, the totals against the
// header in red where they differ; prints the two finding lists.
class FrmFileCI : public FenetreVerification {
    Q_OBJECT
public:
    explicit FrmFileCI(QWidget* parent = nullptr);

public slots:
    void CmdExtFichier_Click() override;

protected:
    QString titreImpression(bool rejets) const override;
};
