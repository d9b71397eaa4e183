#pragma once

#include <QDialog>

class QPushButton;

// "Importation table Nationalité": fills the empty nationality table from
// "Country.txt" in the reference-file folder. Opened modally; greys no menu
// entry.
class FrmImpNat : public QDialog {
    Q_OBJECT
public:
    explicit FrmImpNat(QWidget* parent = nullptr);

private slots:
    void CmdImport_Click();
    void Command1_Click();

private:
    QPushButton* CmdImport;
    QPushButton* Command1;
};
