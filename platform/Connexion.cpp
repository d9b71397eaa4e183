#include "platform/Connexion.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <sqlite3.h>

#include "platform/DiagnosticBase.h"

// Matches the trimmed, lower-cased declaration by its start, in this order: "char(12)" or
// "varchar(40)" gives Texte with width 12 or 40, a bare "varchar" gives width 0, "integer" counts
// as Entier through "int", "datetime" as Date, and anything unmatched, such as "blob", stays
// Autre.
TypeColonne lireTypeColonne(const QString& declare)
{
    TypeColonne t;
    const QString d = declare.trimmed().toLower();
    static const QRegularExpression largeur(QStringLiteral("^(?:var)?char\\s*\\(\\s*(\\d+)\\s*\\)"));
    if (auto m = largeur.match(d); m.hasMatch()) {
        t.genre = TypeColonne::Texte;
        t.largeur = m.captured(1).toInt();
    } else if (d.startsWith(QLatin1String("char")) || d.startsWith(QLatin1String("text"))
               || d.startsWith(QLatin1String("varchar")) || d.startsWith(QLatin1String("memo"))) {
        t.genre = TypeColonne::Texte;
    } else if (d.startsWith(QLatin1String("int")) || d.startsWith(QLatin1String("long"))
               || d.startsWith(QLatin1String("smallint")) || d.startsWith(QLatin1String("byte"))) {
        t.genre = TypeColonne::Entier;
    } else if (d.startsWith(QLatin1String("currency")) || d.startsWith(QLatin1String("money"))) {
        t.genre = TypeColonne::Monetaire;
    } else if (d.startsWith(QLatin1String("date"))) {
        t.genre = TypeColonne::Date;
    } else if (d.startsWith(QLatin1String("double")) || d.startsWith(QLatin1String("real"))
               || d.startsWith(QLatin1String("float")) || d.startsWith(QLatin1String("single"))) {
        t.genre = TypeColonne::Reel;
    }
    return t;
}

Connexion::Connexion(const QString& nom) : nom_(nom) {}

Connexion::~Connexion() { fermer(); }

QString Connexion::raison(const QSqlError& erreur) const
{
    return raisonErreurBase(erreur, db().databaseName(), codeSysteme());
}

int Connexion::codeSysteme() const
{
    sqlite3* base = poignee();
    return base ? sqlite3_system_errno(base) : 0;
}

// Null unless the open driver hands back a handle whose type name is exactly "sqlite3*".
sqlite3* Connexion::poignee() const
{
    const QSqlDatabase base = db();
    if (!base.isOpen() || !base.driver())
        return nullptr;
    const QVariant poignee = base.driver()->handle();
    if (!poignee.isValid() || qstrcmp(poignee.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(poignee.constData());
}

int Connexion::attendreVerrou(void* connexion, int fois)
{
    auto* cn = static_cast<Connexion*>(connexion);
    // A fois of 0 is the first call for a given lock, so the timer, the busy cursor and the queued
    // end are set up only then; after a wait that ran out, the statement is refused at once with
    // no new wait.
    if (fois == 0) {
        if (cn->attenteEpuisee_)
            return 0;
        cn->debutAttente_.start();
        // The busy cursor needs a GUI application, so a console run skips it.
        if (!cn->curseurAttente_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            cn->curseurAttente_ = true;
        }
        if (!cn->finAttentePrevue_ && QCoreApplication::instance()) {
            // A zero-delay call runs only once control is back in the event loop, that is, after
            // the whole action; queued on contexteAttente_, it is dropped if the connection is
            // destroyed first.
            QTimer::singleShot(0, cn->contexteAttente_.get(), [cn] { cn->finAttente(); });
            cn->finAttentePrevue_ = true;
        }
    }
    const qint64 ecoule = cn->debutAttente_.elapsed();
    if (ecoule >= cn->attenteVerrou_) {
        // Without an event loop to end the action, each statement waits on
        // its own.
        cn->attenteEpuisee_ = cn->finAttentePrevue_;
        return 0;
    }
    // Sleeps 20 ms or what is left of the limit: with 2000 ms allowed and 1990 ms elapsed, it
    // sleeps 10 ms, and returning 1 makes SQLite try the lock again.
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, cn->attenteVerrou_ - ecoule)));
    return 1;
}

void Connexion::finAttente()
{
    if (curseurAttente_) {
        QGuiApplication::restoreOverrideCursor();
        curseurAttente_ = false;
    }
    // Clearing both flags lets the next action wait its full time and queue a new end.
    attenteEpuisee_ = false;
    finAttentePrevue_ = false;
}

bool Connexion::ouvrir(const QString& cheminFichier)
{
    if (!QFileInfo::exists(cheminFichier)) {
        erreur_ = QStringLiteral("La base de données %1 est introuvable.")
                      .arg(QFileInfo(cheminFichier).absoluteFilePath());
        return false;
    }
    return ouvrirOuCreer(cheminFichier);
}

bool Connexion::ouvrirOuCreer(const QString& cheminFichier)
{
    // Closing first removes any connection already registered under nom_, along with its type
    // cache and wait state, so addDatabase starts fresh.
    fermer();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom_);
    db.setDatabaseName(cheminFichier);
    if (!db.open()) {
        erreur_ = raison(db.lastError());
        return false;
    }
    // The wait for a file held by another program is ours, in place of the
    // driver's, before any statement runs.
    if (sqlite3* base = poignee())
        sqlite3_busy_handler(base, &Connexion::attendreVerrou, this);
    // A wait that ran out on the previous file must not refuse the new one's statements.
    attenteEpuisee_ = false;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    q.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    // A register of many rows stays in the page cache once read.
    q.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    return true;
}

void Connexion::fermer()
{
    if (!QSqlDatabase::contains(nom_))
        return;
    {
        // The handle lives in this inner scope so that no copy of the connection is left when
        // removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(nom_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(nom_);
    cacheTypes_.clear();
    transaction_ = false;
    finAttente();
}

bool Connexion::estOuverte() const
{
    return QSqlDatabase::contains(nom_) && QSqlDatabase::database(nom_, false).isOpen();
}

QSqlDatabase Connexion::db() const { return QSqlDatabase::database(nom_, false); }

bool Connexion::tableExiste(const QString& table) const
{
    QSqlQuery q(db());
    // Views count as tables, and the name is compared without regard to case.
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

QStringList Connexion::colonnes(const QString& table) const
{
    QStringList noms;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (q.exec())
        while (q.next())
            noms << q.value(0).toString();
    return noms;
}

QHash<QString, TypeColonne> Connexion::typesColonnes(const QString& table) const
{
    // The key is lower-cased, so "Clients" and "clients" share one cached entry.
    const QString cle = table.toLower();
    auto it = cacheTypes_.constFind(cle);
    if (it != cacheTypes_.constEnd())
        return *it;
    QHash<QString, TypeColonne> types;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (q.exec())
        while (q.next())
            types.insert(q.value(0).toString().toLower(), lireTypeColonne(q.value(1).toString()));
    // An empty result is not cached, so a table created later is read again.
    if (!types.isEmpty())
        cacheTypes_.insert(cle, types);
    return types;
}

bool Connexion::executer(const QString& sql, const QVariantList& valeurs)
{
    QSqlQuery q(db());
    bool ok;
    // Without values the statement runs directly; with values it is prepared and they are bound by
    // position, in order.
    if (valeurs.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        ok = ok && q.exec();
    }
    if (!ok) {
        erreur_ = raison(q.lastError());
        return false;
    }
    // A schema change may alter the declared types.
    static const QRegularExpression ddl(QStringLiteral("^\\s*(create|alter|drop)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Only the leading keyword is tested, so a schema change that does not start the text leaves
    // the cache as it was.
    if (ddl.match(sql).hasMatch())
        oublierTypes();
    return true;
}

QVariant Connexion::valeur(const QString& sql, const QVariantList& valeurs, bool* ok)
{
    QSqlQuery q(db());
    // Forward-only, since only the first row is read.
    q.setForwardOnly(true);
    bool r = q.prepare(sql);
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    r = r && q.exec();
    if (ok)
        *ok = r;
    if (!r) {
        erreur_ = raison(q.lastError());
        return QVariant();
    }
    // A query that succeeds but returns no row gives an invalid value while *ok stays true.
    return q.next() ? q.value(0) : QVariant();
}

bool Connexion::commencerTransaction()
{
    if (!db().transaction()) {
        erreur_ = raison(db().lastError());
        return false;
    }
    transaction_ = true;
    return true;
}

bool Connexion::validerTransaction()
{
    const bool ok = db().commit();
    if (!ok)
        erreur_ = raison(db().lastError());
    else
        transaction_ = false;
    return ok;
}

bool Connexion::annulerTransaction()
{
    const bool ok = db().rollback();
    if (!ok)
        erreur_ = raison(db().lastError());
    transaction_ = false;
    return ok;
}
