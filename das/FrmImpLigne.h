#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
struct ErreurImport;

// "Importation données DAS": imports a DAS file of the older formats
// (das/ImportDas) with its employer, campaign, header, employees and lines.
// Opened modally; greys no menu entry. A successful import closes it with
// accept(), after which the caller shows the employer list so that the
// clerk completes the employer; a refused or failed one leaves it open.
class FrmImpLigne : public QDialog {
    Q_OBJECT
public:
    explicit FrmImpLigne(QWidget* parent = nullptr);

private slots:
    void CmdImport_Click();
    void Command1_Click();

private:
    void echouer(const QString& message, const QString& titre = QString());
    void finirImport();
    void avancerProgression();

    QLabel* Label2;
    QPushButton* CmdImport;
    QPushButton* Command1;
    QProgressBar* ProgressBar1;
    bool sablier_ = false;
};
