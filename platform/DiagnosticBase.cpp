#include "platform/DiagnosticBase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <cerrno>
#include <sqlite3.h>

#include "platform/Connexion.h"
#include "platform/RaisonSysteme.h"

namespace {
const QByteArray Signature("SQLite format 3\0", 16);

quint32 grandBoutiste(const QByteArray& octets, int position, int taille)
{
    quint32 valeur = 0;
    for (int i = 0; i < taille; ++i)
        valeur = (valeur << 8) | static_cast<unsigned char>(octets[position + i]);
    return valeur;
}

// The primary SQLite result code of a refused statement. The driver gives
// none for a transaction it could not begin or end, only the database's text,
// which is then the library's own text of its code.
int codeErreur(const QSqlError& erreur)
{
    bool ok = false;
    const int code = erreur.nativeErrorCode().toInt(&ok);
    if (ok)
        return code & 0xFF;
    for (int c : {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_FULL, SQLITE_CANTOPEN, SQLITE_READONLY, SQLITE_CORRUPT,
                  SQLITE_NOTADB, SQLITE_IOERR, SQLITE_CONSTRAINT})
        if (erreur.databaseText() == QLatin1String(sqlite3_errstr(c)))
            return c;
    return -1;
}

DefautBase defautDuCode(const QSqlError& erreur)
{
    switch (codeErreur(erreur)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DefautBase::Verrouillee;
    case SQLITE_READONLY:
        return DefautBase::LectureSeule;
    case SQLITE_CORRUPT:
        return DefautBase::Endommagee;
    case SQLITE_NOTADB:
        return DefautBase::PasUneBase;
    default:
        return DefautBase::Illisible;
    }
}
} // namespace

DefautBase defautEnTete(const QByteArray& debut, qint64 taille)
{
    if (taille <= 0)
        return DefautBase::Endommagee;
    if (!debut.startsWith(Signature.left(qMin<qsizetype>(debut.size(), Signature.size()))))
        return DefautBase::PasUneBase;
    if (debut.size() < 100 || taille < 100)
        return DefautBase::Endommagee;
    // The page size, 1 standing for 65536; the page count is reliable only
    // when the header's "valid for" counter equals its change counter.
    quint32 page = grandBoutiste(debut, 16, 2);
    if (page == 1)
        page = 65536;
    if (page < 512 || page > 65536 || (page & (page - 1)) != 0)
        return DefautBase::Endommagee;
    const quint32 pages = grandBoutiste(debut, 28, 4);
    const bool compteFiable = grandBoutiste(debut, 92, 4) == grandBoutiste(debut, 24, 4);
    if (compteFiable && pages > 0 && qint64(pages) * page > taille)
        return DefautBase::Endommagee;
    return DefautBase::Aucun;
}

QString messageDefautBase(DefautBase defaut, const QString& chemin, const QString& cause)
{
    const QString fichier = QFileInfo(chemin).absoluteFilePath();
    switch (defaut) {
    case DefautBase::Aucun:
        return QString();
    case DefautBase::LectureSeule:
        return QStringLiteral("La base de données %1 est en lecture seule : rien ne peut y être enregistré.").arg(fichier);
    case DefautBase::Verrouillee:
        return QStringLiteral("La base de données %1 est verrouillée par un autre programme.").arg(fichier);
    case DefautBase::PasUneBase:
        return QStringLiteral("Le fichier %1 n'est pas une base de données.").arg(fichier);
    case DefautBase::Endommagee:
        return QStringLiteral("La base de données %1 est endommagée (fichier tronqué ou abîmé).").arg(fichier);
    case DefautBase::Illisible:
        return etapeRefusee(QStringLiteral("La base de données %1 ne peut pas être lue").arg(fichier), cause);
    }
    return QString();
}

QString raisonContrainte(const QString& texte)
{
    // SQLite names the columns of the constraint a row broke as
    // "table.column", several of them joined by ", ".
    static const QRegularExpression forme(QStringLiteral("^(UNIQUE|NOT NULL|CHECK|FOREIGN KEY) constraint failed(?:: (.*))?$"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch())
        return enPhrase(QStringLiteral("La base de données refuse cette valeur : %1").arg(texte));
    const QString genre = m.captured(1);
    const QString objet = m.captured(2).trimmed();
    if (genre == QLatin1String("CHECK"))
        return objet.isEmpty() ? QStringLiteral("Une valeur est refusée par une règle de la base de données.")
                               : QStringLiteral("Une valeur est refusée par la règle %1 de la base de données.").arg(objet);
    if (genre == QLatin1String("FOREIGN KEY"))
        return QStringLiteral("La ligne renvoie à une ligne qui n'existe pas dans une autre table.");
    QString table;
    QStringList colonnes;
    for (const QString& nom : objet.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const qsizetype point = nom.indexOf(QLatin1Char('.'));
        table = point < 0 ? table : nom.left(point);
        colonnes << (point < 0 ? nom : nom.mid(point + 1));
    }
    if (colonnes.isEmpty() || table.isEmpty())
        return enPhrase(QStringLiteral("La base de données refuse cette valeur : %1").arg(texte));
    if (genre == QLatin1String("NOT NULL"))
        return QStringLiteral("La colonne %1 de la table %2 ne peut pas rester vide.").arg(colonnes.first(), table);
    if (colonnes.size() == 1)
        return QStringLiteral("La valeur existe déjà dans la colonne %1 de la table %2.").arg(colonnes.first(), table);
    return QStringLiteral("Ces valeurs existent déjà ensemble dans les colonnes %1 de la table %2.")
        .arg(colonnes.join(QStringLiteral(", ")), table);
}

QString raisonErreurBase(const QSqlError& erreur, const QString& chemin, int codeSysteme)
{
    const QString fichier = QFileInfo(chemin).absoluteFilePath();
    // The system's reason of a refused read or write of the file, when the
    // database kept it.
    const QString systeme = codeSysteme != 0 ? raisonSysteme(codeSysteme) : QString();
    // Held, read-only, damaged, not a database: the sentence the start gives.
    if (const DefautBase defaut = defautDuCode(erreur); defaut != DefautBase::Illisible)
        return messageDefautBase(defaut, chemin);
    switch (codeErreur(erreur)) {
    case SQLITE_FULL:
        // A full disk only: a write past a limit on the size of files is
        // refused by the system (EFBIG), which the database reports as a
        // failed write below, with that reason.
        return echecAvecRaison(QStringLiteral("La base de données %1 ne peut plus grandir").arg(fichier),
                               raisonSysteme(ENOSPC));
    case SQLITE_CANTOPEN:
        return echecAvecRaison(QStringLiteral("La base de données %1 ne peut pas être ouverte").arg(fichier), systeme);
    case SQLITE_IOERR:
        return echecAvecRaison(
            QStringLiteral("La base de données %1 n'a pas pu être lue ou écrite sur le disque").arg(fichier), systeme);
    case SQLITE_CONSTRAINT:
        return raisonContrainte(erreur.databaseText());
    default:
        break;
    }
    // Any other refusal keeps the database's own words: the driver's only
    // name the step that failed. The driver's alone serve when the database
    // gives none.
    return erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText();
}

QString enClauseSansFichier(const QString& raison, const QString& chemin)
{
    // The sentences of the database name the file by its absolute path
    // between two words ("La base de données <file> ne peut ...").
    QString clause = raison;
    clause.replace(QLatin1Char(' ') + QFileInfo(chemin).absoluteFilePath() + QLatin1Char(' '), QStringLiteral(" "));
    return enClause(clause);
}

DiagnosticBase diagnostiquerDroits(const QString& chemin)
{
    // A file without any write permission is read-only by intent, even for
    // the administrator, whom the system would let write; the folder must
    // take the journal of every transaction.
    const QFileInfo fichier(chemin);
    const QFileInfo dossier(fichier.absolutePath());
    const bool ecriture = fichier.permissions()
        & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    if (!fichier.isWritable() || !ecriture || !dossier.isWritable())
        return {DefautBase::LectureSeule, messageDefautBase(DefautBase::LectureSeule, chemin)};
    return {};
}

DiagnosticBase diagnostiquerBase(Connexion& cn, const QString& chemin)
{
    {
        QSqlQuery q(cn.db());
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            const QSqlError erreur = q.lastError();
            const DefautBase defaut = defautDuCode(erreur);
            if (defaut != DefautBase::Illisible)
                return {defaut, messageDefautBase(defaut, chemin)};
            // A reason the database gives in French names the file itself;
            // its own words are given as the cause of the refusal.
            const QString raison = cn.raison(erreur);
            const bool propre = raison == erreur.databaseText() || raison == erreur.text();
            return {defaut, propre ? messageDefautBase(defaut, chemin, raison) : raison};
        }
        q.exec(QStringLiteral("ROLLBACK"));
    }
    // Read once SQLite has opened the file, and rolled back what a killed
    // program left in the journal.
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        return {DefautBase::Illisible, messageDefautBase(DefautBase::Illisible, chemin, raisonFichier(f))};
    }
    const DefautBase defaut = defautEnTete(f.read(100), f.size());
    return {defaut, messageDefautBase(defaut, chemin)};
}
