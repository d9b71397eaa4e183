#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class Connexion;

// A write of one transaction killed in its middle: the test program's child
// routine (ROUTINE_ENFANT) opens the root folder's database as the program
// does and starts the write; half way through it stops at its point
// (signalerPoint), where the parent kills it with SIGKILL. The journal must
// then undo, at the next opening, what the killed program had already
// written to the database file.
//
//   ROUTINE_ENFANT(importInterrompu)
//   {
//       Connexion cn(QStringLiteral("enfant"));
//       if (!ouvrirBaseEnfant(cn))
//           return 2;
//       importer(cn, ..., auMilieu(nombreDeLignes));
//       return 0;
//   }
//
//   verifierCoupure(QStringLiteral("importInterrompu"), {cheminFichier});

// In the child: opens the root folder's database with a page cache of a few
// pages, so that the pages the transaction changes go to the database file
// long before its commit. False when it cannot be opened.
bool ouvrirBaseEnfant(Connexion& cn);

// In the child: a call to make after each row written, which stops at the
// point once half of the total rows are written.
std::function<void()> auMilieu(qsizetype total);

// In the parent: runs the routine in a child, kills it at its point, and
// checks that the root folder's database then holds exactly the rows it held
// before, is sound, and has no journal left. While the child waits at its
// point, the transaction's journal exists and the database file has changed.
void verifierCoupure(const QString& routine, const QStringList& arguments = {});
