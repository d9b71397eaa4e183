/*
 * Helpers behind the reference-data windows: they flatten typed text before it is stored, check
 * employer numbers and keys, decide whether an employer may be deleted, build year and quarter
 * texts and sorted queries, and find records by value in a record set. The search helpers move the
 * record set's current row. chercherPosition leaves it on the match, or on the last record when
 * nothing matches. retrouverLigne puts it back when nothing is found, and chercherAutrePosition
 * always returns it to the edited row.
 */
#include "core/ReglesReference.h"

#include "core/Main1.h"
#include "platform/Connexion.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"

bool estBlanc(const QString& texte) { return texte.trimmed().isEmpty(); }

// Each line break (CR LF, lone CR, LF, U+2028, U+2029) becomes exactly one blank, so a multi-line
// entry keeps its word spacing on one line: "a\r\nb" gives "a b".
QString texteSurUneLigne(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('\r')) {
            // A CR LF pair is one line break, so it gives one blank.
            if (i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n'))
                ++i;
            resultat += QLatin1Char(' ');
        } else if (c == QLatin1Char('\n') || c == QChar(0x2029) || c == QChar(0x2028)) {
            resultat += QLatin1Char(' ');
        } else {
            resultat += c;
        }
    }
    return resultat;
}

QString sansBlancs(const QString& texte)
{
    QString resultat = texte;
    resultat.remove(QLatin1Char(' '));
    return resultat;
}

bool numeroEmployeurValide(const QString& numero) { return numero.size() == 8 && queDesChiffres(numero); }

bool numeroEmployeurComplet(const QString& texteNumero) { return numeroEmployeurValide(texteNumero.trimmed()); }

// Only the number is trimmed; the typed key is compared as it stands, so "12 " does not match
// "12".
bool cleEmployeurValide(const QString& texteNumero, const QString& texteCle)
{
    if (!numeroEmployeurComplet(texteNumero))
        return false;
    return CalculCle(texteNumero.trimmed()) == texteCle;
}

QString cleAffichee(const QString& numero)
{
    const QString n = numero.trimmed();
    return queDesChiffres(n) ? CalculCle(n) : QString();
}

// The tables are searched in this order, and the first that holds a declaration for the employer
// names the refusal. A failed count stops the search at once with ErreurLecture, and passes on the
// connection's error text when erreur is given.
RefusSuppressionEmployeur refusSuppressionEmployeur(Connexion& cn, const QString& numEmp, QString* erreur)
{
    struct Recherche {
        const char* table;
        const char* colonne;
        RefusSuppressionEmployeur refus;
    };
    static const Recherche recherches[] = {
        {"entete_das", "num_emp", RefusSuppressionEmployeur::EntetesDas},
        {"Entete_CI", "N_employeur", RefusSuppressionEmployeur::EntetesCi},
        {"Entete_Dac", "NumEmployeur", RefusSuppressionEmployeur::EntetesDac},
    };
    for (const Recherche& r : recherches) {
        const QString table = QString::fromLatin1(r.table);
        // A table not created yet holds no declaration.
        if (!cn.tableExiste(table))
            continue;
        bool ok = false;
        const QVariant n = cn.valeur(QStringLiteral("select count(*) from %1 where %2 = ?")
                                         .arg(table, QString::fromLatin1(r.colonne)),
                                     {numEmp}, &ok);
        if (!ok) {
            if (erreur)
                *erreur = cn.derniereErreur();
            return RefusSuppressionEmployeur::ErreurLecture;
        }
        if (n.toLongLong() > 0)
            return r.refus;
    }
    return RefusSuppressionEmployeur::Aucun;
}

QString messageRefusSuppression(RefusSuppressionEmployeur refus)
{
    switch (refus) {
    case RefusSuppressionEmployeur::EntetesDas:
        return QStringLiteral("Il existe une ou plusieurs en-têtes DAS pour cet employeur, supprimez les d'abord");
    case RefusSuppressionEmployeur::EntetesCi:
        return QStringLiteral("Il existe une ou plusieurs en-têtes CI pour cet employeur, supprimez les d'abord");
    case RefusSuppressionEmployeur::EntetesDac:
        return QStringLiteral("Il existe une ou plusieurs en-têtes DAC pour cet employeur, supprimez les d'abord");
    case RefusSuppressionEmployeur::Aucun:
    case RefusSuppressionEmployeur::ErreurLecture: break;
    }
    return QString();
}

bool codeBanqueComplet(const QString& code) { return code.size() == 3 && queDesChiffres(code); }

QString abreviationStockee(const QString& texte) { return texteSurUneLigne(texte).left(10); }

QString designationStockee(const QString& texte) { return texteSurUneLigne(texte).left(50); }

// Only a truly empty text is Vide, so blanks alone give Incorrecte. The year is written out before
// the range check, so a caller still gets it for HorsBornes: "1997" stores 1997 and returns
// HorsBornes.
ControleAnnee controlerAnnee(const QString& texte, int anneeCourante, int* annee)
{
    if (texte.isEmpty())
        return ControleAnnee::Vide;
    const QString t = texte.trimmed();
    if (t.size() != 4 || !queDesChiffres(t))
        return ControleAnnee::Incorrecte;
    const int y = t.toInt();
    if (annee)
        *annee = y;
    if (y < 1998 || y > anneeCourante)
        return ControleAnnee::HorsBornes;
    return ControleAnnee::Correcte;
}

// The campaign runs from July of the year before: 2005 gives "du 01/07/2004 au 30/06/2005".
QString libelleCampagne(int annee)
{
    return QStringLiteral("du 01/07/%1 au 30/06/%2").arg(annee - 1).arg(annee);
}

QStringList anneesProposees(int anneeCourante, int nombre)
{
    QStringList annees;
    for (int i = 0; i < nombre; ++i)
        annees << QString::number(anneeCourante - i);
    return annees;
}

// Each suffix holds the quarter's three month numbers, then its own code. For "2020" and "T2" this
// gives 202004, 202005, 202006 and 2020T2. An unknown quarter gives an empty list.
QStringList codesTrimestre(const QString& annee, const QString& trimestre)
{
    static const QStringList suffixes = {
        QStringLiteral("010203T1"), QStringLiteral("040506T2"),
        QStringLiteral("070809T3"), QStringLiteral("101112T4")};
    for (const QString& s : suffixes) {
        if (s.right(2) != trimestre)
            continue;
        QStringList codes;
        for (int i = 0; i < 8; i += 2)
            codes << annee + s.mid(i, 2);
        return codes;
    }
    return {};
}

// When colonneAutorisee gives no column, the result is empty rather than a query without its
// ordering.
QString requeteTriee(const QString& base, const QString& champ, const QStringList& champsGrille)
{
    // The grid's own spelling goes into the query, not the caller's.
    const QString c = colonneAutorisee(champ, champsGrille);
    return c.isEmpty() ? QString() : base + QStringLiteral(" order by ") + c;
}

// Positions count from 1, and 0 means no match, also for an empty set. The excluded row is still
// visited, so a search that fails always ends on the last record. A null value never matches, not
// even an empty valeur.
int chercherPosition(JeuEnregistrements& rs, const QString& champ, const QString& valeur, int positionExclue)
{
    const int n = rs.nombre();
    if (n == 0)
        return 0;
    rs.premier();
    for (int p = 1; p <= n; ++p) {
        rs.allerA(p);
        if (p == positionExclue)
            continue;
        const QVariant v = rs.valeur(champ);
        if (!v.isNull() && v.toString() == valeur)
            return p;
    }
    return 0;
}

int retrouverLigne(JeuEnregistrements& rs, const QString& champ, const QString& valeur)
{
    if (valeur.isEmpty() || rs.nombre() == 0)
        return 0;
    const int avant = rs.position();
    const int position = chercherPosition(rs, champ, valeur);
    // On a failed search the row the set stood on is restored. A set that stood on no row (0) is
    // left on its last record.
    if (position == 0 && avant > 0)
        rs.allerA(avant);
    return position;
}

int chercherAutrePosition(JeuEnregistrements& rs, const QString& champ, const QString& valeur, int positionEditee)
{
    const int autre = chercherPosition(rs, champ, valeur, positionEditee);
    // The edited row is made current again whether or not a duplicate was found, so the caller
    // goes on editing the same record.
    rs.allerA(positionEditee);
    return autre;
}
