#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;
class GrilleDonnees;
class MDI_princ;

// The employer list: a grid on the shared record set of employers, from which
// the user opens the new-employer and modification dialogs, deletes an
// employer and sorts the list.
class Frm_imp : public QWidget {
    Q_OBJECT
public:
    explicit Frm_imp(QWidget* parent = nullptr);
    ~Frm_imp() override;

    // The open list, or nullptr.
    static Frm_imp* ouverte();
    // The list as the menu shows it: the open one brought to the front, or a
    // new one loaded, shown as a child of the main window and centred.
    static Frm_imp* afficher(MDI_princ* principale);

    // Enables or disables "Modifier" and "Supprimer" together.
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
    // Copies the current employer into the modification dialog.
    void remplirModification();

    GrilleDonnees* DataGrid1;
    QPushButton* ajouterBtn;
    QPushButton* Command1;
    QPushButton* suppBtn;
    QPushButton* cmdclose;
    QString requeteBase_;
    bool decharge_ = false;
};
