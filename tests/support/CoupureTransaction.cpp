/*
 * Checks that a transaction killed partway through leaves the database as it was. A child process
 * runs the named routine on the program's database, signals halfway through its writes, and is
 * killed at that point. The parent then compares the content, the integrity and the journal with
 * their state before the run.
 */
#include "support/CoupureTransaction.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Chemins.h"
#include "platform/Connexion.h"
#include "support/ContenuBase.h"
#include "support/ProcessusEnfant.h"

namespace {
QByteArray empreinte(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}
} // namespace

bool ouvrirBaseEnfant(Connexion& cn)
{
    return cn.ouvrir(Chemins::base()) && cn.executer(QStringLiteral("PRAGMA cache_size = 4"));
}

std::function<void()> auMilieu(qsizetype total)
{
    // The count is shared by every copy of the returned function. With a total of 10, the signal
    // comes on the fifth write.
    auto ecrites = std::make_shared<qsizetype>(0);
    return [ecrites, total] {
        if (++*ecrites == total / 2)
            signalerPoint();
    };
}

void verifierCoupure(const QString& routine, const QStringList& arguments)
{
    const QString base = Chemins::base();
    const ContenuBase avant = contenuBase(base);
    ASSERT_FALSE(avant.isEmpty()) << "base illisible : " << base.toStdString();
    const QByteArray empreinteAvant = empreinte(base);
    {
        ProcessusEnfant enfant(routine, arguments);
        ASSERT_TRUE(enfant.attendrePoint()) << enfant.sortie().toStdString();
        // The transaction is under way: its journal exists and the database
        // file already holds some of its pages.
        EXPECT_TRUE(QFile::exists(base + QStringLiteral("-journal")));
        EXPECT_NE(empreinte(base), empreinteAvant);
        // Killed mid-transaction: when contenuBase reopens the file, the journal rolls back, so
        // the rows must match the earlier snapshot and the journal must be gone.
        enfant.tuer();
    }
    EXPECT_EQ(contenuBase(base), avant);
    EXPECT_EQ(integriteBase(base), QStringLiteral("ok"));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("-journal")));
}
