/*
 * Support for the fuzz harnesses. Each harness registers itself by name in one map, and
 * harnaisEnregistres() reads it back. FichierFuzz turns a raw input into a named file inside a
 * temporary folder that lasts for the whole run. baseFuzz shares one in-memory database holding
 * the full schema, and the table and text helpers check what a harness produced. Every broken
 * promise goes through echecFuzz, which aborts.
 */
#include "fuzz/SupportFuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "core/Schema.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"
#include "platform/ParametresRegionaux.h"

namespace {
QMap<QString, Harnais>& registre()
{
    // The map is built on first call, so registrations run from static constructors in other files
    // find it ready whatever their order.
    static QMap<QString, Harnais> harnais;
    return harnais;
}

// The application object the database driver needs, the regional settings of
// a decimal point, and the folder of the input files; made once.
const QString& dossierFuzz()
{
    // Qt requires argc and argv to stay valid while the application object lives, hence static
    // storage.
    static int argc = 1;
    static char nomProgramme[] = "fuzz";
    static char* argv[] = {nomProgramme, nullptr};
    static QCoreApplication* application =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    static QTemporaryDir* dossier = [] {
        ParametresRegionaux::definirLocale(QLocale::c());
        return new QTemporaryDir(QDir::temp().filePath(QStringLiteral("trevaquin-fuzz-XXXXXX")));
    }();
    static const QString chemin = dossier->path();
    (void)application;
    return chemin;
}

// A bare file name out of any bytes: no separator, no NUL, no "." or "..",
// at most 120 characters.
QString nomFichier(const QByteArray& octets)
{
    QString nom = decoderWindows1252(octets.left(120));
    // A first line ending in CRLF would otherwise leave the CR in the name.
    if (nom.endsWith(QLatin1Char('\r')))
        nom.chop(1);
    nom.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
    // Example: "a/b\r" gives "a_b", while an empty first line gives "_".
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        nom = QStringLiteral("_");
    return nom;
}
} // namespace

#ifdef TREVAQUIN_FUZZ_TESTS
EnregistrementHarnais::EnregistrementHarnais(const char* nom, Harnais harnais)
{
    registre().insert(QString::fromLatin1(nom), harnais);
}
#endif

const QMap<QString, Harnais>& harnaisEnregistres() { return registre(); }

FichierFuzz::FichierFuzz(const uint8_t* donnees, size_t taille)
{
    const QByteArray entree = QByteArray::fromRawData(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const qsizetype fin = entree.indexOf('\n');
    // The bytes before the first '\n' name the file and the rest is its content: "x.txt\nabc"
    // writes "abc" to x.txt. An input with no '\n' gives a name and empty content.
    nom_ = nomFichier(fin < 0 ? entree : entree.left(fin));
    contenu_ = fin < 0 ? QByteArray() : entree.mid(fin + 1);
    QFile f(QDir(dossierFuzz()).filePath(nom_));
    // chemin_ is set only when every byte was written; otherwise any partial file is removed and
    // chemin_ stays empty.
    if (f.open(QIODevice::WriteOnly) && f.write(contenu_) == contenu_.size()) {
        f.close();
        chemin_ = f.fileName();
    } else {
        f.remove();
    }
}

FichierFuzz::~FichierFuzz()
{
    if (!chemin_.isEmpty())
        QFile::remove(chemin_);
}

Connexion& baseFuzz()
{
    // The application object must exist before the driver opens a connection.
    dossierFuzz();
    static Connexion* cn = [] {
        auto* c = new Connexion(QStringLiteral("fuzz"));
        if (!c->ouvrirOuCreer(QStringLiteral(":memory:")) || !Schema::creerBaseComplete(*c))
            echecFuzz("base en mémoire non créée");
        return c;
    }();
    return *cn;
}

void viderTables(Connexion& cn, const QStringList& tables)
{
    // The names come from the harnesses' own lists, never from an input.
    for (const QString& t : tables)
        if (!cn.executer(QStringLiteral("DELETE FROM ") + t))
            echecFuzz("table non vidée");
}

qint64 compterLignes(Connexion& cn, const QString& table)
{
    bool ok = false;
    const qint64 n = cn.valeur(QStringLiteral("SELECT count(*) FROM ") + table, {}, &ok).toLongLong();
    if (!ok)
        echecFuzz("table illisible");
    return n;
}

bool estTexteWindows1252(const QByteArray& fichier)
{
    if (fichier.startsWith("\xEF\xBB\xBF") || fichier.startsWith("\xFF\xFE") || fichier.startsWith("\xFE\xFF"))
        return false;
    // Pure ASCII counts as Windows-1252. Otherwise only the line holding the first non-ASCII byte
    // decides: 0xE9 alone is invalid UTF-8 and passes, while C3 A9 is valid UTF-8 and is refused.
    const QByteArrayView octets = sansMarqueFinale(fichier);
    qsizetype premierHorsAscii = -1;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto b = static_cast<unsigned char>(octets[i]);
        if ((octetDeControle(b) && b != '\r' && b != '\n') || octetIndefiniWindows1252(b))
            return false;
        if (b >= 0x80 && premierHorsAscii < 0)
            premierHorsAscii = i;
    }
    if (premierHorsAscii < 0)
        return true;
    qsizetype debut = premierHorsAscii;
    while (debut > 0 && octets[debut - 1] != '\r' && octets[debut - 1] != '\n')
        --debut;
    qsizetype fin = premierHorsAscii;
    while (fin < octets.size() && octets[fin] != '\r' && octets[fin] != '\n')
        ++fin;
    return !octets.sliced(debut, fin - debut).isValidUtf8();
}

QByteArray jusquALigneFin(const QByteArray& octets)
{
    for (qsizetype p = 0; p < octets.size(); ++p) {
        // Only three bytes are compared, so a line starting "Ending" also ends the cut. For
        // "a\r\nEnd Sub\r\nb" the result is "a\r\nEnd Sub", without the line break.
        if ((p == 0 || octets[p - 1] == '\r' || octets[p - 1] == '\n') && octets.mid(p, 3) == "End") {
            qsizetype fin = p;
            while (fin < octets.size() && octets[fin] != '\r' && octets[fin] != '\n')
                ++fin;
            return octets.left(fin);
        }
    }
    return octets;
}

void echecFuzz(const char* promesse)
{
    std::fprintf(stderr, "promesse non tenue : %s\n", promesse);
    // Aborting makes the fuzzer record the input as a crash.
    std::abort();
}
