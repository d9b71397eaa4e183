/*
 * A dialog that edits the current line of a lines window. It opens in consultation with the fields
 * locked. remplir copies the current row and its key into the dialog. The first press of
 * "Modifier" saves a copy of the shown values and unlocks them. The same button then stores them
 * after a confirmation and validation, while the other button either closes the dialog or restores
 * the copy.
 */
#include "dac/frm_modif_lndac.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Main1.h"
#include "dac/frmlndac.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"

namespace {
// A wage base as the field shows it: the amount written the regional way, or
// the text itself when it is not an amount.
QString texteAssiette(const QString& texte)
{
    // An amount is rewritten the regional way, so the copy that Annuler restores has the same form
    // as the text remplir shows.
    const std::optional<Monnaie> m = Monnaie::lire(texte);
    return m ? ParametresRegionaux::texteNombre(*m) : texte;
}
} // namespace

frm_modif_lndac::frm_modif_lndac(frmlndac& lignes, QWidget* parent)
    : QDialog(parent ? parent : &lignes), lignes_(lignes)
{
    setObjectName(QStringLiteral("frm_modif_lndac"));
    setWindowTitle(QStringLiteral("Modifier ligne déclaration"));
    construire();
    definirTailleTwips(this, 3200, 4080);
    CentrerForm(this);
    // The fields stay empty and locked until remplir is called.
    passerEnConsultation();
}

void frm_modif_lndac::construire()
{
    LabNom = creerEtiquette(QStringLiteral("LabNom"), QString(), this);
    LabPrenom = creerEtiquette(QStringLiteral("LabPrenom"), QString(), this);
    Lab_date_naiss = creerEtiquette(QStringLiteral("Lab_date_naiss"), QString(), this);
    // The birth-date label is created but never shown.
    Lab_date_naiss->hide();
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setLayout(construireChamps(Frame1));
    cmdok = creerBouton(QStringLiteral("cmdok"), QStringLiteral("Modifier"),
                        QStringLiteral("pour enregistrer les modifications apportées à cette ligne CI"), this);
    cmdanul = creerBouton(QStringLiteral("cmdanul"), QStringLiteral("Fermer"),
                          QStringLiteral("pour fermer cette fenêtre sans enregistrer les modifications apportées à la "
                                         "ligne DAS"),
                          this);
    // Escape does what this button does, as "Fermer" or as "Annuler" while a line is edited.
    declarerBoutonFermer(cmdanul);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LabNom);
    colonne->addWidget(LabPrenom);
    colonne->addWidget(Frame1);
    placerBoutonsEnBas(colonne, cmdok, cmdanul);
    for (QPushButton* b : {cmdok, cmdanul})
        b->setAutoDefault(false);

    connect(cmdok, &QPushButton::clicked, this, &frm_modif_lndac::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_modif_lndac::cmdanul_Click);
}

void frm_modif_lndac::remplir()
{
    const JeuEnregistrements& rs = *lignes_.lignes();
    // The row key is kept so that enregistrer can find this line again; a negative key makes the
    // save fail.
    ligne_ = rs.cleLigne();
    numSalarie_ = rs.texte(QStringLiteral("NumSalarie"));
    const QDate date = rs.date(QStringLiteral("date_es"));
    const std::optional<Monnaie> assiette = rs.monnaie(QStringLiteral("Assiette"));
    // "E" gives an entry and any other text, empty included, gives an exit. Likewise "J" gives
    // days and anything else gives hours. An invalid date or a missing amount shows as empty.
    afficherValeurs(rs.texte(QStringLiteral("type_es")) == QLatin1String("E") ? MouvementDac::Entree
                                                                              : MouvementDac::Sortie,
                    date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                    assiette ? ParametresRegionaux::texteNombre(*assiette) : QString(),
                    rs.texte(QStringLiteral("type_Nbjt")) == QLatin1String("J") ? UniteDureeDac::Jours
                                                                                : UniteDureeDac::Heures,
                    rs.texte(QStringLiteral("NbJt")));
    LabNom->setText(lignes_.LabNom->text());
    LabPrenom->setText(lignes_.LabPrenom->text());
}

void frm_modif_lndac::passerEnConsultation()
{
    edition_ = false;
    cmdok->setText(QStringLiteral("Modifier"));
    cmdanul->setText(QStringLiteral("Fermer"));
    Frame1->setEnabled(false);
}

void frm_modif_lndac::passerEnModification()
{
    sauvegarde_.assiette = texteAssiette(TxtAssiette->text());
    sauvegarde_.duree = TxtNbJT->text();
    // Any unit other than days is saved as hours, and any movement other than an entry as an exit,
    // matching the mapping in remplir.
    sauvegarde_.unite = unite() == UniteDureeDac::Jours ? UniteDureeDac::Jours : UniteDureeDac::Heures;
    sauvegarde_.date = MskDateES->texte();
    sauvegarde_.mouvement = mouvement() == MouvementDac::Entree ? MouvementDac::Entree : MouvementDac::Sortie;
    edition_ = true;
    cmdok->setText(QStringLiteral("Enregistrer"));
    cmdanul->setText(QStringLiteral("Annuler"));
    Frame1->setEnabled(true);
}

void frm_modif_lndac::cmdok_Click()
{
    if (edition_)
        enregistrer();
    else
        passerEnModification();
}

void frm_modif_lndac::enregistrer()
{
    // Answering "Non" locks the fields again but leaves the typed values on screen, unsaved.
    if (BoiteMessage(QStringLiteral("êtes vous de vouloir effectuer cette modification ?"), BoutonsOuiNon) != RepOui) {
        passerEnConsultation();
        return;
    }
    const VerdictLigneDac v = Valider_Saisie(saisieChamps(numSalarie_), lignes_.periode(), messagesPlafondModification());
    // A refused entry keeps the edit mode, so it can be corrected.
    if (conclure(v) != Conclusion::Acceptee)
        return;
    // The line the dialog shows, found again by its key: the window may
    // stand on another line since the last save.
    JeuEnregistrements& rs = *lignes_.lignes();
    // If the record set stands on another row, allerACle moves it back to the dialog's line. When
    // the key is invalid or no longer found, nothing is written.
    if (ligne_ < 0 || (rs.cleLigne() != ligne_ && !rs.allerACle(ligne_))) {
        BoiteMessage(QStringLiteral("Cette ligne n'existe plus, modification impossible !"), BoutonOK | IconeExclamation);
        return;
    }
    // The key columns stay as they are; a row the database refuses is left
    // as it was, in the edit mode.
    if (!ecrireLigne(rs, valeursSaisies(v)))
        return;
    // The lines window is told only after a successful write.
    lignes_.ligneModifiee();
    // The fields show the values as validated; the duration, for example, is shown as the number
    // Valider_Saisie returned.
    afficherValeurs(v.mouvement, v.date.toString(QStringLiteral("dd/MM/yyyy")),
                    ParametresRegionaux::texteNombre(v.assiette), v.unite, QString::number(v.duree));
    passerEnConsultation();
}

void frm_modif_lndac::cmdanul_Click()
{
    // In consultation the button closes the dialog. While a line is edited it restores the copy
    // made by passerEnModification.
    if (!edition_) {
        reject();
        return;
    }
    afficherValeurs(sauvegarde_.mouvement, sauvegarde_.date, sauvegarde_.assiette, sauvegarde_.unite,
                    sauvegarde_.duree);
    passerEnConsultation();
}
