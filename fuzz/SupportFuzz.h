#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

class Connexion;

// One harness: runs the code under test on one input and aborts (echecFuzz)
// when it breaks a promise. A harness file says
//
//   HARNAIS_FUZZ(verification_das)
//   {
//       const FichierFuzz fichier(donnees, taille);
//       ...
//   }
//
// In its fuzzing program (fuzz_<name>) that is the libFuzzer entry point; in
// the test program that runs the regression fixtures of tests/fuzz/ it
// registers the harness under its name.
using Harnais = void (*)(const uint8_t* donnees, size_t taille);
#ifdef TREVAQUIN_FUZZ_TESTS
struct EnregistrementHarnais {
    EnregistrementHarnais(const char* nom, Harnais harnais);
};
#define HARNAIS_FUZZ(nom)                                                                                          \
    static void harnais_##nom(const uint8_t* donnees, size_t taille);                                              \
    static const EnregistrementHarnais enregistrement_##nom(#nom, harnais_##nom);                                  \
    static void harnais_##nom(const uint8_t* donnees, size_t taille)
#else
#define HARNAIS_FUZZ(nom)                                                                                          \
    static void harnais_##nom(const uint8_t* donnees, size_t taille);                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)                                   \
    {                                                                                                              \
        harnais_##nom(donnees, taille);                                                                            \
        return 0;                                                                                                  \
    }                                                                                                              \
    static void harnais_##nom(const uint8_t* donnees, size_t taille)
#endif
// The harnesses registered in the test program, by name.
const QMap<QString, Harnais>& harnaisEnregistres();

// What the harnesses share. An input is a file as a user might choose it:
// its first line (up to the first LF) is the file's bare name, the rest is
// the file's bytes. The name matters to the declaration checks, which compare
// it with the header; the other readers ignore it or choose by it.

// The file of one input, written in the harness's temporary folder (TMPDIR)
// for the time of one run and removed after it.
class FichierFuzz {
public:
    FichierFuzz(const uint8_t* donnees, size_t taille);
    ~FichierFuzz();
    FichierFuzz(const FichierFuzz&) = delete;
    FichierFuzz& operator=(const FichierFuzz&) = delete;

    const QString& nom() const { return nom_; }
    const QByteArray& contenu() const { return contenu_; }
    // Empty when the file could not be written (the input is then skipped).
    const QString& chemin() const { return chemin_; }

private:
    QString nom_;
    QByteArray contenu_;
    QString chemin_;
};

// The in-memory database with every table of the system, made at the first
// call and kept for the whole run: a harness empties what it wrote.
Connexion& baseFuzz();
// Deletes every row of the tables; the run stops on a failure.
void viderTables(Connexion& cn, const QStringList& tables);
qint64 compterLignes(Connexion& cn, const QString& table);

// Whether bytes are a text file in Windows-1252, as the imports must find
// them before they store one and the file checks before they give a verdict:
// no UTF-8 or UTF-16 byte-order mark at its start, no control character but
// TAB and the line ends (a Ctrl-Z as the last byte apart), none of the five
// bytes Windows-1252 leaves undefined, and a first line beyond ASCII that is
// not UTF-8. Judged on its own, apart from the program's line reader.
bool estTexteWindows1252(const QByteArray& octets);
// The bytes of a reference file that its loader reads: up to the end of its
// first line that begins with "End", or all of them.
QByteArray jusquALigneFin(const QByteArray& octets);

// A broken promise of the code under test: says which and aborts, which
// libFuzzer records as a crash with its input.
[[noreturn]] void echecFuzz(const char* promesse);
