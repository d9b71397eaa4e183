#pragma once

#include <QHash>
#include <QWidget>

#include "validation/VerificationFichier.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QTabWidget;

// "Validation Déclaration Annuelle des Salaires (D.A.S)": chooses a DAS file,
// runs its check (verifierFichierDas) and shows what the run found; prints the
// two finding lists; its third tab confronts the DAS total with typed DAC
// amounts.
class FrmDasValide : public QWidget {
    Q_OBJECT
public:
    explicit FrmDasValide(QWidget* parent = nullptr);

    // The result of the last run, as shown.
    const ResultatVerification& dernierResultat() const { return dernier_; }

public slots:
    void CmdExtFichier_Click();
    void cmdexit_Click();
    void CmdImprimer_Click();
    void CmdImprimerOK_Click();
    void CmdVerifier_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct Vues {
        QListView* messages;
        QListView* lignes;
        QListView* numerosSS;
        QListView* nomsPrenoms;
        QListView* textesCourts;
    };
    QLabel* etiquette(const QString& nom, const QString& texte = QString());
    QListView* liste(const QString& nom);
    QWidget* creerOngletListes(const QString& suffixe, Vues* vues, QPushButton* bouton);
    QWidget* creerOngletDac();
    void afficherListes(const Vues& vues, const ListesConstats& listes);
    void appliquer(const ResultatVerification& r);
    void montrer(QLabel* label, const QString& texte);
    void ViderDac();
    void Txt_LostFocus(QLineEdit* boite);
    void imprimer(bool rejets);

    QHash<QString, QLabel*> etiquettes_;
    QHash<QString, QLineEdit*> boitesDac_;
    QTabWidget* SSTab1;
    Vues rejets_{};
    Vues sansIncidence_{};
    ResultatVerification dernier_;
    bool dansSortie_ = false;
};
