#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

#include "core/MDI_princ.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"

// The bytes of a file; empty when it cannot be read.
QByteArray lireOctets(const QString& chemin);

// A complete installation in a temporary root folder: the database with its
// fourteen tables, the reference tables seeded from small files (wilayas 01,
// 02, 16; communes 0101, 0102, 1601, 1602; banks 001 and 007), and the main
// window loaded on it offscreen. Message boxes and file dialogs are scripted
// for the whole life of the environment: read them through boites and
// dialogues. The root folder is the working folder meanwhile, as in the
// program.
//
//   EnvironnementTest env;                 // loaded, running state
//   env.principale()->entree("wsal")->trigger();
//   auto* w = env.fenetre<QWidget>("frmsalarie");
class EnvironnementTest {
public:
    // With options.charger false, only the folder and the database are made:
    // the test runs the load itself.
    struct Options {
        bool charger = true;
        bool baseComplete = true;   // false: only the five delivered tables
        bool fichiersReference = true;
    };
    EnvironnementTest();
    explicit EnvironnementTest(const Options& options);
    ~EnvironnementTest();

    QString racine() const;
    QString chemin(const QString& relatif) const;   // inside the root folder
    MDI_princ* principale() const { return principale_.get(); }
    // Creates a new main window and runs its load (as a new start would).
    // Its end (MDI_princ::terminer) closes it without leaving the test:
    // principale()->estTerminee() tells whether the program ended.
    MDI_princ::FinChargement redemarrer();

    // Direct database access for preparing and checking rows.
    bool executer(const QString& sql, const QVariantList& valeurs = {});
    QVariant valeur(const QString& sql, const QVariantList& valeurs = {});
    // Every row of a query, each as a list of trimmed texts ("" for Null).
    QList<QStringList> lignes(const QString& sql, const QVariantList& valeurs = {});

    // Re-reads the shared record sets, as after rows were inserted directly.
    void relireJeux();

    // Writes a text file (Windows-1252, CR LF after each line) in the root folder.
    QString ecrireFichier(const QString& relatif, const QStringList& lignesFichier);
    // Writes these bytes as a file of the root folder (a file that is not
    // Windows-1252 text, for instance).
    QString ecrireOctets(const QString& relatif, const QByteArray& octets);

    // A window by object name among the top-level widgets and the child
    // windows of the main window; nullptr when none is shown.
    QWidget* trouverFenetre(const QString& nom) const;
    template <class T> T* fenetre(const QString& nom) const { return qobject_cast<T*>(trouverFenetre(nom)); }
    // Lets queued events run (deferred deletes, posted calls).
    static void traiterEvenements();

    ScriptBoites boites;
    ScriptDialogues dialogues;

private:
    void preparer(const Options& options);
    QTemporaryDir dossier_;
    QByteArray ancienneRacine_;
    bool avaitRacine_ = false;
    QString dossierDeDepart_;   // the working folder before, given back at the end
    std::unique_ptr<MDI_princ> principale_;
    std::unique_ptr<Connexion> cnTest_;
};
