/*
 * Copies an employer's declaration lines from one group to another inside one transaction, which
 * only a complete copy commits. transfererLignes refuses when the destination has no headers,
 * lacks declaration 1, or already holds lines. It then reads the source through lireSource. A
 * transfer to the principal declaration refuses employees named twice; any other transfer refuses
 * numbers with no header at the destination. Each line is inserted with the employer trimmed, the
 * group set to the destination and, for the principal, the number set to 1. Every refusal passes
 * through fin, which rolls back and counts no lines.
 */
#include "core/TransfertLignes.h"

#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <utility>

#include "core/Zeros.h"
#include "platform/Connexion.h"
#include "platform/LectureTexte.h"
#include "platform/RequetePreparee.h"

namespace {

// The source lines as read, with the places of the columns the copy rewrites
// or the checks read.
struct LignesSource {
    // These are the column names as the query returns them, reused unchanged as the insert's
    // column list.
    QStringList colonnes;
    QList<QVariantList> valeurs;
    // Indexes into colonnes, -1 until lireSource finds them; a copy needs all five.
    int employeur = -1;
    int groupe = -1;
    int numero = -1;
    int salarie = -1;
    int compteur = -1;
};

// The match ignores case, so a description spelling a column differently from the table still
// finds it.
int indexColonne(const QStringList& colonnes, const QString& nom)
{
    for (int i = 0; i < colonnes.size(); ++i)
        if (colonnes[i].compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool lireSource(Connexion& cn, const DescriptionDeclaration& d, const QVariantList& groupe, LignesSource* source,
                QString* erreur)
{
    const RequeteLignes requete = requeteLignesDuGroupe(d, groupe);
    RequetePreparee q(cn, requete.sql);
    if (!q.executer(requete.valeurs)) {
        *erreur = q.erreur();
        return false;
    }
    const QSqlRecord enregistrement = q.requete().record();
    for (int i = 0; i < enregistrement.count(); ++i)
        source->colonnes << enregistrement.fieldName(i);
    // The description's first key is the employer, the second the group and the last the
    // declaration number, so cles must hold at least two entries.
    source->employeur = indexColonne(source->colonnes, d.cles[0].ligne);
    source->groupe = indexColonne(source->colonnes, d.cles[1].ligne);
    source->numero = indexColonne(source->colonnes, d.cles.last().ligne);
    source->salarie = indexColonne(source->colonnes, d.colonneSalarie);
    source->compteur = indexColonne(source->colonnes, d.colonneCompteur);
    if (source->employeur < 0 || source->groupe < 0 || source->numero < 0 || source->salarie < 0
        || source->compteur < 0) {
        *erreur = QStringLiteral("colonnes de la table %1 incomplètes").arg(d.tableLignes);
        return false;
    }
    // Each row is copied in column order, so valeurs and colonnes share their indexes.
    while (q.suivante()) {
        QVariantList ligne;
        ligne.reserve(source->colonnes.size());
        for (int i = 0; i < source->colonnes.size(); ++i)
            ligne << q.valeur(i);
        source->valeurs << std::move(ligne);
    }
    return true;
}

QString salarieDe(const LignesSource& source, const QVariantList& ligne)
{
    return salarieDeLigne(ligne[source.salarie].toString(), ligne[source.compteur].toLongLong());
}

// The employees that more than one source line names, each once.
QStringList salariesEnDouble(const LignesSource& source)
{
    // An employee is its trimmed number paired with its counter. The first line for an employee
    // goes into vus, the second into doubles and noms, and any further one nowhere: lines A, A, A,
    // B give ["A"].
    QSet<std::pair<QString, qint64>> vus;
    QSet<std::pair<QString, qint64>> doubles;
    QStringList noms;
    for (const QVariantList& ligne : source.valeurs) {
        const std::pair<QString, qint64> salarie{rogner(ligne[source.salarie].toString()),
                                                 ligne[source.compteur].toLongLong()};
        if (!vus.contains(salarie)) {
            vus.insert(salarie);
        } else if (!doubles.contains(salarie)) {
            doubles.insert(salarie);
            noms << salarieDe(source, ligne);
        }
    }
    return noms;
}

// The declaration numbers of the source lines that are not among the
// destination's.
QList<int> numerosManquants(const LignesSource& source, const QList<int>& existants)
{
    QList<int> manquants;
    for (const QVariantList& ligne : source.valeurs) {
        // Only distinct numbers are kept, then sorted: existing numbers {1, 2} and source numbers
        // 3, 1, 5, 3 give [3, 5].
        const int n = int(ligne[source.numero].toLongLong());
        if (!existants.contains(n) && !manquants.contains(n))
            manquants << n;
    }
    std::sort(manquants.begin(), manquants.end());
    return manquants;
}

} // namespace

QString salarieDeLigne(const QString& numero, qint64 compteur)
{
    const QString n = rogner(numero);
    // Lines carrying NumeroSalarieVide are told apart by their counter; any other number is named
    // by itself, trimmed.
    return n == NumeroSalarieVide ? QStringLiteral("%1 (cpt_z %2)").arg(n).arg(compteur) : n;
}

ResultatTransfert transfererLignes(Connexion& cn, const DescriptionDeclaration& d, const QVariant& employeur,
                                   const QVariant& source, const QVariant& destination, NumeroTransfert numero,
                                   const std::function<void()>& apresLigne)
{
    ResultatTransfert r;
    // Every refusal rolls back, so the destination is unchanged whichever check stops the copy.
    auto fin = [&](ResultatTransfert::Issue issue, const QString& erreur = QString()) {
        cn.annulerTransaction();
        r.issue = issue;
        r.erreur = erreur;
        r.lignesCopiees = 0;
        return r;
    };
    // With no transaction started there is nothing to roll back, so the error is returned without
    // going through fin.
    if (!cn.commencerTransaction()) {
        r.erreur = cn.derniereErreur();
        return r;
    }

    // The destination's declarations: the principal one must be among them.
    const QVariantList groupeDestination{employeur, destination};
    const NumerosExistants existants = numerosExistants(cn, d, groupeDestination);
    if (!existants.lus)
        return fin(ResultatTransfert::Echec, existants.erreur);
    if (existants.numeros.isEmpty())
        return fin(ResultatTransfert::EnteteAbsente);
    if (!existants.numeros.contains(1))
        return fin(ResultatTransfert::PrincipaleAbsente);

    const RequeteLignes destinationLignes = requeteLignesDuGroupe(d, groupeDestination);
    bool lu = false;
    // The limit inside the count stops at the first destination line, so the value is 0 or 1.
    const QVariant presentes = cn.valeur(QStringLiteral("select count(*) from (%1 limit 1)").arg(destinationLignes.sql),
                                         destinationLignes.valeurs, &lu);
    if (!lu)
        return fin(ResultatTransfert::Echec, cn.derniereErreur());
    if (presentes.toLongLong() > 0)
        return fin(ResultatTransfert::LignesExistantes);

    LignesSource lignes;
    QString erreur;
    if (!lireSource(cn, d, {employeur, source}, &lignes, &erreur))
        return fin(ResultatTransfert::Echec, erreur);
    if (numero == NumeroTransfert::Principale) {
        r.salariesEnDouble = salariesEnDouble(lignes);
        if (!r.salariesEnDouble.isEmpty())
            return fin(ResultatTransfert::SalariesEnDouble);
    } else {
        r.numerosManquants = numerosManquants(lignes, existants.numeros);
        if (!r.numerosManquants.isEmpty())
            return fin(ResultatTransfert::EntetesManquantes);
    }

    QStringList marques;
    for (qsizetype i = 0; i < lignes.colonnes.size(); ++i)
        marques << QStringLiteral("?");
    // Columns and placeholders both come from the source record, so every column is copied and the
    // values bind by position.
    RequetePreparee ajout(cn, QStringLiteral("insert into %1 (%2) values (%3)")
                                  .arg(d.tableLignes, lignes.colonnes.join(QStringLiteral(", ")),
                                       marques.join(QStringLiteral(", "))));
    for (qsizetype i = 0; i < lignes.valeurs.size(); ++i) {
        QVariantList copie = lignes.valeurs[i];
        copie[lignes.employeur] = rogner(copie[lignes.employeur].toString());
        copie[lignes.groupe] = destination;
        if (numero == NumeroTransfert::Principale)
            copie[lignes.numero] = 1;
        if (!ajout.executer(copie)) {
            const QString refus = ajout.erreur();
            // The failed statement is finished before fin rolls back.
            ajout.requete().finish();
            // The line number counts from 1: a failure on the first line gives 1. The employee is
            // named from the source line as read.
            r.ligneEnEchec = i + 1;
            r.salarieEnEchec = salarieDe(lignes, lignes.valeurs[i]);
            return fin(ResultatTransfert::Echec, refus);
        }
        // apresLigne runs after each inserted line, never after a failed one.
        if (apresLigne)
            apresLigne();
    }
    // A failed commit goes through fin as well, so it is rolled back and no line is counted.
    if (!cn.validerTransaction())
        return fin(ResultatTransfert::Echec, cn.derniereErreur());
    r.issue = ResultatTransfert::Transfere;
    r.lignesCopiees = lignes.valeurs.size();
    return r;
}
