#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class ChampMasque;

// The key generator: computes the key of a social-security number and of a
// postal account number, and says whether a 20-digit RIP or RIB has a valid
// key. A top-level tool window of its own; it reads and writes nothing in the
// database.
class FrmGenCle : public QWidget {
    Q_OBJECT
public:
    explicit FrmGenCle(QWidget* parent = nullptr);

    // The window shown by the menu: the one already open, brought to the
    // front, or a new one.
    static FrmGenCle* afficher(QWidget* parent = nullptr);

private slots:
    void CmdGen_Click();
    void CmdInit_Click();
    void CmdClose_Click();

private:
    QLineEdit* TxtSS;
    QLabel* LabSS;
    QLineEdit* TxtCCP;
    QLabel* LabCCP;
    ChampMasque* wCptRIPRIB;
    QLabel* labRipRIB;
    QPushButton* CmdGen;
    QPushButton* CmdInit;
    QPushButton* CmdClose;
};

// A verdict written as the regional settings write a Boolean ("Vrai"/"Faux"
// under French settings, "True"/"False" otherwise).
QString texteBooleen(bool valeur);
