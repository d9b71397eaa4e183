#include "platform/JeuEnregistrements.h"

#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <tuple>
#include <QSqlError>
#include <QSqlRecord>

namespace {
const QString kRowid = QStringLiteral("__rowid__");

QString quoteIdent(const QString& nom)
{
    QString n = nom;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The rows read at once when a row's values are first asked for: a screen
// of a grid and more.
constexpr int TailleBloc = 64;
// The keys read at once, in table order, beyond the first block.
constexpr int SuiteCles = 4096;
// The key of a position whose key is not read yet, and of one whose row
// another writer deleted before its key was read.
constexpr qint64 CleAVenir = -2;
constexpr qint64 CleDisparue = -3;

// The text with everything inside parentheses or quotes blanked, so that the
// clauses of the statement itself can be found in it.
QString niveauSuperieur(const QString& sql)
{
    QString t = sql;
    int profondeur = 0;
    QChar guillemet;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
            t[i] = QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            guillemet = c;
            t[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('[')) {
            guillemet = QLatin1Char(']');
            t[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('(')) {
            ++profondeur;
            t[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char(')')) {
            --profondeur;
            t[i] = QLatin1Char(' ');
        } else if (profondeur > 0) {
            t[i] = QLatin1Char(' ');
        }
    }
    return t;
}

} // namespace

QDate dateStockee(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    if (const std::optional<QDate> d = lireDateStockee(s))
        return *d;
    return lireDate(s).value_or(QDate());
}

JeuEnregistrements::JeuEnregistrements(Connexion* cn, QObject* parent) : QObject(parent), cn_(cn) {}

auto JeuEnregistrements::membresEtat()
{
    return std::tie(source_, sqlExecute_, tableBase_, sqlCles_, sqlBaseCles_, sqlParCles_, valeurs_, surTable_, ouvert_,
                    filtre_, compteEnAttente_, cleMax_, nombreLu_, clesLues_, courant_, champs_, types_, lignes_,
                    rowids_, mode_, tampon_, modifie_);
}

namespace {
// The values of a tuple of references.
template <class... T> std::tuple<std::remove_cvref_t<T>...> valeursDe(const std::tuple<T&...>&);
} // namespace

struct JeuEnregistrements::Etat {
    bool ouvert;
    decltype(valeursDe(std::declval<JeuEnregistrements&>().membresEtat())) membres;
};

JeuEnregistrements::Etat JeuEnregistrements::etat() { return Etat{ouvert_, membresEtat()}; }

void JeuEnregistrements::retablir(const Etat& e) { membresEtat() = e.membres; }

bool JeuEnregistrements::ouvrirTable(const QString& table)
{
    const Etat avant = etat();
    const bool bloques = blockSignals(true);
    fermer();
    source_ = table;
    surTable_ = true;
    tableBase_ = table;
    valeurs_.clear();
    sqlExecute_ = QStringLiteral("SELECT rowid AS %1, * FROM %2").arg(kRowid, quoteIdent(table));
    sqlCles_.clear();
    sqlBaseCles_ = QStringLiteral("SELECT rowid AS %1 FROM %2").arg(kRowid, quoteIdent(table));
    filtre_ = false;
    sqlParCles_ = sqlExecute_ + QStringLiteral(" WHERE rowid IN (");
    return conclureOuverture(executerOuverture(), avant, bloques);
}

bool JeuEnregistrements::ouvrir(const QString& sql, const QVariantList& valeurs)
{
    const Etat avant = etat();
    const bool bloques = blockSignals(true);
    fermer();
    source_ = sql;
    surTable_ = false;
    valeurs_ = valeurs;
    tableBase_.clear();
    sqlExecute_ = sql;
    sqlCles_.clear();
    sqlBaseCles_.clear();
    sqlParCles_.clear();
    filtre_ = false;
    // A plain query on one table gets the rowid of its rows so that it can be
    // updated.
    static const QRegularExpression simple(
        QStringLiteral("^\\s*select\\s+(?!distinct\\b)(.*?)\\s+from\\s+\"?([A-Za-z_][A-Za-z0-9_]*)\"?"
                       "(?:\\s+(?:as\\s+)?(?!where\\b|order\\b|group\\b|inner\\b|left\\b|join\\b|limit\\b)([A-Za-z_][A-Za-z0-9_]*))?"
                       "\\s*(?:$|where\\b|order\\b|limit\\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = simple.match(sql);
    // An aggregate gives rows that stand for no row of the table.
    static const QRegularExpression agregat(QStringLiteral("\\b(count|sum|max|min|avg|total|group_concat)\\s*\\("),
                                            QRegularExpression::CaseInsensitiveOption);
    if (m.hasMatch() && !agregat.match(m.captured(1)).hasMatch()
        && !sql.contains(QRegularExpression(QStringLiteral("\\b(join|group\\s+by|union)\\b"),
                                            QRegularExpression::CaseInsensitiveOption))) {
        const QString table = m.captured(2);
        const QString alias = m.captured(3).isEmpty() ? table : m.captured(3);
        const qsizetype debut = m.capturedStart(1);
        const QString cleAlias = quoteIdent(alias) + QStringLiteral(".rowid");
        sqlExecute_ = sql.left(debut) + cleAlias + QStringLiteral(" AS ") + kRowid + QStringLiteral(", ") + sql.mid(debut);
        tableBase_ = table;

        // The keys are read by the same statement with the rowid alone for
        // its columns, in its order and then in table order. A statement
        // with a limit of its own, or values bound among its columns, is
        // read whole.
        const QString liste = m.captured(1);
        const QString clauses = niveauSuperieur(sql);
        static const QRegularExpression ordre(QStringLiteral("\\border\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression limite(QStringLiteral("\\blimit\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression condition(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
        filtre_ = clauses.contains(condition);
        if (!liste.contains(QLatin1Char('?')) && !clauses.contains(limite)) {
            const qsizetype fin = m.capturedEnd(1);
            const QString cles = sql.left(debut) + cleAlias + QStringLiteral(" AS ") + kRowid + sql.mid(fin);
            if (clauses.contains(ordre))
                sqlCles_ = cles + QStringLiteral(", ") + cleAlias;
            else
                sqlBaseCles_ = cles;
            QString from = QStringLiteral(" FROM ") + quoteIdent(table);
            if (alias != table)
                from += QStringLiteral(" AS ") + quoteIdent(alias);
            sqlParCles_ = QStringLiteral("SELECT ") + cleAlias + QStringLiteral(" AS ") + kRowid + QStringLiteral(", ")
                + liste + from + QStringLiteral(" WHERE ") + cleAlias + QStringLiteral(" IN (");
        }
    }
    return conclureOuverture(executerOuverture(), avant, bloques);
}

bool JeuEnregistrements::executerOuverture()
{
    erreur_.clear();
    compteEnAttente_ = false;
    if (!cn_ || !cn_->estOuverte()) {
        erreur_ = QStringLiteral("Connexion fermée");
        return false;
    }
    // A statement whose keys cannot be read apart is read whole, which also
    // gives the database's own message when it is wrong.
    if (!((!sqlCles_.isEmpty() || !sqlBaseCles_.isEmpty()) && ouvrirParCles()) && !lireTout())
        return false;
    ouvert_ = true;
    courant_ = lignes_.isEmpty() ? -1 : 0;
    return true;
}

bool JeuEnregistrements::conclureOuverture(bool reussie, const Etat& avant, bool bloques)
{
    // The signals were held back while the set read: they go out once, for
    // the set as it now stands, and not at all when it stands as before.
    blockSignals(bloques);
    if (!reussie && avant.ouvert) {
        retablir(avant);
        return false;
    }
    emit donneesReinitialisees();
    if (reussie)
        emit positionChangee(courant_);
    return reussie;
}

bool JeuEnregistrements::ouvrirParCles()
{
    QVector<qint64> cles;
    qint64 nombre = 0;
    clesLues_ = 0;
    if (!sqlBaseCles_.isEmpty()) {
        // In table order: the first keys, and the others a run at a time
        // after the last one read, up to the last key the table held at open,
        // so that rows added since never enter the set.
        bool ok = false;
        const QVariant max = cn_->valeur(QStringLiteral("SELECT max(rowid) FROM %1").arg(quoteIdent(tableBase_)), {}, &ok);
        if (!ok)
            return false;
        cleMax_ = max.isNull() ? std::numeric_limits<qint64>::min() : max.toLongLong();
        if (filtre_) {
            // A condition of its own: its keys are first read in the order
            // its best plan gives (an index that answers the condition rather
            // than a walk of the table in key order), and sorted here. Only
            // when they are too many are they read in key order, a run at a
            // time, after their count.
            if (!lireClesConditionnees(SuiteCles + 1, &cles))
                return false;
            if (cles.size() <= SuiteCles) {
                std::sort(cles.begin(), cles.end());
                nombre = cles.size();
            } else {
                cles.clear();
                if (!lireCles(std::numeric_limits<qint64>::min(), TailleBloc, &cles))
                    return false;
                const qint64 compte = compter(std::nullopt);
                if (compte < 0)
                    return false;
                nombre = std::max<qint64>(compte, cles.size());
            }
        } else {
            // The whole table: its count, a full walk of an index, waits
            // until it is asked for.
            if (!lireCles(std::numeric_limits<qint64>::min(), TailleBloc, &cles))
                return false;
            nombre = cles.size();
            compteEnAttente_ = cles.size() == TailleBloc;
        }
    } else {
        QSqlQuery q(cn_->db());
        q.setForwardOnly(true);
        bool ok = q.prepare(sqlCles_);
        for (const QVariant& v : valeurs_)
            q.addBindValue(v);
        if (!ok || !q.exec())
            return false;
        while (q.next())
            cles << q.value(0).toLongLong();
        nombre = cles.size();
    }
    nombreLu_ = int(nombre);
    const int lues = int(cles.size());
    cles.resize(nombreLu_, CleAVenir);

    // The columns, their types and the first block of rows.
    QSqlQuery premier(cn_->db());
    premier.setForwardOnly(true);
    QStringList marques;
    const qsizetype n = std::min<qsizetype>(cles.size(), TailleBloc);
    for (qsizetype i = 0; i < n; ++i)
        marques << QStringLiteral("?");
    if (!premier.prepare(sqlParCles_ + marques.join(QLatin1Char(',')) + QLatin1Char(')')))
        return false;
    for (qsizetype i = 0; i < n; ++i)
        premier.addBindValue(cles[i]);
    if (!premier.exec())
        return false;
    const QSqlRecord rec = premier.record();
    champs_.clear();
    for (int i = 1; i < rec.count(); ++i)
        champs_ << rec.fieldName(i);
    types_.clear();
    const auto types = cn_->typesColonnes(tableBase_);
    for (const QString& c : champs_)
        types_ << types.value(c.toLower());
    rowids_ = cles;
    clesLues_ = lues;
    lignes_ = QVector<QVector<QVariant>>(cles.size());
    QHash<qint64, int> index;
    for (int i = 0; i < n; ++i)
        index.insert(cles[i], i);
    while (premier.next()) {
        QVector<QVariant> valeurs;
        valeurs.reserve(champs_.size());
        for (int c = 1; c <= champs_.size(); ++c)
            valeurs << premier.value(c);
        const auto i = index.constFind(premier.value(0).toLongLong());
        if (i != index.constEnd())
            lignes_[*i] = valeurs;
    }
    // A row gone from the table since its key was read reads as Null.
    for (int i = 0; i < n; ++i)
        if (lignes_[i].isEmpty())
            lignes_[i] = QVector<QVariant>(champs_.size());
    return true;
}

bool JeuEnregistrements::lireTout()
{
    compteEnAttente_ = false;
    sqlCles_.clear();
    sqlBaseCles_.clear();
    sqlParCles_.clear();
    QSqlQuery q(cn_->db());
    q.setForwardOnly(true);
    bool ok = q.prepare(sqlExecute_);
    for (const QVariant& v : valeurs_)
        q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok) {
        erreur_ = cn_->raison(q.lastError());
        return false;
    }
    const QSqlRecord rec = q.record();
    int colRowid = -1;
    champs_.clear();
    QVector<int> colonnes;
    for (int i = 0; i < rec.count(); ++i) {
        if (rec.fieldName(i) == kRowid) {
            colRowid = i;
            continue;
        }
        champs_ << rec.fieldName(i);
        colonnes << i;
    }
    if (colRowid < 0)
        tableBase_.clear();
    types_.clear();
    const auto types = tableBase_.isEmpty() ? QHash<QString, TypeColonne>() : cn_->typesColonnes(tableBase_);
    for (const QString& c : champs_)
        types_ << types.value(c.toLower());
    lignes_.clear();
    rowids_.clear();
    while (q.next()) {
        QVector<QVariant> ligne;
        ligne.reserve(colonnes.size());
        for (int c : colonnes)
            ligne << q.value(c);
        lignes_ << ligne;
        rowids_ << (colRowid >= 0 ? q.value(colRowid).toLongLong() : -1);
    }
    nombreLu_ = clesLues_ = int(rowids_.size());
    return true;
}

bool JeuEnregistrements::executerSurCles(QSqlQuery& q, const QString& sql, const QVariantList& suite) const
{
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    for (const QVariant& v : valeurs_)
        q.addBindValue(v);
    for (const QVariant& v : suite)
        q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok)
        erreurLecture_ = cn_->raison(q.lastError());
    return ok;
}

bool JeuEnregistrements::lireCles(qint64 apres, int combien, QVector<qint64>* cles) const
{
    QSqlQuery q(cn_->db());
    if (!executerSurCles(q,
                         QStringLiteral("SELECT %1 FROM (%2) WHERE %1 > ? AND %1 <= ? ORDER BY %1 LIMIT ?")
                             .arg(kRowid, sqlBaseCles_),
                         {apres, cleMax_, combien}))
        return false;
    while (q.next())
        *cles << q.value(0).toLongLong();
    return true;
}

bool JeuEnregistrements::lireClesConditionnees(int combien, QVector<qint64>* cles) const
{
    QSqlQuery q(cn_->db());
    if (!executerSurCles(q, sqlBaseCles_ + QStringLiteral(" LIMIT ?"), {combien}))
        return false;
    while (q.next())
        *cles << q.value(0).toLongLong();
    return true;
}

qint64 JeuEnregistrements::compter(std::optional<qint64> jusqua) const
{
    QSqlQuery q(cn_->db());
    const bool ok = jusqua
        ? executerSurCles(q, QStringLiteral("SELECT count(*) FROM (%1) WHERE %2 <= ?").arg(sqlBaseCles_, kRowid), {*jusqua})
        : executerSurCles(q, QStringLiteral("SELECT count(*) FROM (%1)").arg(sqlBaseCles_), {});
    if (!ok || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

bool JeuEnregistrements::compteComplet()
{
    nombre();
    if (compteEnAttente_)
        erreur_ = erreurLecture_;
    return !compteEnAttente_;
}

int JeuEnregistrements::nombre() const
{
    if (compteEnAttente_)
        completerCompte();
    return int(lignes_.size());
}

void JeuEnregistrements::completerCompte() const
{
    compteEnAttente_ = false;
    // The rows after the last key read, up to cleMax_: those the table holds
    // up to cleMax_ (all of them, a plain count, when it holds no later key)
    // less those up to that key, a short run. Rows added or deleted by
    // another writer since the open thus change nothing of the rows known.
    const qint64 derniere = rowids_[clesLues_ - 1];
    qint64 reste = -1;
    if (cn_ && cn_->estOuverte()) {
        bool ok = false;
        const QVariant max = cn_->valeur(QStringLiteral("SELECT max(rowid) FROM %1").arg(quoteIdent(tableBase_)), {}, &ok);
        if (!ok)
            erreurLecture_ = cn_->derniereErreur();
        const qint64 tous = !ok ? -1
            : compter(!max.isNull() && max.toLongLong() > cleMax_ ? std::optional<qint64>(cleMax_) : std::nullopt);
        const qint64 lus = tous < 0 ? -1 : compter(derniere);
        if (lus >= 0)
            reste = std::max<qint64>(tous - lus, 0);
    }
    if (reste < 0) {
        // Without a count, every remaining key is read; refused as well, the
        // count is taken at a later look.
        QVector<qint64> cles;
        if (cn_ && cn_->estOuverte() && !lireCles(derniere, std::numeric_limits<int>::max(), &cles)) {
            compteEnAttente_ = true;
            return;
        }
        rowids_ << cles;
        clesLues_ += int(cles.size());
        reste = 0;
    }
    // Until now no row was added to the set or deleted from it: the rows
    // known are its first ones.
    nombreLu_ = int(clesLues_ + reste);
    rowids_.resize(nombreLu_, CleAVenir);
    lignes_.resize(nombreLu_);
}

void JeuEnregistrements::lireClesJusqua(int index) const
{
    while (clesLues_ <= index && clesLues_ < nombreLu_) {
        const qint64 apres = clesLues_ > 0 ? rowids_[clesLues_ - 1] : std::numeric_limits<qint64>::min();
        const int demandees = std::min(std::max(index - clesLues_ + 1, SuiteCles), nombreLu_ - clesLues_);
        QVector<qint64> cles;
        // A refused read leaves the keys to be read at the next look.
        if (!cn_ || !cn_->estOuverte() || !lireCles(apres, demandees, &cles))
            return;
        for (qint64 c : cles)
            rowids_[clesLues_++] = c;
        // Rows deleted by another writer since the open: the positions left
        // stand for no row.
        if (cles.size() < demandees) {
            for (int i = clesLues_; i < nombreLu_; ++i)
                rowids_[i] = CleDisparue;
            clesLues_ = nombreLu_;
        }
    }
}

const QVector<QVariant>& JeuEnregistrements::ligne(int index) const
{
    if (lignes_[index].isEmpty() && !champs_.isEmpty())
        lireBloc(index);
    if (lignes_[index].isEmpty()) {
        // Not read (the database refused it): Null for now, read again at
        // the next look.
        if (ligneNonLue_.size() != champs_.size())
            ligneNonLue_ = QVector<QVariant>(champs_.size());
        return ligneNonLue_;
    }
    return lignes_[index];
}

void JeuEnregistrements::lireBloc(int index) const
{
    const int fin = std::min<int>(index + TailleBloc, int(lignes_.size()));
    lireClesJusqua(fin - 1);
    // The rows of the block not read yet.
    QVector<int> aLire;
    QHash<qint64, int> parCle;
    QStringList marques;
    for (int i = index; i < fin; ++i)
        if (lignes_[i].isEmpty() && rowids_[i] >= 0) {
            aLire << i;
            parCle.insert(rowids_[i], i);
            marques << QStringLiteral("?");
        }
    bool lu = true;
    if (!aLire.isEmpty() && cn_ && cn_->estOuverte() && !sqlParCles_.isEmpty()) {
        QSqlQuery q(cn_->db());
        q.setForwardOnly(true);
        lu = q.prepare(sqlParCles_ + marques.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (int i : aLire)
            q.addBindValue(rowids_[i]);
        lu = lu && q.exec();
        while (lu && q.next()) {
            const auto i = parCle.constFind(q.value(0).toLongLong());
            if (i == parCle.constEnd())
                continue;
            QVector<QVariant> valeurs;
            valeurs.reserve(champs_.size());
            for (int c = 1; c <= champs_.size(); ++c)
                valeurs << q.value(c);
            lignes_[*i] = valeurs;
        }
    }
    // A row gone from the table reads as Null; one whose read was refused,
    // or whose key is still to read, is not taken for gone.
    for (int i = index; i < fin; ++i)
        if (lignes_[i].isEmpty() && (rowids_[i] == CleDisparue || (lu && rowids_[i] >= 0)))
            lignes_[i] = QVector<QVariant>(champs_.size());
}

bool JeuEnregistrements::relire()
{
    if (sqlExecute_.isEmpty())
        return false;
    const Etat avant = etat();
    const bool bloques = blockSignals(true);
    mode_ = Mode::Aucun;
    lignes_.clear();
    rowids_.clear();
    return conclureOuverture(executerOuverture(), avant, bloques);
}

void JeuEnregistrements::rafraichirChamps()
{
    if (cn_)
        cn_->oublierTypes();
    relire();
}

void JeuEnregistrements::fermer()
{
    const bool etaitOuvert = ouvert_;
    ouvert_ = false;
    lignes_.clear();
    rowids_.clear();
    nombreLu_ = clesLues_ = 0;
    compteEnAttente_ = false;
    courant_ = -1;
    mode_ = Mode::Aucun;
    if (etaitOuvert)
        emit donneesReinitialisees();
}

void JeuEnregistrements::placer(int index)
{
    if (enEdition())
        quitterEdition();
    if (index >= 0 && index < int(lignes_.size()))
        lireClesJusqua(index);
    courant_ = index;
    emit positionChangee(bof() || eof() ? -1 : courant_);
}

bool JeuEnregistrements::quitterEdition()
{
    // Leaving a row that is being edited writes it, as moving off it does.
    if (!mettreAJour()) {
        annulerModification();
        return false;
    }
    return true;
}

bool JeuEnregistrements::allerA(int position)
{
    if (position < 1 || (position > int(lignes_.size()) && position > nombre()))
        return false;
    placer(position - 1);
    return true;
}

qint64 JeuEnregistrements::cleLigne() const
{
    if (bof() || eof() || tableBase_.isEmpty())
        return -1;
    return std::max<qint64>(rowids_[courant_], -1);
}

int JeuEnregistrements::indexCle(qint64 cle) const
{
    qsizetype i = rowids_.indexOf(cle);
    if (i < 0 && (compteEnAttente_ || clesLues_ < nombreLu_)) {
        nombre();
        lireClesJusqua(nombreLu_ - 1);
        i = rowids_.indexOf(cle);
    }
    return int(i);
}

bool JeuEnregistrements::allerACle(qint64 cle)
{
    if (tableBase_.isEmpty() || cle < 0)
        return false;
    const qsizetype i = indexCle(cle);
    if (i < 0)
        return false;
    placer(int(i));
    return true;
}

bool JeuEnregistrements::actualiserLigne(qint64 cle)
{
    if (tableBase_.isEmpty() || cle < 0 || !cn_ || !cn_->estOuverte())
        return false;
    const qsizetype i = indexCle(cle);
    if (i < 0 || (enEdition() && i == courant_))
        return false;
    QSqlQuery q(cn_->db());
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteIdent(tableBase_)));
    q.addBindValue(cle);
    if (!q.exec() || !q.next())
        return false;
    // A row whose values are not read yet will be read as it is now.
    if (!lignes_[i].isEmpty()) {
        const QSqlRecord rec = q.record();
        for (int c = 0; c < champs_.size(); ++c) {
            const int k = rec.indexOf(champs_[c]);
            if (k >= 0)
                lignes_[i][c] = q.value(k);
        }
    }
    emit ligneModifiee(int(i));
    return true;
}

void JeuEnregistrements::premier() { placer(lignes_.isEmpty() ? -1 : 0); }
void JeuEnregistrements::dernier() { placer(lignes_.isEmpty() ? -1 : nombre() - 1); }
void JeuEnregistrements::suivant()
{
    // The count is asked for only past the rows already known.
    placer(courant_ + 1 < int(lignes_.size()) ? courant_ + 1 : std::min(courant_ + 1, nombre()));
}
void JeuEnregistrements::precedent() { placer(std::max(courant_ - 1, -1)); }

int JeuEnregistrements::indexChamp(const QString& nom) const
{
    for (int i = 0; i < champs_.size(); ++i)
        if (champs_[i].compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TypeColonne JeuEnregistrements::typeChamp(const QString& nom) const
{
    const int i = indexChamp(nom);
    return i < 0 ? TypeColonne{} : types_.value(i);
}

QVariant JeuEnregistrements::convertirLecture(int champ, const QVariant& brut) const
{
    if (brut.isNull())
        return brut;
    if (types_.value(champ).genre == TypeColonne::Date) {
        const QDate d = dateStockee(brut);
        return d.isValid() ? QVariant(d) : brut;
    }
    return brut;
}

QVariant JeuEnregistrements::valeur(const QString& champ) const
{
    const int i = indexChamp(champ);
    if (i < 0)
        return QVariant();
    if (enEdition())
        return convertirLecture(i, tampon_[i]);
    if (bof() || eof())
        return QVariant();
    return convertirLecture(i, ligne(courant_)[i]);
}

bool JeuEnregistrements::estNul(const QString& champ) const { return valeur(champ).isNull(); }

QString JeuEnregistrements::texte(const QString& champ) const
{
    const QVariant v = valeur(champ);
    if (v.isNull() || !v.isValid())
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return texteDate(v.toDate());
    if (v.typeId() == QMetaType::Double) {
        return ParametresRegionaux::texteNombre(v.toDouble());
    }
    return v.toString().trimmed();
}

qint64 JeuEnregistrements::entier(const QString& champ) const { return valeur(champ).toLongLong(); }

std::optional<Monnaie> JeuEnregistrements::monnaie(const QString& champ) const
{
    return Monnaie::depuisVariant(valeur(champ));
}

QDate JeuEnregistrements::date(const QString& champ) const
{
    const QVariant v = valeur(champ);
    return v.isNull() ? QDate() : dateStockee(v);
}

QVariant JeuEnregistrements::valeurLigne(int ligne, int champ) const
{
    if (ligne < 0 || (ligne >= int(lignes_.size()) && ligne >= nombre()) || champ < 0 || champ >= nombreChamps())
        return QVariant();
    if (enEdition() && ligne == courant_ && mode_ == Mode::Edition)
        return convertirLecture(champ, tampon_[champ]);
    return convertirLecture(champ, this->ligne(ligne)[champ]);
}

void JeuEnregistrements::ajouter()
{
    if (enEdition())
        quitterEdition();
    // The row added comes after every row of the set.
    nombre();
    mode_ = Mode::Ajout;
    tampon_ = QVector<QVariant>(champs_.size());
    modifie_ = QVector<bool>(champs_.size(), false);
}

bool JeuEnregistrements::convertirPourEcriture(const QString& champ, const QVariant& v, QVariant* sortie)
{
    const TypeColonne t = typeChamp(champ);
    if (!v.isValid() || v.isNull()) {
        *sortie = QVariant();
        return true;
    }
    switch (t.genre) {
    case TypeColonne::Texte: {
        QString s = v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        // A text, even a null QString, is a text: only an empty QVariant
        // stores Null. The driver would bind a null QString as Null while the
        // row held here kept an empty text.
        if (s.isNull())
            s = QStringLiteral("");
        if (t.largeur > 0 && s.size() > t.largeur) {
            erreur_ = QStringLiteral("La valeur du champ %1 dépasse %2 caractères : \"%3\"").arg(champ).arg(t.largeur).arg(s);
            return false;
        }
        *sortie = s;
        return true;
    }
    case TypeColonne::Date: {
        if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) {
            *sortie = QVariant();
            return true;
        }
        const QDate d = dateStockee(v);
        if (!d.isValid()) {
            erreur_ = QStringLiteral("Type de données incompatible pour le champ %1 : \"%2\"").arg(champ, v.toString());
            return false;
        }
        *sortie = d.toString(QStringLiteral("yyyy-MM-dd"));
        return true;
    }
    case TypeColonne::Monetaire: {
        std::optional<Monnaie> m;
        if (v.metaType() == QMetaType::fromType<Monnaie>())
            m = v.value<Monnaie>();
        else
            m = Monnaie::depuisVariant(v);
        if (!m) {
            erreur_ = QStringLiteral("Type de données incompatible pour le champ %1 : \"%2\"").arg(champ, v.toString());
            return false;
        }
        *sortie = m->versDouble();
        return true;
    }
    case TypeColonne::Entier: {
        bool ok = false;
        const qlonglong n = v.typeId() == QMetaType::QString ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        if (!ok) {
            if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) {
                *sortie = QVariant();
                return true;
            }
            erreur_ = QStringLiteral("Type de données incompatible pour le champ %1 : \"%2\"").arg(champ, v.toString());
            return false;
        }
        *sortie = n;
        return true;
    }
    default:
        if (v.metaType() == QMetaType::fromType<Monnaie>())
            *sortie = v.value<Monnaie>().versDouble();
        else if (v.typeId() == QMetaType::QDate)
            *sortie = v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        else if (v.typeId() == QMetaType::QString && v.toString().isNull())
            *sortie = QStringLiteral("");
        else
            *sortie = v;
        return true;
    }
}

bool JeuEnregistrements::definir(const QString& champ, const QVariant& valeur)
{
    const int i = indexChamp(champ);
    if (i < 0) {
        erreur_ = QStringLiteral("Champ inconnu : %1").arg(champ);
        return false;
    }
    if (mode_ == Mode::Aucun) {
        if (bof() || eof()) {
            erreur_ = QStringLiteral("Aucun enregistrement courant");
            return false;
        }
        mode_ = Mode::Edition;
        tampon_ = ligne(courant_);
        modifie_ = QVector<bool>(champs_.size(), false);
    }
    QVariant v;
    if (!convertirPourEcriture(champs_[i], valeur, &v))
        return false;
    tampon_[i] = v;
    modifie_[i] = true;
    return true;
}

bool JeuEnregistrements::mettreAJour()
{
    if (mode_ == Mode::Aucun)
        return true;
    if (tableBase_.isEmpty() || !cn_) {
        erreur_ = QStringLiteral("Jeu d'enregistrements en lecture seule");
        return false;
    }
    if (mode_ == Mode::Ajout && !compteComplet())
        return false;
    QStringList colonnes;
    QVariantList valeurs;
    for (int i = 0; i < champs_.size(); ++i)
        if (modifie_[i]) {
            colonnes << champs_[i];
            valeurs << tampon_[i];
        }
    QSqlQuery q(cn_->db());
    if (mode_ == Mode::Ajout) {
        QString sql;
        if (colonnes.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(tableBase_));
        } else {
            QStringList cols, marques;
            for (const QString& c : colonnes) {
                cols << quoteIdent(c);
                marques << QStringLiteral("?");
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdent(tableBase_), cols.join(QLatin1Char(',')), marques.join(QLatin1Char(',')));
        }
        bool ok = q.prepare(sql);
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        if (!ok || !q.exec()) {
            erreur_ = cn_->raison(q.lastError());
            return false;
        }
        const qint64 nouvelle = q.lastInsertId().toLongLong();
        lignes_ << tampon_;
        rowids_ << nouvelle;
        // A key the table gives again (its last row was deleted) is this
        // row's alone: the keys still to read stop before it.
        if (nouvelle <= cleMax_)
            cleMax_ = nouvelle - 1;
        mode_ = Mode::Aucun;
        courant_ = nombre() - 1;
        emit donneesReinitialisees();
        emit positionChangee(courant_);
        return true;
    }
    if (!colonnes.isEmpty()) {
        QStringList affect;
        for (const QString& c : colonnes)
            affect << quoteIdent(c) + QStringLiteral(" = ?");
        bool ok = q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(quoteIdent(tableBase_), affect.join(QLatin1Char(','))));
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        q.addBindValue(rowids_[courant_]);
        if (!ok || !q.exec()) {
            erreur_ = cn_->raison(q.lastError());
            return false;
        }
        if (q.numRowsAffected() == 0) {
            erreur_ = QStringLiteral("L'enregistrement n'existe plus");
            return false;
        }
    }
    lignes_[courant_] = tampon_;
    mode_ = Mode::Aucun;
    emit ligneModifiee(courant_);
    return true;
}

void JeuEnregistrements::annulerModification()
{
    const bool edition = mode_ == Mode::Edition;
    mode_ = Mode::Aucun;
    if (edition)
        emit ligneModifiee(courant_);
}

bool JeuEnregistrements::supprimer()
{
    if (enEdition())
        annulerModification();
    if (bof() || eof()) {
        erreur_ = QStringLiteral("Aucun enregistrement courant");
        return false;
    }
    if (tableBase_.isEmpty() || !cn_) {
        erreur_ = QStringLiteral("Jeu d'enregistrements en lecture seule");
        return false;
    }
    if (!compteComplet())
        return false;
    QSqlQuery q(cn_->db());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdent(tableBase_)));
    q.addBindValue(rowids_[courant_]);
    if (!q.exec()) {
        erreur_ = cn_->raison(q.lastError());
        return false;
    }
    lignes_.remove(courant_);
    rowids_.remove(courant_);
    if (courant_ < nombreLu_) {
        --nombreLu_;
        --clesLues_;
    }
    if (courant_ >= nombre())
        courant_ = nombre() - 1;
    emit donneesReinitialisees();
    emit positionChangee(courant_);
    return true;
}
