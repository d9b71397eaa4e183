#pragma once

#include <QString>
#include <memory>

#include "platform/Connexion.h"

class ProcessusEnfant;

// Another holder of a database file, in the test's own process: while it
// holds the file, with an exclusive write transaction as another program
// writing to it would, every statement of any other connection finds the
// file locked, reads included.
//
//   BaseTenue autre(Chemins::base());
//   ASSERT_TRUE(autre.tenue());
//   ... a save is refused ...
//   autre.liberer();
class BaseTenue {
public:
    explicit BaseTenue(const QString& chemin);
    ~BaseTenue() { liberer(); }
    BaseTenue(const BaseTenue&) = delete;
    BaseTenue& operator=(const BaseTenue&) = delete;

    bool tenue() const { return tenue_; }
    // Ends the transaction: the file is free again.
    void liberer();

private:
    Connexion cn_{QStringLiteral("base_tenue")};
    bool tenue_ = false;
};

// The same hold by another program of the machine: a child process
// (ProcessusEnfant) opens the file and holds it with an exclusive write
// transaction until liberer(), or until the holder goes.
//
//   BaseTenueAilleurs autre(Chemins::base());
//   ASSERT_TRUE(autre.tenue()) << autre.sortie().toStdString();
class BaseTenueAilleurs {
public:
    explicit BaseTenueAilleurs(const QString& chemin);
    ~BaseTenueAilleurs();
    BaseTenueAilleurs(const BaseTenueAilleurs&) = delete;
    BaseTenueAilleurs& operator=(const BaseTenueAilleurs&) = delete;

    bool tenue() const { return tenue_; }
    // What the child wrote (why it could not hold the file).
    QString sortie() const;
    // The child ends its transaction and ends: the file is free again.
    void liberer();

private:
    std::unique_ptr<ProcessusEnfant> enfant_;
    bool tenue_ = false;
};
