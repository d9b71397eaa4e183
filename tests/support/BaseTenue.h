#pragma once

#include <QString>

#include "platform/Connexion.h"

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
