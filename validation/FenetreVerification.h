#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "validation/VerificationFichier.h"

class QGridLayout;
class QLabel;
class QListView;
class QPushButton;
class QTabWidget;

// What the file-check windows share: the file frame with "Extraire Fichier",
// the header labels' grid, the totals frame with its message and comparison
// labels, the frame that explains the tabs, the tab control with the two
// finding lists and their print buttons, and "Fermer". A window runs its check
// through verifier() and shows the result; the run itself never touches a
// widget.
class FenetreVerification : public QWidget {
    Q_OBJECT
public:
    // The result of the last run, as shown.
    const ResultatVerification& dernierResultat() const { return dernier_; }

public slots:
    virtual void CmdExtFichier_Click() = 0;
    void cmdexit_Click();
    void CmdImprimer_Click();
    void CmdImprimerOK_Click();

protected:
    struct Description {
        QString nom;                    // the window's object name
        QString titre;                  // its caption
        QString entreeMenu;             // the menu entry enabled again when it closes
        QString etiquetteMessage;       // "LabDAS", ...
        QString etiquetteComparaison;   // "LabDAS2", ...
        QString legendeTotal;           // caption of the amount total
        QString legendeNombre;          // caption of the number of lines
        QStringList aide;               // the texts that explain the tabs, one a tab
        QString ongletRejets;           // caption of the rejections' tab
    };
    FenetreVerification(const Description& description, QWidget* parent);

    // A label with its object name, known to the results' labels by that name.
    QLabel* etiquette(const QString& nom, const QString& texte = QString());
    QLabel* etiquetteNommee(const QString& nom) const { return etiquettes_.value(nom); }
    // Adds a caption label and its value label at a place of the header grid.
    void ajouterEntete(int rang, int colonne, const QString& nomLegende, const QString& legende, const QString& nomValeur);
    QGridLayout* grilleEntete() const { return entete_; }
    // Adds a tab of the window's own after the two finding lists' tabs; its
    // controls come before "Fermer" in the Tab order, as on the screen.
    void ajouterOnglet(QWidget* onglet, const QString& legende);
    // Shows a text in a label; a carriage return shows as a line break.
    static void montrer(QLabel* label, const QString& texte);

    // One run: empties the lists, asks for the file, runs the check on it
    // (an empty path when nothing was chosen), shows the result and its boxes.
    void verifier(const std::function<ResultatVerification(const QString& chemin)>& verification);
    // The title line of a printed list.
    virtual QString titreImpression(bool rejets) const = 0;

    void closeEvent(QCloseEvent* e) override;

private:
    struct Vues {
        QListView* messages;
        QListView* lignes;
        QListView* numerosSS;
        QListView* nomsPrenoms;
        QListView* textesCourts;
    };
    QListView* liste(const QString& nom);
    QWidget* creerOngletListes(const QString& suffixe, Vues* vues, QPushButton* bouton);
    void afficherListes(const Vues& vues, const ListesConstats& listes);
    void appliquer(const ResultatVerification& r);
    void imprimer(bool rejets);

    QString entreeMenu_;
    QHash<QString, QLabel*> etiquettes_;
    QGridLayout* entete_;
    QTabWidget* SSTab1;
    QPushButton* cmdexit_;
    Vues rejets_{};
    Vues sansIncidence_{};
    ResultatVerification dernier_;
};
