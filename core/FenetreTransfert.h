#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/FenetreReference.h"
#include "core/TransfertLignes.h"

class GrilleDonnees;
class JeuEnregistrements;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// What a line-transfer window shows and says, and which declaration it
// copies.
struct DescriptionTransfert {
    QString nom;                      // the window's object name
    QString titre;
    // The menu entries greyed while the window is open.
    QStringList entrees;
    const DescriptionDeclaration* declaration = nullptr;
    NumeroTransfert numero = NumeroTransfert::Principale;
    // The campaigns or periods offered, and how a chosen one is stored in the
    // declaration's key column.
    JeuEnregistrements* MDI_princ::*periodes = nullptr;
    QString champPeriode;
    QVariant (*valeurPeriode)(const QString& texte) = nullptr;
    // Names of the source and destination lists.
    QString listeSource;
    QString listeDestination;
    // Captions.
    QString cadreChoix;
    QString libellePeriode;
    QString legendeAfficher;
    QString cadreLignes;
    // Refusals of "Transférer", in the order the checks run.
    QString aucuneDestination;      // information
    QString memePeriode;
    QString enteteAbsente;
    QString principaleAbsente;      // followed by the destination and ",   non principale !!"
    QString lignesExistantes;       // titled titreControle
    QString titreControle;
    // Principale: the employees with lines in several source declarations
    // follow, one a line. Conserve: %1 is the list of the missing numbers.
    QString refusSalariesEnDouble;
    QString refusNumerosManquants;
};

// The line-transfer window of a declaration (DAS between campaigns, DAC
// between periods), a child of the main window: the clerk chooses an
// employer and a source campaign or period, shows its lines, chooses the
// destination and transfers (core/TransfertLignes, one transaction). A
// successful transfer asks for the program to be started again and ends it
// (MDI_princ::terminer). The grid shows a record set of the window's own.
//
// States: choosing (Command1 "Fermer"; CmdAfficher once both lists have a
// choice); lines shown (Command1 "Annuler"; the destination list and
// "Transférer" enabled, the source lists locked); nothing to transfer
// (Command1 "Annuler", the source lists usable). "Annuler" goes back to
// choosing with an empty grid.
class FenetreTransfert : public FenetreReference {
    Q_OBJECT
public:
    ~FenetreTransfert() override;

    // The opening by the menu: fills the source list and, when there is an
    // employer, the employer list; without any employer says so and leaves
    // the employer list empty. False in that case.
    bool preparer();

    QComboBox* cmbemp;
    QComboBox* source;
    QComboBox* destination;
    QPushButton* CmdAfficher;
    QPushButton* cmdTransf;
    QPushButton* Command1;
    GrilleDonnees* DataGrid2;

    // The window's own record set of the lines shown.
    JeuEnregistrements* lignes() const { return lignes_; }
    // Whether the window keeps this menu entry greyed while it is open.
    bool griseEntree(const QString& entree) const { return description_.entrees.contains(entree); }

public slots:
    void CmdAfficher_Click();
    void cmdTransf_Click();
    void Command1_Click();

protected:
    explicit FenetreTransfert(const DescriptionTransfert& description, QWidget* parent = nullptr);
    void decharger() override;

private:
    void construire();
    void charger();
    void ActiverAfficher();
    void remplirPeriodes(QComboBox* liste);
    void afficherEtat(bool lignesMontrees);
    void refuser(const ResultatTransfert& r, const QString& destinationChoisie);

    DescriptionTransfert description_;
    JeuEnregistrements* lignes_;
};

// Whether a line-transfer window open in the main window, other than the one
// being unloaded, keeps the entry greyed. A transfer window's load greys the
// entries it names; its unload sets each by this one rule, so that it leaves
// greyed an entry another open window still holds.
bool entreeTransfertGrisee(const MDI_princ* principale, const QString& entree,
                           const FenetreTransfert* sortante = nullptr);
