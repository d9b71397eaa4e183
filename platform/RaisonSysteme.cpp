#include "platform/RaisonSysteme.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace {
struct Raison {
    int code;
    const char* clause;
};

// The codes a clerk meets when a file cannot be written or opened.
constexpr Raison Raisons[] = {
    {ENOSPC, "le disque est plein"},
    {EDQUOT, "le quota de disque est atteint"},
    {EFBIG, "le fichier dépasserait la taille permise"},
    {EACCES, "accès refusé"},
    {EPERM, "accès refusé"},
    {EROFS, "le système de fichiers est en lecture seule"},
    {ENOENT, "fichier ou dossier introuvable"},
    {EIO, "le disque a refusé la lecture ou l'écriture"},
};

QString texteDuSysteme(int code) { return QString::fromLocal8Bit(std::strerror(code)).trimmed(); }

// A sentence's final stop, once.
QString avecPoint(QString phrase)
{
    if (!phrase.endsWith(QLatin1Char('.')))
        phrase += QLatin1Char('.');
    return phrase;
}
} // namespace

QString raisonSysteme(int code)
{
    for (const Raison& r : Raisons)
        if (r.code == code)
            return QString::fromUtf8(r.clause);
    return qt_error_string(code);
}

QString raisonSysteme(const QString& texteSysteme)
{
    // Qt's text of a code (its own English words for a few codes, the
    // system's text in the machine's language for the others) and the
    // system's own text are both recognised, whichever reached the device.
    const QString texte = texteSysteme.trimmed();
    for (const Raison& r : Raisons)
        if (texte == qt_error_string(r.code) || texte == texteDuSysteme(r.code))
            return QString::fromUtf8(r.clause);
    return texteSysteme;
}

QString raisonFichier(const QFileDevice& fichier) { return raisonSysteme(fichier.errorString()); }

QString enPhrase(const QString& clause)
{
    if (clause.isEmpty())
        return clause;
    QString phrase = clause;
    phrase[0] = phrase[0].toUpper();
    return avecPoint(phrase);
}

QString enClause(const QString& phrase)
{
    QString clause = phrase.trimmed();
    if (clause.endsWith(QLatin1Char('.')) && !clause.endsWith(QStringLiteral("...")))
        clause.chop(1);
    if (clause.size() > 1 && clause[0].isUpper() && clause[1].isLower())
        clause[0] = clause[0].toLower();
    return clause;
}

QString echecAvecRaison(const QString& echec, const QString& raison)
{
    return raison.isEmpty() ? avecPoint(echec) : QStringLiteral("%1 : %2.").arg(echec, enClause(raison));
}

QString etapeRefusee(const QString& etape, const QString& raison)
{
    return QStringLiteral("%1 (%2).").arg(etape, enClause(raison));
}

QString clauseSur(const QString& lieu, const QString& raison)
{
    return raison.isEmpty() ? lieu : QStringLiteral("%1 : %2").arg(lieu, enClause(raison));
}

QString phraseSur(const QString& lieu, const QString& raison) { return avecPoint(clauseSur(lieu, raison)); }
