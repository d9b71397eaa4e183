#pragma once

#include <QString>

class Connexion;

// A full disk for every database this process opens while it lives, the
// program's own connection included: a database cannot grow past the pages
// it holds when it is opened (a new one past its first page), so that a
// write that needs one more page is refused as on a full disk (SQLITE_FULL).
// For the connections a test cannot reach, those the start opens.
//
//   {
//       BasesPleines plein;
//       EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete);
//   }
class BasesPleines {
public:
    BasesPleines();
    ~BasesPleines();
    BasesPleines(const BasesPleines&) = delete;
    BasesPleines& operator=(const BasesPleines&) = delete;
};

// The database of a connection already open, full in the same way from now
// on, so that the first row then stored or rewritten in the table is
// refused, whatever room the table's own pages have left: every such row
// takes one more page (a trigger stores a page's worth of bytes beside it),
// and the database gives back its free pages (VACUUM), then cannot grow past
// the pages it holds.
bool pleineDesLaPremiereLigne(Connexion& cn, const QString& table);
