#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
struct ErreurImport;

// "Importation de salariés": loads an employee file into the register, with
// its employer, and shows how many employees were added and ignored. Opened
// modally; greys no menu entry.
class FrmImpSal : public QDialog {
    Q_OBJECT
public:
    explicit FrmImpSal(QWidget* parent = nullptr);

    // The counts of the last import.
    int salariesAjoutes() const { return ajoutes_; }
    int salariesIgnores() const { return ignores_; }

private slots:
    void CmdImport_Click();
    void Command1_Click();

private:
    void finirImport();
    void echouer(const ErreurImport& erreur);
    void avancerProgression();

    QPushButton* CmdImport;
    QPushButton* Command1;
    QLabel* LabSalAdd;
    QLabel* LabSalIgn;
    QLabel* LabTot;
    QProgressBar* ProgressBar1;
    int ajoutes_ = 0;
    int ignores_ = 0;
    bool sablier_ = false;
};
