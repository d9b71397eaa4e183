#pragma once

#include <QHash>
#include "validation/FenetreVerification.h"

class QLineEdit;

// "Validation Déclaration Annuelle des Salaires (D.A.S)": chooses a DAS file,
// runs its check (verifierFichierDas) and shows what the run found; prints the
// two finding lists; its third tab confronts the DAS total with typed DAC
// amounts.
class FrmDasValide : public FenetreVerification {
    Q_OBJECT
public:
    explicit FrmDasValide(QWidget* parent = nullptr);

public slots:
    void CmdExtFichier_Click() override;
    void CmdVerifier_Click();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    QString titreImpression(bool rejets) const override;

private:
    QWidget* creerOngletDac();
    void ViderDac();
    void Txt_LostFocus(QLineEdit* boite);

    QHash<QString, QLineEdit*> boitesDac_;
    bool dansSortie_ = false;
};
