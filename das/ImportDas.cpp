#include "das/ImportDas.h"

#include <QHash>
#include <QSet>
#include <limits>

#include "core/Declarations.h"
#include "core/ReglesReference.h"
#include "core/Zeros.h"
#include "platform/ChampFixe.h"
#include "platform/Connexion.h"
#include "platform/LectureTexte.h"
#include "platform/LecteurLignes.h"
#include "platform/RaisonSysteme.h"
#include "platform/RequetePreparee.h"

const QString EnteteDasV1 = QStringLiteral("DAS TREVAQUIN VER 1.0");
const QString EnteteDasV2 = QStringLiteral("DAS TREVAQUIN VER 2.0");

namespace {

// The treatments of a field once trimmed.
QString majuscules(const QString& texte)
{
    // A field already in capitals is kept as it is, without a conversion.
    for (const QChar c : texte)
        if (c.unicode() >= 0x80 || (c.unicode() >= u'a' && c.unicode() <= u'z'))
            return texte.toUpper();
    return texte;
}
// An amount: no blank between its digit groups, and "," as well as "." for
// its decimal point.
QString montant(const QString& texte) { return sansBlancs(texte).replace(QLatin1Char(','), QLatin1Char('.')); }

const QString DefautNon = QStringLiteral("N");
const QString DefautEntree = QStringLiteral("E");
const QString DefautMasculin = QStringLiteral("M");

const ColonneFichier<EnteteDasLue> colonnesEntete[] = {
    {{QStringLiteral("num_emp"), 1, 8}, &EnteteDasLue::numEmp},
    {{QStringLiteral("annee"), 9, 4}, &EnteteDasLue::annee},
    {{QStringLiteral("Type"), 13, 2}, &EnteteDasLue::type, sansBlancs},
    {{QStringLiteral("sum_annuel"), 15, 15}, &EnteteDasLue::sumAnnuel, montant},
    {{QStringLiteral("total_salarie"), 30, 5}, &EnteteDasLue::totalSalarie, sansBlancs},
};

const ColonneFichier<LigneDasLue> colonnesLigne[] = {
    {{QStringLiteral("num_salarie"), 1, 12}, &LigneDasLue::numSalarie, nullptr, &NumeroSalarieVide},
    {{QStringLiteral("nom"), 13, 30}, &LigneDasLue::nom},
    {{QStringLiteral("prenom"), 43, 30}, &LigneDasLue::prenom},
    {{QStringLiteral("sf"), 73, 1}, &LigneDasLue::sf, majuscules},
    {{QStringLiteral("date_naiss"), 74, 10}, &LigneDasLue::dateNaiss},
    {{QStringLiteral("lieu_naiss"), 84, 40}, &LigneDasLue::lieuNaiss},
    {{QStringLiteral("adresse"), 124, 50}, &LigneDasLue::adresse},
    {{QStringLiteral("ville"), 174, 50}, &LigneDasLue::ville},
    {{QStringLiteral("c_postal"), 224, 5}, &LigneDasLue::cPostal},
    {{QStringLiteral("presume"), 229, 1}, &LigneDasLue::presume, majuscules, &DefautNon},
    {{QStringLiteral("etranger"), 230, 1}, &LigneDasLue::etranger, majuscules, &DefautNon},
    {{QStringLiteral("num_cpt_ccp"), 231, 20}, &LigneDasLue::numCptCcp},
    {{QStringLiteral("num_cpt_banc"), 251, 20}, &LigneDasLue::numCptBanc},
    {{QStringLiteral("profes"), 301, 25}, &LigneDasLue::profes},
    {{QStringLiteral("sal_annuel"), 326, 15}, &LigneDasLue::salAnnuel, montant},
    {{QStringLiteral("nbj_travail"), 341, 5}, &LigneDasLue::nbjTravail, sansBlancs},
    {{QStringLiteral("type_dure"), 346, 1}, &LigneDasLue::typeDure, majuscules},
    {{QStringLiteral("date_es"), 347, 10}, &LigneDasLue::dateEs},
    {{QStringLiteral("type_date_es"), 357, 1}, &LigneDasLue::typeDateEs, majuscules, &DefautEntree},
    {{QStringLiteral("SEXE"), 358, 1}, &LigneDasLue::sexe, majuscules, &DefautMasculin},
};

// The fields the second format adds.
const ColonneFichier<LigneDasLue> colonnesDeuxiemeFormat[] = {
    {{QStringLiteral("Telephone"), 359, 10}, &LigneDasLue::telephone, majuscules},
    {{QStringLiteral("Email"), 369, 40}, &LigneDasLue::email, majuscules},
    {{QStringLiteral("CinNumber"), 409, 15}, &LigneDasLue::cinNumber, majuscules},
    {{QStringLiteral("IdNat"), 424, 3}, &LigneDasLue::idNat, majuscules},
};

// "(colonnes 9 à 12)" for a field of a table.
template <class T, size_t N> QString colonnes(const ColonneFichier<T> (&table)[N], QString T::*membre)
{
    for (const ColonneFichier<T>& c : table)
        if (c.membre == membre)
            return QStringLiteral("(colonnes %1 à %2)").arg(c.champ.debut).arg(c.champ.debut + c.champ.largeur - 1);
    return QString();
}
QString colonnesEnteteDe(QString EnteteDasLue::*membre) { return colonnes(colonnesEntete, membre); }
QString colonnesLigneDe(QString LigneDasLue::*membre) { return colonnes(colonnesLigne, membre); }

// A whole number of the file from 0 to the largest the column holds.
std::optional<qint64> entierBorne(const QString& texte, qint64 maximum)
{
    const auto n = lireNombreSaisi(texte);
    if (!n || *n > maximum)
        return std::nullopt;
    return n;
}

// The cause of a field left empty.
QString causeVide(const QString& libelle, const QString& colonnesChamp)
{
    return QStringLiteral("%1 %2 est vide.").arg(libelle, colonnesChamp);
}

// An employee line, its values converted.
struct LigneDasImportee {
    LigneDasLue champs;
    QDate naissance;
    double salaire = 0;
    qint64 duree = 0;
    QDate dateEs;          // invalid when the field is empty: stored as no value
};

// Converts the header; Importe, or the issue of its fault with its cause.
ResultatImportDas::Issue convertirEntete(const EnteteDasLue& lue, int anneeCourante, EnteteDasImportee* entete,
                                         ErreurImport* erreur)
{
    auto faute = [&](const QString& cause) { *erreur = {2, cause}; };
    const auto annee = lireNombreSaisi(lue.annee);
    if (!annee) {
        faute(QStringLiteral("l'année de campagne « %1 » %2 n'est pas un nombre.")
                  .arg(lue.annee, colonnesEnteteDe(&EnteteDasLue::annee)));
        return ResultatImportDas::Incorrect;
    }
    if (*annee < 1998 || *annee > anneeCourante) {
        faute(QStringLiteral("l'année de campagne %1 n'est pas comprise entre 1998 et %2.").arg(lue.annee).arg(anneeCourante));
        return ResultatImportDas::AnneeIncorrecte;
    }
    entete->annee = int(*annee);
    if (!numeroEmployeurValide(lue.numEmp)) {
        faute(QStringLiteral("le numéro d'employeur « %1 » %2 doit compter exactement 8 chiffres.")
                  .arg(lue.numEmp, colonnesEnteteDe(&EnteteDasLue::numEmp)));
        return ResultatImportDas::Incorrect;
    }
    entete->numEmp = lue.numEmp;
    const auto type = entierBorne(lue.type, std::numeric_limits<qint16>::max());
    if (!type) {
        faute(QStringLiteral("le numéro de déclaration « %1 » %2 n'est pas un nombre entier.")
                  .arg(lue.type, colonnesEnteteDe(&EnteteDasLue::type)));
        return ResultatImportDas::Incorrect;
    }
    entete->type = int(*type);
    const auto somme = valeurNombre(lue.sumAnnuel);
    if (!somme) {
        faute(QStringLiteral("le total des salaires déclaré « %1 » %2 n'est pas un nombre.")
                  .arg(lue.sumAnnuel, colonnesEnteteDe(&EnteteDasLue::sumAnnuel)));
        return ResultatImportDas::Incorrect;
    }
    entete->sumAnnuel = *somme;
    const auto total = entierBorne(lue.totalSalarie, NombreSalariesMaximum);
    if (!total) {
        faute(QStringLiteral("le nombre de salariés déclaré « %1 » %2 n'est pas un nombre entier de 0 à %3.")
                  .arg(lue.totalSalarie, colonnesEnteteDe(&EnteteDasLue::totalSalarie))
                  .arg(NombreSalariesMaximum));
        return ResultatImportDas::Incorrect;
    }
    entete->totalSalarie = int(*total);
    return ResultatImportDas::Importe;
}

// Converts an employee line; the cause of its first fault, "" when none.
QString convertirLigne(LigneDasImportee* ligne)
{
    const LigneDasLue& c = ligne->champs;
    if (c.dateNaiss.isEmpty())
        return causeVide(QStringLiteral("la date de naissance"), colonnesLigneDe(&LigneDasLue::dateNaiss));
    const auto naissance = lireDate(c.dateNaiss);
    if (!naissance)
        return QStringLiteral("la date de naissance « %1 » n'est pas une date jj/mm/aaaa.").arg(c.dateNaiss);
    ligne->naissance = *naissance;
    if (c.salAnnuel.isEmpty())
        return causeVide(QStringLiteral("le salaire annuel"), colonnesLigneDe(&LigneDasLue::salAnnuel));
    const auto salaire = valeurNombre(c.salAnnuel);
    if (!salaire)
        return QStringLiteral("le salaire annuel « %1 » n'est pas un nombre.").arg(c.salAnnuel);
    ligne->salaire = *salaire;
    if (c.nbjTravail.isEmpty())
        return causeVide(QStringLiteral("la durée de travail"), colonnesLigneDe(&LigneDasLue::nbjTravail));
    const auto duree = entierBorne(c.nbjTravail, std::numeric_limits<qint32>::max());
    if (!duree)
        return QStringLiteral("la durée de travail « %1 » n'est pas un nombre entier.").arg(c.nbjTravail);
    ligne->duree = *duree;
    ligne->dateEs = QDate();
    if (!c.dateEs.isEmpty()) {
        const auto mouvement = lireDate(c.dateEs);
        if (!mouvement)
            return QStringLiteral("la date d'entrée ou de sortie « %1 » n'est pas une date jj/mm/aaaa.").arg(c.dateEs);
        ligne->dateEs = *mouvement;
    }
    return QString();
}

// The key under which the register finds an SS number: its text compares
// without regard to the case of the 26 ASCII letters (COLLATE NOCASE), every
// other character as it is. A number of the register that holds a NUL
// character compares in a way of its own, but a file's number holds none
// (the reader refuses such a line), and matches it neither in memory nor in
// the register.
QString cleNumeroSalarie(const QString& numero)
{
    QString cle = numero;
    for (qsizetype i = 0; i < cle.size(); ++i) {
        const char16_t u = cle.at(i).unicode();
        if (u >= u'A' && u <= u'Z')
            cle[i] = QChar(u + (u'a' - u'A'));
    }
    return cle;
}

// Whether a number holds one of the 52 ASCII letters, the only characters
// whose case the register leaves aside.
bool aUneLettreAscii(const QString& numero)
{
    for (const QChar c : numero) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
            return true;
    }
    return false;
}

} // namespace

EnteteDasLue lireEnteteDas(const QString& ligne) { return lireColonnes(ligne, colonnesEntete); }

namespace {
void lireLigneDas(QStringView ligne, bool deuxiemeFormat, LigneDasLue& lue)
{
    lireColonnes(ligne, colonnesLigne, lue);
    if (deuxiemeFormat)
        lireColonnes(ligne, colonnesDeuxiemeFormat, lue);
}
} // namespace

LigneDasLue lireLigneDas(const QString& ligne, bool deuxiemeFormat)
{
    LigneDasLue lue;
    lireLigneDas(ligne, deuxiemeFormat, lue);
    return lue;
}

ResultatImportDas importerFichierDas(Connexion& cn, LecteurLignes& lecteur, int anneeCourante,
                                     const std::function<void()>& apresLigne)
{
    ResultatImportDas r;
    auto refus = [&](ResultatImportDas::Issue issue, const ErreurImport& erreur) {
        r.issue = issue;
        r.erreur = erreur;
        return r;
    };
    // The first line is checked before anything else is read.
    if (!lecteur.lireLigne())
        return refus(ResultatImportDas::Incorrect, erreurPremiereLigne(lecteur));
    if (lecteur.ligne() != EnteteDasV1 && lecteur.ligne() != EnteteDasV2)
        return refus(ResultatImportDas::Incorrect,
                     {1, QStringLiteral("la première ligne doit être « %1 » ou « %2 ».").arg(EnteteDasV1, EnteteDasV2)});
    r.deuxiemeFormat = lecteur.ligne() == EnteteDasV2;
    if (!lecteur.lireLigne())
        return refus(ResultatImportDas::Incorrect,
                     lecteur.enFaute() ? erreurDeLecture(lecteur)
                                       : ErreurImport{2, QStringLiteral("la ligne d'entête de la déclaration manque.")});
    ErreurImport fauteEntete;
    if (const auto issue = convertirEntete(lireEnteteDas(lecteur.ligne()), anneeCourante, &r.entete, &fauteEntete);
        issue != ResultatImportDas::Importe)
        return refus(issue, fauteEntete);

    auto fin = [&](ResultatImportDas::Issue issue, qsizetype ligne, const QString& cause) {
        cn.annulerTransaction();
        ResultatImportDas echec;
        echec.issue = issue;
        echec.deuxiemeFormat = r.deuxiemeFormat;
        echec.entete = r.entete;
        echec.erreur = {ligne, cause};
        return echec;
    };
    if (!cn.commencerTransaction()) {
        r.erreur = {0, etapeRefusee(QStringLiteral("la base de données refuse la transaction"), cn.derniereErreur())};
        return r;
    }

    // A header of the employer for that campaign refuses the file, but only
    // once its lines are found right: a wrong file is told as wrong, before
    // the clerk is asked to delete a declaration for it. Its lines are then
    // checked and not written.
    const EnteteDasImportee& e = r.entete;
    RequetePreparee enteteExiste(cn, QStringLiteral("SELECT 1 FROM entete_das WHERE num_emp = ? AND annee = ?"));
    if (!enteteExiste.executer({e.numEmp, e.annee}))
        return fin(ResultatImportDas::Echec, 2,
                   etapeRefusee(QStringLiteral("recherche de l'entête DAS impossible"), enteteExiste.erreur()));
    const bool ecrire = !enteteExiste.uneLigne();

    RequetePreparee employeurExiste(cn, QStringLiteral("SELECT 1 FROM employeur WHERE num_emp = ?"));
    RequetePreparee campagneExiste(cn, QStringLiteral("SELECT 1 FROM annee WHERE annee = ?"));
    RequetePreparee dernierCompteur(cn, QStringLiteral("SELECT max(cpt_z) FROM salarie"));
    RequetePreparee ajoutEntete(cn, QStringLiteral("INSERT INTO entete_das (num_emp, annee, Type, sum_annuel, "
                                                   "total_salarie, sum_calc, total_calc) VALUES (?, ?, ?, ?, ?, 0, 0)"));
    RequetePreparee salarieExiste(cn, QStringLiteral("SELECT 1 FROM salarie WHERE num_salarie = ? LIMIT 1"));
    RequetePreparee tailleRegistre(cn, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM salarie LIMIT ?)"));
    qint64 compteur = 0;
    bool registreEnMemoire = false;
    QSet<QString> numerosConnus;
    if (ecrire) {
        if (!employeurExiste.executer({e.numEmp}))
            return fin(ResultatImportDas::Echec, 2,
                       etapeRefusee(QStringLiteral("recherche de l'employeur impossible"), employeurExiste.erreur()));
        if (!employeurExiste.uneLigne()) {
            // The clerk completes the employer afterwards in the employer list.
            RequetePreparee ajout(cn, QStringLiteral("INSERT INTO employeur (num_emp, rais_soc, adresse, tel, Mail) "
                                                     "VALUES (?, ' ', ' ', ' ', ' ')"));
            if (!ajout.executer({e.numEmp}))
                return fin(ResultatImportDas::Echec, 2,
                           etapeRefusee(QStringLiteral("ajout de l'employeur impossible"), ajout.erreur()));
            r.employeurAjoute = true;
        }

        if (!campagneExiste.executer({e.annee}))
            return fin(ResultatImportDas::Echec, 2,
                       etapeRefusee(QStringLiteral("recherche de la campagne impossible"), campagneExiste.erreur()));
        if (!campagneExiste.uneLigne()) {
            RequetePreparee ajout(cn, QStringLiteral("INSERT INTO annee (annee, compagne) VALUES (?, ?)"));
            const QString libelle = QStringLiteral("du 01/07/%1  au 30/06/%2").arg(e.annee - 1).arg(e.annee);
            if (!ajout.executer({e.annee, libelle}))
                return fin(ResultatImportDas::Echec, 2,
                           etapeRefusee(QStringLiteral("ajout de la campagne impossible"), ajout.erreur()));
            r.campagneAjoutee = true;
        }

        // Employees without SS number are told apart by their counter,
        // numbered after the highest counter of the register.
        if (!dernierCompteur.executer())
            return fin(ResultatImportDas::Echec, 0,
                       etapeRefusee(QStringLiteral("lecture des compteurs de salariés impossible"),
                                    dernierCompteur.erreur()));
        compteur = dernierCompteur.premiereValeur().toLongLong();

        if (!ajoutEntete.executer({e.numEmp, e.annee, e.type, e.sumAnnuel, e.totalSalarie}))
            return fin(ResultatImportDas::Echec, 2,
                       etapeRefusee(QStringLiteral("ajout de l'entête DAS impossible"), ajoutEntete.erreur()));

        // Whether the register holds an SS number. When it has no more
        // employees than the file can have lines, their numbers are read
        // once, at no more cost than the lines themselves and in memory of
        // the same measure as the numbers the file's own check keeps, and
        // each line looks its number up in memory; otherwise each number is
        // looked up in the register, which also holds the employees the
        // import added. A line that is stored reaches its duration (columns
        // 341 to 345) and ends with its line end, so the file holds no more
        // such lines than its size over 342 bytes.
        const qint64 lignesPossibles = lecteur.taille() / 342 + 1;
        if (!tailleRegistre.executer({lignesPossibles + 1}))
            return fin(ResultatImportDas::Echec, 0,
                       etapeRefusee(QStringLiteral("lecture du registre des salariés impossible"),
                                    tailleRegistre.erreur()));
        registreEnMemoire = tailleRegistre.premiereValeur().toLongLong() <= lignesPossibles;
        if (registreEnMemoire) {
            RequetePreparee numeros(cn, QStringLiteral("SELECT num_salarie FROM salarie WHERE typeof(num_salarie) = 'text'"));
            if (!numeros.executer())
                return fin(ResultatImportDas::Echec, 0,
                           etapeRefusee(QStringLiteral("lecture du registre des salariés impossible"), numeros.erreur()));
            while (numeros.suivante())
                numerosConnus.insert(cleNumeroSalarie(numeros.valeur(0).toString()));
        }
    }

    RequetePreparee ajoutSalarie(cn, QStringLiteral(
                                         "INSERT INTO salarie (num_salarie, cpt_z, nom, prenom, sf, date_naiss, lieu_naiss, "
                                         "adresse, ville, c_postal, presume, etranger, num_cpt_ccp, num_cpt_banc, banque, "
                                         "agence_banque, profes, SEXE, Telephone, Email, CinNumber, IdNat) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    RequetePreparee ajoutLigne(cn, QStringLiteral("INSERT INTO ligne_das (num_salarie, num_emp, cpt_z, annee, type_das, "
                                                  "sal_annuel, nbj_travail, type_dure, date_es, type_date_es) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant texteVide = texteStocke(QString());

    // An employee with an SS number has one line in a declaration: a number
    // met again is a fault of the file, named with the line that had it first.
    QHash<QString, qsizetype> premieres;
    LigneDasImportee ligne;
    // One employee line, checked (and stored when the file is written); on a
    // fault, false with the fault's issue and cause.
    ResultatImportDas::Issue issue = ResultatImportDas::Importe;
    ErreurImport faute;
    auto refuser = [&](ResultatImportDas::Issue laquelle, qsizetype numero, const QString& cause) {
        issue = laquelle;
        faute = {numero, cause};
        return false;
    };
    auto importerLigne = [&](const QString& texte, qsizetype numero) {
        lireLigneDas(texte, r.deuxiemeFormat, ligne.champs);
        if (const QString cause = convertirLigne(&ligne); !cause.isEmpty())
            return refuser(ResultatImportDas::Incorrect, numero, cause);
        const LigneDasLue& c = ligne.champs;
        if (c.numSalarie != NumeroSalarieVide) {
            const auto premiere = premieres.constFind(c.numSalarie);
            if (premiere != premieres.constEnd())
                return refuser(ResultatImportDas::Incorrect, numero,
                               QStringLiteral("le numéro de sécurité sociale %1 figure déjà à la ligne %2 ; un "
                                              "salarié n'a qu'une ligne dans une DAS.")
                                   .arg(c.numSalarie)
                                   .arg(premiere.value()));
            premieres.insert(c.numSalarie, numero);
        }
        if (ecrire) {
            // An employee with an SS number is taken from the register when
            // it holds him; one without is always a new employee.
            bool nouveau = true;
            qint64 cptZ = 1;
            if (c.numSalarie == NumeroSalarieVide) {
                cptZ = ++compteur;
            } else if (registreEnMemoire && !aUneLettreAscii(c.numSalarie)) {
                // Such a number matches in the register only itself, and an
                // earlier line of the file with it would have been refused:
                // the numbers read before the import answer for it alone.
                nouveau = !numerosConnus.contains(cleNumeroSalarie(c.numSalarie));
            } else {
                if (!salarieExiste.executer({c.numSalarie}))
                    return refuser(ResultatImportDas::Echec, numero,
                                   etapeRefusee(QStringLiteral("recherche du salarié impossible"),
                                                salarieExiste.erreur()));
                nouveau = !salarieExiste.uneLigne();
            }
            if (nouveau) {
                if (!ajoutSalarie.executerAvec(c.numSalarie, cptZ, texteStocke(c.nom), texteStocke(c.prenom),
                                               texteStocke(c.sf), texteDateStockee(ligne.naissance),
                                               texteStocke(c.lieuNaiss), texteStocke(c.adresse), texteStocke(c.ville),
                                               texteStocke(c.cPostal), c.presume, c.etranger, texteStocke(c.numCptCcp),
                                               texteStocke(c.numCptBanc), texteVide, texteVide, texteStocke(c.profes),
                                               c.sexe, texteStocke(c.telephone), texteStocke(c.email),
                                               texteStocke(c.cinNumber), texteStocke(c.idNat)))
                    return refuser(ResultatImportDas::Echec, numero,
                                   etapeRefusee(QStringLiteral("ajout du salarié impossible"), ajoutSalarie.erreur()));
                ++r.salariesAjoutes;
            }
            if (!ajoutLigne.executerAvec(c.numSalarie, e.numEmp, cptZ, e.annee, e.type, ligne.salaire, ligne.duree,
                                         texteStocke(c.typeDure),
                                         ligne.dateEs.isValid() ? QVariant(texteDateStockee(ligne.dateEs)) : QVariant(),
                                         c.typeDateEs))
                return refuser(ResultatImportDas::Echec, numero,
                               etapeRefusee(QStringLiteral("ajout de la ligne DAS impossible"), ajoutLigne.erreur()));
            ++r.lignesAjoutees;
        }
        if (apresLigne)
            apresLigne();
        return true;
    };

    // A blank line reads as the empty line, whose birth date is missing.
    if (!lireLignesSansBlanchesFinales(lecteur, importerLigne)) {
        if (lecteur.enFaute())
            return fin(ResultatImportDas::Incorrect, lecteur.numeroLigne(), erreurDeLecture(lecteur).cause);
        return fin(issue, faute.ligne, faute.cause);
    }
    if (!ecrire)
        return fin(ResultatImportDas::EnteteExistante, 2, QString());

    if (!cn.validerTransaction())
        return fin(ResultatImportDas::Echec, 0,
                   etapeRefusee(QStringLiteral("l'enregistrement final a échoué"), cn.derniereErreur()));
    r.issue = ResultatImportDas::Importe;
    return r;
}

ResultatImportDas importerFichierDas(Connexion& cn, const QString& chemin, int anneeCourante,
                                     const std::function<void()>& apresLigne)
{
    LecteurLignes lecteur;
    if (!lecteur.ouvrir(chemin)) {
        ResultatImportDas r;
        r.issue = ResultatImportDas::Incorrect;
        r.erreur = {0, QStringLiteral("le fichier « %1 » ne peut pas être lu.").arg(chemin)};
        return r;
    }
    return importerFichierDas(cn, lecteur, anneeCourante, apresLigne);
}
