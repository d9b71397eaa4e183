#include "das/ImportDas.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <limits>

#include "core/Amorcage.h"
#include "core/Declarations.h"
#include "core/ReglesReference.h"
#include "core/Zeros.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "platform/LectureTexte.h"
#include "platform/LignesOctets.h"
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

// Converts the header; its fault, when it has one, is added.
LectureFichierDas::Issue convertirEntete(const EnteteDasLue& lue, int anneeCourante, EnteteDasImportee* entete,
                                        QList<ErreurImport>* erreurs)
{
    auto faute = [&](const QString& cause) { erreurs->append({2, cause}); };
    const auto annee = lireNombreSaisi(lue.annee);
    if (!annee) {
        faute(QStringLiteral("l'année de campagne « %1 » %2 n'est pas un nombre.")
                  .arg(lue.annee, colonnesEnteteDe(&EnteteDasLue::annee)));
        return LectureFichierDas::Incorrect;
    }
    if (*annee < 1998 || *annee > anneeCourante) {
        faute(QStringLiteral("l'année de campagne %1 n'est pas comprise entre 1998 et %2.").arg(lue.annee).arg(anneeCourante));
        return LectureFichierDas::AnneeIncorrecte;
    }
    entete->annee = int(*annee);
    if (!numeroEmployeurValide(lue.numEmp)) {
        faute(QStringLiteral("le numéro d'employeur « %1 » %2 doit compter exactement 8 chiffres.")
                  .arg(lue.numEmp, colonnesEnteteDe(&EnteteDasLue::numEmp)));
        return LectureFichierDas::Incorrect;
    }
    entete->numEmp = lue.numEmp;
    const auto type = entierBorne(lue.type, std::numeric_limits<qint16>::max());
    if (!type) {
        faute(QStringLiteral("le numéro de déclaration « %1 » %2 n'est pas un nombre entier.")
                  .arg(lue.type, colonnesEnteteDe(&EnteteDasLue::type)));
        return LectureFichierDas::Incorrect;
    }
    entete->type = int(*type);
    const auto somme = valeurNombre(lue.sumAnnuel);
    if (!somme) {
        faute(QStringLiteral("le total des salaires déclaré « %1 » %2 n'est pas un nombre.")
                  .arg(lue.sumAnnuel, colonnesEnteteDe(&EnteteDasLue::sumAnnuel)));
        return LectureFichierDas::Incorrect;
    }
    entete->sumAnnuel = *somme;
    const auto total = entierBorne(lue.totalSalarie, NombreSalariesMaximum);
    if (!total) {
        faute(QStringLiteral("le nombre de salariés déclaré « %1 » %2 n'est pas un nombre entier de 0 à %3.")
                  .arg(lue.totalSalarie, colonnesEnteteDe(&EnteteDasLue::totalSalarie))
                  .arg(NombreSalariesMaximum));
        return LectureFichierDas::Incorrect;
    }
    entete->totalSalarie = int(*total);
    return LectureFichierDas::Lu;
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
// other character as it is. A number holding a NUL character compares in a
// way of its own and is always looked up in the register.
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

LectureFichierDas analyserFichierDas(const QByteArray& octets, int anneeCourante)
{
    LectureFichierDas r;
    // The lines are decoded one at a time as they are read.
    LignesOctets lignes(octets);
    const QString format = lignes.ligne(0).toString();
    if (format != EnteteDasV1 && format != EnteteDasV2) {
        r.erreurs.append({1, QStringLiteral("la première ligne doit être « %1 » ou « %2 ».").arg(EnteteDasV1, EnteteDasV2)});
        return r;
    }
    r.fichier.deuxiemeFormat = format == EnteteDasV2;
    if (lignes.nombre() < 2) {
        r.erreurs.append({2, QStringLiteral("la ligne d'entête de la déclaration manque.")});
        return r;
    }
    r.issue = convertirEntete(lireEnteteDas(lignes.ligne(1).toString()), anneeCourante, &r.fichier.entete, &r.erreurs);
    if (r.issue != LectureFichierDas::Lu)
        return r;

    // Every line is read, so that every fault is known at once. An employee
    // with an SS number has one line in a declaration: a number met again
    // is a fault of the file.
    const qsizetype fin = lignes.nombreSansBlanchesFinales(2);
    QHash<QString, qsizetype> premieres;
    premieres.reserve(fin - 2);
    r.fichier.lignes.reserve(fin - 2);
    for (qsizetype i = 2; i < fin; ++i) {
        // Read in its place in the list; taken out again when it is faulty.
        LigneDasImportee& ligne = r.fichier.lignes.emplaceBack();
        ligne.numero = i + 1;
        lireLigneDas(lignes.ligne(i), r.fichier.deuxiemeFormat, ligne.champs);
        QString cause = convertirLigne(&ligne);
        const QString& numero = ligne.champs.numSalarie;
        if (cause.isEmpty() && numero != NumeroSalarieVide) {
            const auto premiere = premieres.constFind(numero);
            if (premiere == premieres.constEnd())
                premieres.insert(numero, ligne.numero);
            else
                cause = QStringLiteral("le numéro de sécurité sociale %1 figure déjà à la ligne %2 ; un salarié n'a "
                                       "qu'une ligne dans une DAS.")
                            .arg(numero)
                            .arg(premiere.value());
        }
        if (!cause.isEmpty()) {
            r.erreurs.append({ligne.numero, cause});
            r.fichier.lignes.removeLast();
        }
    }
    if (!r.erreurs.isEmpty()) {
        r.issue = LectureFichierDas::Incorrect;
        r.fichier.lignes.clear();
    }
    return r;
}

LectureFichierDas lireFichierDas(const QString& chemin, int anneeCourante)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        LectureFichierDas r;
        r.erreurs.append({0, QStringLiteral("le fichier « %1 » ne peut pas être lu.").arg(chemin)});
        return r;
    }
    return analyserFichierDas(lireOctetsFichier(fichier), anneeCourante);
}

ResultatImportDas importerFichierDas(Connexion& cn, const FichierDasImporte& fichier,
                                     const std::function<void()>& apresLigne)
{
    ResultatImportDas r;
    auto fin = [&](ResultatImportDas::Issue issue, qsizetype ligne, const QString& cause) {
        cn.annulerTransaction();
        ResultatImportDas echec;
        echec.issue = issue;
        echec.erreur = {ligne, cause};
        return echec;
    };
    if (!cn.commencerTransaction()) {
        r.erreur = {0, QStringLiteral("la base de données refuse la transaction (%1).").arg(cn.derniereErreur())};
        return r;
    }

    const EnteteDasImportee& e = fichier.entete;
    RequetePreparee enteteExiste(cn, QStringLiteral("SELECT 1 FROM entete_das WHERE num_emp = ? AND annee = ?"));
    if (!enteteExiste.executer({e.numEmp, e.annee}))
        return fin(ResultatImportDas::Echec, 2,
                   QStringLiteral("recherche de l'entête DAS impossible (%1).").arg(enteteExiste.erreur()));
    if (enteteExiste.uneLigne())
        return fin(ResultatImportDas::EnteteExistante, 2, QString());

    RequetePreparee employeurExiste(cn, QStringLiteral("SELECT 1 FROM employeur WHERE num_emp = ?"));
    if (!employeurExiste.executer({e.numEmp}))
        return fin(ResultatImportDas::Echec, 2,
                   QStringLiteral("recherche de l'employeur impossible (%1).").arg(employeurExiste.erreur()));
    if (!employeurExiste.uneLigne()) {
        // The clerk completes the employer afterwards in the employer list.
        RequetePreparee ajout(cn, QStringLiteral("INSERT INTO employeur (num_emp, rais_soc, adresse, tel, Mail) "
                                                 "VALUES (?, ' ', ' ', ' ', ' ')"));
        if (!ajout.executer({e.numEmp}))
            return fin(ResultatImportDas::Echec, 2, QStringLiteral("ajout de l'employeur impossible (%1).").arg(ajout.erreur()));
        r.employeurAjoute = true;
    }

    RequetePreparee campagneExiste(cn, QStringLiteral("SELECT 1 FROM annee WHERE annee = ?"));
    if (!campagneExiste.executer({e.annee}))
        return fin(ResultatImportDas::Echec, 2,
                   QStringLiteral("recherche de la campagne impossible (%1).").arg(campagneExiste.erreur()));
    if (!campagneExiste.uneLigne()) {
        RequetePreparee ajout(cn, QStringLiteral("INSERT INTO annee (annee, compagne) VALUES (?, ?)"));
        const QString libelle = QStringLiteral("du 01/07/%1  au 30/06/%2").arg(e.annee - 1).arg(e.annee);
        if (!ajout.executer({e.annee, libelle}))
            return fin(ResultatImportDas::Echec, 2, QStringLiteral("ajout de la campagne impossible (%1).").arg(ajout.erreur()));
        r.campagneAjoutee = true;
    }

    // Employees without SS number are told apart by their counter, numbered
    // after the highest counter of the register.
    RequetePreparee dernierCompteur(cn, QStringLiteral("SELECT max(cpt_z) FROM salarie"));
    if (!dernierCompteur.executer())
        return fin(ResultatImportDas::Echec, 0,
                   QStringLiteral("lecture des compteurs de salariés impossible (%1).").arg(dernierCompteur.erreur()));
    qint64 compteur = dernierCompteur.premiereValeur().toLongLong();

    RequetePreparee ajoutEntete(cn, QStringLiteral("INSERT INTO entete_das (num_emp, annee, Type, sum_annuel, "
                                                   "total_salarie, sum_calc, total_calc) VALUES (?, ?, ?, ?, ?, 0, 0)"));
    if (!ajoutEntete.executer({e.numEmp, e.annee, e.type, e.sumAnnuel, e.totalSalarie}))
        return fin(ResultatImportDas::Echec, 2, QStringLiteral("ajout de l'entête DAS impossible (%1).").arg(ajoutEntete.erreur()));

    // Whether the register holds an SS number. When it has no more employees
    // than the file has lines, their numbers are read once, at no more cost
    // than the lines themselves, and each line looks its number up in memory;
    // otherwise each number is looked up in the register.
    RequetePreparee salarieExiste(cn, QStringLiteral("SELECT 1 FROM salarie WHERE num_salarie = ? LIMIT 1"));
    RequetePreparee tailleRegistre(cn, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM salarie LIMIT ?)"));
    if (!tailleRegistre.executer({fichier.lignes.size() + 1}))
        return fin(ResultatImportDas::Echec, 0,
                   QStringLiteral("lecture du registre des salariés impossible (%1).").arg(tailleRegistre.erreur()));
    const bool registreEnMemoire = tailleRegistre.premiereValeur().toLongLong() <= fichier.lignes.size();
    QSet<QString> numerosConnus;
    if (registreEnMemoire) {
        RequetePreparee numeros(cn, QStringLiteral("SELECT num_salarie FROM salarie WHERE typeof(num_salarie) = 'text'"));
        if (!numeros.executer())
            return fin(ResultatImportDas::Echec, 0,
                       QStringLiteral("lecture du registre des salariés impossible (%1).").arg(numeros.erreur()));
        while (numeros.suivante())
            numerosConnus.insert(cleNumeroSalarie(numeros.valeur(0).toString()));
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
    for (const LigneDasImportee& ligne : fichier.lignes) {
        const LigneDasLue& c = ligne.champs;
        // An employee with an SS number is taken from the register when it
        // holds him; one without is always a new employee.
        bool nouveau = true;
        qint64 cptZ = 1;
        if (c.numSalarie == NumeroSalarieVide) {
            cptZ = ++compteur;
        } else if (registreEnMemoire && !c.numSalarie.contains(QChar(0))) {
            nouveau = !numerosConnus.contains(cleNumeroSalarie(c.numSalarie));
        } else {
            if (!salarieExiste.executer({c.numSalarie}))
                return fin(ResultatImportDas::Echec, ligne.numero,
                           QStringLiteral("recherche du salarié impossible (%1).").arg(salarieExiste.erreur()));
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
                return fin(ResultatImportDas::Echec, ligne.numero,
                           QStringLiteral("ajout du salarié impossible (%1).").arg(ajoutSalarie.erreur()));
            ++r.salariesAjoutes;
            if (registreEnMemoire && c.numSalarie != NumeroSalarieVide)
                numerosConnus.insert(cleNumeroSalarie(c.numSalarie));
        }
        if (!ajoutLigne.executerAvec(c.numSalarie, e.numEmp, cptZ, e.annee, e.type, ligne.salaire, ligne.duree,
                                     texteStocke(c.typeDure),
                                     ligne.dateEs.isValid() ? QVariant(texteDateStockee(ligne.dateEs)) : QVariant(),
                                     c.typeDateEs))
            return fin(ResultatImportDas::Echec, ligne.numero,
                       QStringLiteral("ajout de la ligne DAS impossible (%1).").arg(ajoutLigne.erreur()));
        ++r.lignesAjoutees;
        if (apresLigne)
            apresLigne();
    }

    if (!cn.validerTransaction())
        return fin(ResultatImportDas::Echec, 0, QStringLiteral("l'enregistrement final a échoué (%1).").arg(cn.derniereErreur()));
    r.issue = ResultatImportDas::Importe;
    return r;
}
