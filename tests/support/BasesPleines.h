#pragma once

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
