#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class GrilleDonnees;
class MDI_princ;

// The bank list: a grid on the shared record set of banks, from which the
// user opens the add and modify dialogs, deletes a bank and sorts the list.
class Frm_BNQ : public QWidget {
    Q_OBJECT
public:
    explicit Frm_BNQ(QWidget* parent = nullptr);
    ~Frm_BNQ() override;

    static Frm_BNQ* ouverte();
    static Frm_BNQ* afficher(MDI_princ* principale);

    void activerBoutonsLigne(bool actifs);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private slots:
    void ajouterBtn_Click();
    void Command1_Click();
    void suppBtn_Click();
    void cmdclose_Click();
    void DataGrid1_DblClick();
    void DataGrid1_HeadClick(const QString& champ);

private:
    void charger();
    void decharger();

    GrilleDonnees* DataGrid1;
    QPushButton* ajouterBtn;
    QPushButton* Command1;
    QPushButton* suppBtn;
    QPushButton* cmdclose;
    QString requeteBase_;
    bool decharge_ = false;
};
