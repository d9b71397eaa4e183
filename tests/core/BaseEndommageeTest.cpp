/*
 * Checks that starting the application on a database file it cannot use stops the start with a
 * single critical message box and leaves the file alone. Each case in the table damages the
 * prepared "Data/das.db" through its callback and records the damaged bytes and permissions. It
 * then restarts the environment and checks the outcome, the box text and icon, the closed
 * connection, the unchanged bytes and permissions, and that no "-journal" file appears. A second
 * test holds the file through BaseTenueAilleurs, expects a "locked" message, then releases it and
 * expects a complete start.
 */
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "support/BaseTenue.h"
#include "support/Environnement.h"

// A database file that cannot serve: the start names it in one message and
// ends, writes nothing and leaves the file as it was.

namespace {

// A file that cannot be opened reads as an empty array, so an unreadable file and an empty one
// compare equal.
QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper only returns from the helper: the failure is recorded but the
// calling case carries on.
void ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

struct Cas {
    const char* nom;
    // Damages the database file at chemin (its sound bytes given).
    std::function<void(const QString& chemin, const QByteArray& saine)> abimer;
    const char* message;   // what the box says, %1 standing for the file's path
};

} // namespace

TEST(BaseEndommagee, LeDemarrageLeDitEtNeTouchePasAuFichier)
{
    // The three damage cases (half the sound bytes, the first 100 bytes, nothing at all) expect
    // the same "endommagée" message. A text file and a file of one repeated byte the size of the
    // sound file expect "n'est pas une base de données".
    const Cas cas[] = {
        {"lecture seule",
         [](const QString& c, const QByteArray&) {
             // Only read bits are left, so nobody may write; the owner's write bit is given back
             // at the end of each iteration.
             QFile::setPermissions(c, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
         },
         "La base de données %1 est en lecture seule : rien ne peut y être enregistré."},
        {"tronquée de moitié", [](const QString& c, const QByteArray& s) { ecrire(c, s.left(s.size() / 2)); },
         "La base de données %1 est endommagée (fichier tronqué ou abîmé)."},
        {"réduite à son en-tête", [](const QString& c, const QByteArray& s) { ecrire(c, s.left(100)); },
         "La base de données %1 est endommagée (fichier tronqué ou abîmé)."},
        {"vide", [](const QString& c, const QByteArray&) { ecrire(c, QByteArray()); },
         "La base de données %1 est endommagée (fichier tronqué ou abîmé)."},
        {"un texte", [](const QString& c, const QByteArray&) { ecrire(c, "Banques.txt\r\n001BNA\r\nEnd\r\n"); },
         "Le fichier %1 n'est pas une base de données."},
        {"des octets quelconques",
         [](const QString& c, const QByteArray& s) { ecrire(c, QByteArray(s.size(), '\x5a')); },
         "Le fichier %1 n'est pas une base de données."},
    };
    for (const Cas& c : cas) {
        // charger is switched off before the environment is built; redemarrer below is the start
        // whose outcome is checked.
        EnvironnementTest::Options options;
        options.charger = false;
        EnvironnementTest env(options);
        const QString base = env.chemin(QStringLiteral("Data/das.db"));
        // The bytes are read before damage and passed to the callback, so the truncating cases can
        // cut the sound file.
        c.abimer(base, lire(base));
        // These are the bytes and rights after damage; the start must leave exactly these.
        const QByteArray abimee = lire(base);
        const auto droits = QFile::permissions(base);

        EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete) << c.nom;
        // The count is asserted before derniere() is read, and on failure every box text is
        // printed joined by '|'.
        ASSERT_EQ(env.boites.boites().size(), 1) << c.nom << env.boites.textes().join('|').toStdString();
        EXPECT_EQ(env.boites.derniere().texte,
                  QString::fromUtf8(c.message).arg(base) + QStringLiteral("\nL'application va se fermer."))
            << c.nom;
        EXPECT_EQ(env.boites.derniere().style, IconeCritique) << c.nom;
        EXPECT_FALSE(env.principale()->cn.estOuverte()) << c.nom;
        EXPECT_EQ(lire(base), abimee) << c.nom;
        EXPECT_EQ(QFile::permissions(base), droits) << c.nom;
        // A journal file beside the database would mean the start began writing to it.
        EXPECT_FALSE(QFile::exists(base + QStringLiteral("-journal"))) << c.nom;
        // Without this, the read-only case would leave an unwritable file behind.
        QFile::setPermissions(base, droits | QFileDevice::WriteOwner);
    }
}

TEST(BaseEndommagee, UneBaseVerrouilleeParUnAutreProgramme)
{
    EnvironnementTest::Options options;
    options.charger = false;
    EnvironnementTest env(options);
    const QString base = env.chemin(QStringLiteral("Data/das.db"));
    const QByteArray avant = lire(base);

    BaseTenueAilleurs autre(base);
    // If the file cannot be held, the test stops and prints what the holder produced.
    ASSERT_TRUE(autre.tenue()) << autre.sortie().toStdString();
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete);
    ASSERT_EQ(env.boites.boites().size(), 1) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(env.boites.derniere().texte, QStringLiteral("La base de données ") + base
                                               + QStringLiteral(" est verrouillée par un autre programme.\n"
                                                                "L'application va se fermer."));
    autre.liberer();
    // Neither the refused start nor the release may change the file's bytes.
    EXPECT_EQ(lire(base), avant);

    // Once the other program let it go, the start goes through.
    env.boites.vider();
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString();
}
