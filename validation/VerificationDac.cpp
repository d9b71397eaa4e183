// The texts of the findings are built from many pieces: joined in one
// allocation each.
#define QT_USE_QSTRINGBUILDER
#include "validation/VerificationDac.h"

#include <algorithm>
#include <optional>

#include "core/Main1.h"
#include "core/Zeros.h"
#include "platform/ParametresRegionaux.h"
#include "validation/OutilsVerification.h"
#include "validation/VerificationFichier.h"

namespace {
const QString TitreChoix = QStringLiteral("Dac INFO");
const QString TitreLecture = QStringLiteral("DAC INFO");
const QString FormatTotal = QStringLiteral("## ### ### ### ###.00");

const QString J = QStringLiteral("J"), H = QStringLiteral("H"), O = QStringLiteral("O"), N = QStringLiteral("N"),
              E = QStringLiteral("E"), S = QStringLiteral("S");

// The minimum hourly wage, in hundredths.
constexpr qint64 SmigHoraireCentimes = 10385;

// Fields of the header line, 1-based as the file's layout numbers them.
enum ChampEntete { NumEmployeur = 1, Periode, TypeDac, AssietteEntete, EffectifTotal, EffectifReel, NombreChampsEntete = EffectifReel };

// Fields of an employee line, 1-based as the file's layout numbers them.
enum Champ {
    NumSalarie = 1, Nom, Prenom, DateNaiss, Presume, NumActeNaiss, CommuneNaiss, PrenomPere, NomMere, PrenomMere,
    Etranger, Nin, NumCptCcp, NumCptBanc, Profes, Assiette, NbJt, TypeNbjt, DateEs, TypeEs, Telephone, Email,
    CinNumber, IdNat, Adresse, NombreChamps = Adresse
};

class VerificationDac : private VerificationParLigne {
public:
    VerificationDac()
        : VerificationParLigne({TitreChoix, TitreLecture, {QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0")},
                  QStringLiteral("Erreur Format de la Première Ligne incorrecte   "), QStringLiteral("LabDAC"),
                  QStringLiteral("Votre fichier présente des anomalies, veuillez vérifier les paramêtres régionaux de "
                                 "votre ordinateur SVP  (mettez le '.' au lieu de la ','   comme sépateur décimal) !")}),
          local_(ParametresRegionaux::separateurDecimal()),
          autre_(local_ == u'.' ? u',' : u'.')
    {
        lierChamps(&f_[NumSalarie], &f_[Nom], &f_[Prenom]);
    }

    ResultatVerification executer(const QString& chemin);

private:
    void reinitialiser();
    bool lireEntete(const QString& nomFichier);
    QString verifEnteteDac() const;
    void afficherEnteteDac();
    void decouperLigneDac(const QString& ligne);
    void traiterLigne(const QString& ligne);
    void verifierLigne();
    bool national() const { return f_[Etranger] != O; }
    void comparerTotaux();
    void rendreVerdict();

    // One check per field, each named after the field it checks; lib is the
    // label that the entries show.
    void verifEtranger(const QString& lib);
    void verifNumeroSS(const QString& lib);
    void verifNomOuPrenom(QString& valeur, const QString& lib);
    void verifDateNaissance(const QString& lib);
    void verifPrenomPere(const QString& lib);
    void verifParentMere(QString& valeur, const QString& lib);
    void verifLongueur(QString& valeur, const QString& lib, qsizetype minimum);
    void verifNin(const QString& lib);
    void verifActeNaissance(const QString& lib);
    void verifCommune(const QString& lib);
    void verifNationalite(const QString& lib);
    void verifPresume(const QString& lib);
    void verifComptes(const QString& lib);
    void verifAssiette(const QString& lib);
    void verifDuree(const QString& lib);
    void verifTypeDuree(const QString& lib);
    void verifDateEs(const QString& lib);
    void verifMouvement(const QString& lib);
    void verifContact(QString& valeur, const QString& lib, bool (*valide)(const QString&));

    // What several field checks share.
    bool nombreAdmis(const QString& valeur, const QString& lib);
    static bool estAdmis(QStringView valeur);
    void rejetNonNumerique(const QString& valeur, const QString& lib);
    bool remplacerOuiNon(QString& valeur, const QString& lib, bool nomme);
    bool sousLeSmig(Monnaie assiette, Monnaie heures) const;
    QDate borne(const std::optional<QDate>& d) const
    {
        if (!d)
            anomalieExecution("période sans bornes");
        return *d;
    }

    const QChar local_;   // the decimal separator of the regional settings
    const QChar autre_;   // the other one
    QString h_[NombreChampsEntete + 1];   // header fields, 1-based
    double anneePeriode_ = 0;             // the leading number of the period's first four characters
    qint64 effectifReel_ = 0;
    QString ligne_;                       // the current line, which the fields view
    QString f_[NombreChamps + 1];         // fields of the current line, 1-based
    std::optional<QDate> debutPeriode_, finPeriode_;
    std::optional<QDate> dateEs_;         // the movement date of the current line, as read
    Monnaie totalLignes_;
    qint64 nbLignes_ = 0;
    qint64 nbNonEtrangers_ = 0;
    qint64 nbSansCompte_ = 0;
};

ResultatVerification VerificationDac::executer(const QString& chemin)
{
    reinitialiser();
    CadreVerification::Etapes etapes;
    etapes.entete = [this](const QString& nomFichier) { return lireEntete(nomFichier); };
    etapes.ligne = [this](const QString& ligne) { traiterLigne(ligne); };
    etapes.fin = [this] {
        cadre_.resultat().ongletsActives = true;
        cadre_.etiquette(QStringLiteral("LabTotSalaires"), FormatNombre(totalLignes_, FormatTotal));
        cadre_.etiquette(QStringLiteral("LabTotSalaries"), QString::number(nbLignes_));
        comparerTotaux();
        rendreVerdict();
    };
    return cadre_.executer(chemin, etapes);
}

// One employee line: its fields, its checks, its wage base in the total.
void VerificationDac::traiterLigne(const QString& ligne)
{
    decouperLigneDac(ligne);
    verifierLigne();
    totalLignes_ = sommeOuAnomalie(totalLignes_, montantTronqueAuCentime(f_[Assiette]));
    ++nbLignes_;
}

void VerificationDac::reinitialiser()
{
    // ViderEnteteDac, then the totals, message and comparison labels.
    for (const char* nom : {"LabSalDAC", "LabNbDAC", "LabNbDACReel", "LabNumDAC", "LabAnn", "LabEmpl", "LabTotSalaires",
                            "LabTotSalaries", "LabDAC", "LabDAC2"})
        cadre_.etiquette(QString::fromLatin1(nom), QString());
    cadre_.etiquette(QStringLiteral("LabelTot"), QStringLiteral("Mt Total Assiette Lignes :"));
    cadre_.etiquette(QStringLiteral("LabelTotNbSal"), QStringLiteral("Nb Total employés :"));
}

bool VerificationDac::lireEntete(const QString& nomFichier)
{
    const QString ligne = cadre_.lireLigne();
    QString champs[NombreChampsEntete];
    decouperChamps(ligne, champs, NombreChampsEntete);
    h_[NumEmployeur] = champs[0];
    h_[Periode] = champs[1];
    h_[TypeDac] = QString(champs[2]).remove(QLatin1Char(' '));
    h_[AssietteEntete] = QString(champs[3]).replace(autre_, local_);
    h_[EffectifTotal] = QString(champs[4]).remove(QLatin1Char(' '));
    effectifReel_ = entierOuAnomalie(champs[5]);
    anneePeriode_ = nombreEnTete(gauche(h_[Periode], 4));
    h_[EffectifReel] = QString::number(effectifReel_);
    cadre_.resultat().champsEntete = QStringList(h_ + 1, h_ + NombreChampsEntete + 1);

    // The name the export gives: the employer number in 8 characters,
    // "_DAC_NOMINATIVE_", then the period code in characters 25 to 30.
    const bool employeurDiffere = milieu(nomFichier, 1, 8) != h_[NumEmployeur];
    const bool periodeDiffere = milieu(nomFichier, 25, 6) != h_[Periode];
    if (employeurDiffere || periodeDiffere) {
        const QString corriger = QLatin1Char('\r') + QStringLiteral("Veuillez corriger SVP !!!");
        if (employeurDiffere) {
            cadre_.boite(QStringLiteral("Erreur N° Employeur ou la période déclarée -  Deuxième Ligne différent du Nom du Fichier ")
                             + corriger,
                         BoutonOK, TitreLecture);
            cadre_.ajouterA(QStringLiteral("LabDAC"), QStringLiteral("N° Employeur Deuxième Ligne différent du Nom du Fichier!!!"));
        }
        if (periodeDiffere) {
            cadre_.boite(QStringLiteral("Erreur Année Deuxième Ligne différente du Nom du Fichier ") + corriger, BoutonOK,
                         TitreLecture);
            cadre_.ajouterA(QStringLiteral("LabDAC"), QStringLiteral("Periode Deuxième Ligne différente du Nom du Fichier!!!"));
        }
        return false;
    }

    // Header faults are told and the run goes on: they are neither
    // rejections nor tolerated errors.
    const QString constats = verifEnteteDac();
    if (!constats.isEmpty()) {
        cadre_.boite(constats, BoutonOK, TitreLecture);
        cadre_.ajouterA(QStringLiteral("LabDAC"), constats);
    }
    afficherEnteteDac();

    // The bounds of the file's own period; a code that names no period
    // leaves them empty, and the first movement to place ends the run.
    BornesPeriode(h_[Periode]);
    debutPeriode_ = lireDate(DebutPeriode);
    finPeriode_ = lireDate(FinPeriode);
    return true;
}

QString VerificationDac::verifEnteteDac() const
{
    const QString montant = QStringLiteral("Montant Total des assiettes Non Numérique ou Négatif");
    const QString nombre = QStringLiteral("Nombre Total des Salariés Non Numérique ou Négatif");
    const QString reel = QStringLiteral("Nombre Total des employés sans les sortants Non Numérique ou Négatif");
    const QString numeroNul = QStringLiteral("Numéro DAC Nul!!! Il Doit Etre Supérieur à 0 !!!");
    const QString numero = QStringLiteral("Numéro DAC Non Numérique ou Négatif!!!");
    return CadreVerification::constatsEntete({
        {h_[TypeDac].size() == 1 && nombreEnTete(h_[TypeDac]) == 0, numeroNul, numeroNul},
        {!seulementChiffres(h_[TypeDac]), numero, numero},
        {!seulementParmi(h_[AssietteEntete], u"0123456789.,"), montant + QStringLiteral("!!!"), montant + QStringLiteral(" !!!")},
        {!seulementChiffres(h_[EffectifTotal]), nombre + QStringLiteral("!!!"), nombre + QStringLiteral(" !!!")},
        {effectifReel_ < 0, reel + QStringLiteral("!!!"), reel + QStringLiteral(" !!!")},
    });
}

void VerificationDac::afficherEnteteDac()
{
    cadre_.etiquette(QStringLiteral("LabSalDAC"), h_[AssietteEntete]);
    cadre_.etiquette(QStringLiteral("LabNbDAC"), h_[EffectifTotal]);
    cadre_.etiquette(QStringLiteral("LabNbDACReel"), h_[EffectifReel]);
    cadre_.etiquette(QStringLiteral("LabNumDAC"), h_[TypeDac]);
    cadre_.etiquette(QStringLiteral("LabAnn"), h_[Periode]);
    cadre_.etiquette(QStringLiteral("LabEmpl"), h_[NumEmployeur]);
}

void VerificationDac::decouperLigneDac(const QString& ligne)
{
    ligne_ = ligne;
    decouperChampsSurLigne(ligne_, f_ + 1, NombreChamps);
    // The amount's blanks go; its decimal mark, either one for every reader
    // of amounts, is made the regional one where the amount is quoted.
    f_[Assiette].remove(QLatin1Char(' '));
    f_[NbJt].remove(QLatin1Char(' '));
}

// The checks of one line, in their order. The foreigner flag comes first: it
// is repaired there, and the national's checks read it as repaired.
void VerificationDac::verifierLigne()
{
    verifEtranger(QStringLiteral("Etranger"));
    verifNumeroSS(QStringLiteral("N° Salarié"));
    verifNomOuPrenom(f_[Nom], QStringLiteral("Nom"));
    verifNomOuPrenom(f_[Prenom], QStringLiteral("Prenom"));
    verifDateNaissance(QStringLiteral("Date Naissance"));
    verifPrenomPere(QStringLiteral("PrenomPere"));
    verifParentMere(f_[NomMere], QStringLiteral("NomMere"));
    verifParentMere(f_[PrenomMere], QStringLiteral("PrenomMere"));
    verifLongueur(f_[Profes], QStringLiteral("Fonction"), 5);
    verifLongueur(f_[Adresse], QStringLiteral("Adresse"), 15);
    if (national()) {
        verifNin(QStringLiteral("NIN"));
        verifActeNaissance(QStringLiteral("Acte Naissance"));
        verifCommune(QStringLiteral("Commune Naissance"));
    }
    verifNationalite(QStringLiteral("Nationalite"));
    verifPresume(QStringLiteral("Présumé"));
    if (national())
        verifComptes(QStringLiteral("N° Compte CCP"));
    verifAssiette(QStringLiteral("Salaire Annuel"));
    verifDuree(QStringLiteral("Durée Travaillée"));
    verifTypeDuree(QStringLiteral("Type Durée Travaillée"));
    verifDateEs(QStringLiteral("Date Entrée / Sortie"));
    verifMouvement(QStringLiteral("Type Entrée / Sortie"));
    if (!f_[Telephone].isEmpty())
        verifContact(f_[Telephone], QStringLiteral("Telephone"), telephoneValideOuAnomalie);
    if (!f_[Email].isEmpty())
        verifContact(f_[Email], QStringLiteral("Mail"), EmailValide);
}

// --- Shared by the field checks ------------------------------------------------------------

// A numeric field must be a number not below zero: otherwise a blocking
// rejection, and the field's own tests are not made.
bool VerificationDac::nombreAdmis(const QString& valeur, const QString& lib)
{
    if (estAdmis(valeur))
        return true;
    rejetNonNumerique(valeur, lib);
    return false;
}

bool VerificationDac::estAdmis(QStringView valeur)
{
    // Digits alone, the usual case, are a number not below zero.
    return (!valeur.isEmpty() && seulementChiffres(valeur)) || estNombreNonNegatif(valeur);
}

void VerificationDac::rejetNonNumerique(const QString& valeur, const QString& lib)
{
    const QString corps = lib % QStringLiteral(" = ") % valeur % QStringLiteral(" est Non Numérique");
    rejet(prefixeNomme() % QStringLiteral("  -  ") % corps, corps);
}

// A yes/no flag other than "O" or "N" is tolerated, quoted as read, and the
// field becomes "N"; the full message names the employee when nomme, else
// gives the line and the SS number alone. True when it was replaced.
bool VerificationDac::remplacerOuiNon(QString& valeur, const QString& lib, bool nomme)
{
    majuscules(valeur);
    if (valeur == O || valeur == N)
        return false;
    const QString corps = lib % QStringLiteral(" = ") % valeur % QStringLiteral(" est Différent de O(Oui) ou N(Non)");
    tolere((nomme ? prefixeNomme() : prefixe()) % QStringLiteral("  -  ") % corps, corps);
    valeur = N;
    return true;
}

// Whether the wage base per hour is below the minimum hourly wage, exactly:
// assiette / heures < 103.85, for hours of either sign (never zero).
bool VerificationDac::sousLeSmig(Monnaie assiette, Monnaie heures) const
{
    const __int128 gauche = __int128(assiette.dixMilliemes()) * 100;
    const __int128 droite = __int128(heures.dixMilliemes()) * SmigHoraireCentimes;
    return heures > Monnaie() ? gauche < droite : gauche > droite;
}

// --- Identity ----------------------------------------------------------------------------------

// The foreigner flag's findings give the line and the SS number, not the
// names (their name entry still carries them, as read).
void VerificationDac::verifEtranger(const QString& lib)
{
    QString& v = f_[Etranger];
    if (!remplacerOuiNon(v, lib, false) && v == O) {
        // A foreigner needs a foreign nationality code: 1 to 246, not 4.
        const double code = nombreEnTete(f_[IdNat]);
        if (code == 4 || code > 246 || code < 1)
            rejet(prefixe() % QStringLiteral("  -  ") % lib % QStringLiteral(" = ") % v % QStringLiteral(" code nationalité incorrecte"),
                  lib % QStringLiteral(" mal renseignée"));
    }
    if (v == N)
        ++nbNonEtrangers_;
}

void VerificationDac::verifNumeroSS(const QString& lib)
{
    const QString& ss = f_[NumSalarie];
    if (!nombreAdmis(ss, lib))
        return;
    if (gauche(ss, 10) == NumeroSSVide) {
        rejet(prefixeNomme() % QStringLiteral("  -  ") % lib % QStringLiteral("  ") % ss % QStringLiteral("  / Numéro  SS Non valide"),
              lib % QStringLiteral(" /  Numéro  SS Non valide"));
        return;
    }
    if (droite(f_[DateNaiss], 2) != gauche(ss, 2)) {
        rejet(prefixe() % QStringLiteral("   Numéro SS ou date naissance Incorrecte !"),
              lib % QStringLiteral(" / Pas de concordance entre le Numéro  SS et la date de naissance !"));
        return;
    }
    if (ss.size() != 12) {
        rejet(prefixe() % QStringLiteral("  Taille  Numéro SS doit être égal à 12 !"),
              lib % QStringLiteral(" / la Numéro SS est constitué de 12 chiffres !"));
        return;
    }
    // The key is computed on digits only: a decimal mark among the first ten
    // characters cannot be converted.
    const QStringView dix = gauche(ss, 10);
    if (!seulementChiffres(dix))
        anomalieExecution("clé non calculable");
    if (!CleConcorde(dix, droite(ss, 2))) {
        rejet(prefixe() % QStringLiteral("  Clés de controle du Numéro  SS incorrecte !"), lib % QStringLiteral(" /  Clés SS Incorrecte"));
        return;
    }
    if (national() && milieu(ss, 3, 4) != droite(f_[NumActeNaiss], 4))
        rejet(prefixe() % QStringLiteral("  Numéro  SS ou Numéro acte de naissance incorrect !"),
              lib % QStringLiteral(" pas de correspondance entre N° acte de naissance et N° SS"));
}

void VerificationDac::verifNomOuPrenom(QString& valeur, const QString& lib)
{
    majuscules(valeur);
    if (valeur.isEmpty())
        rejet(prefixe() % QStringLiteral("  -  Nom : ") % f_[Nom] % QStringLiteral("  - Prénom: ") % f_[Prenom] % QStringLiteral("  -  ")
                  % lib % QStringLiteral(" est Vide"),
              lib % QStringLiteral(" est Vide"));
}

// Ages from 14 to 85 years, by the birth year against the period's year.
void VerificationDac::verifDateNaissance(const QString& lib)
{
    const QString& valeur = f_[DateNaiss];
    if (rognerVue(valeur).isEmpty()) {
        rejet(QStringLiteral("Ligne N°: ") % n() % QStringLiteral("  -  N° SS: ") % f_[NumSalarie] % QStringLiteral("  -  ") % lib
                  % QStringLiteral(" est Vide"),
              lib % QStringLiteral(" est Vide"));
        return;
    }
    const double annee = anneePeriode_;
    const double naissance = nombreEnTete(droite(valeur, 4));
    if (!lireDate(valeur) || naissance > annee - 14 || naissance < annee - 85) {
        const QString corps = lib % QStringLiteral(" = ") % valeur % QStringLiteral(" est Non Valide");
        rejet(prefixe() % QStringLiteral("  -  ") % corps, corps);
    }
}

void VerificationDac::verifPrenomPere(const QString& lib)
{
    QString& valeur = f_[PrenomPere];
    majuscules(valeur);
    if (valeur.isEmpty())
        rejet(prefixe() % QStringLiteral("  -  Prenom Pére : ") % valeur % QStringLiteral("  -  ") % lib % QStringLiteral(" est Vide"),
              lib % QStringLiteral(" est Vide"));
}

void VerificationDac::verifParentMere(QString& valeur, const QString& lib)
{
    majuscules(valeur);
    if (valeur.isEmpty())
        rejet(prefixe() % QStringLiteral("  -  Nom  Mere : ") % f_[NomMere] % QStringLiteral("  Prénom mére :") % f_[PrenomMere]
                  % QStringLiteral("  -   ") % lib % QStringLiteral(" est Vide"),
              lib % QStringLiteral(" est Vide"));
}

// The profession and the address: a text of at least minimum characters.
void VerificationDac::verifLongueur(QString& valeur, const QString& lib, qsizetype minimum)
{
    majuscules(valeur);
    if (valeur.size() < minimum)
        rejet(prefixe() % QStringLiteral("  -  ") % lib % QStringLiteral(" : ") % valeur % QStringLiteral("  Vide ou non valide"),
              lib % QStringLiteral(" Vide ou non valide"));
}

void VerificationDac::verifNin(const QString& lib)
{
    const QString& valeur = f_[Nin];
    if (!nombreAdmis(valeur, lib) || !national())
        return;
    // 18 digits, not beginning "00", the birth certificate at digits 10 to 14.
    if (valeur.size() != 18 || valeur.startsWith(QLatin1String("00")) || milieu(valeur, 10, 5) != f_[NumActeNaiss])
        tolere(prefixe() % QStringLiteral("  -  NIN : ") % valeur % QStringLiteral(" Incorrecte "), lib % QStringLiteral(" NIN Incorrecte"));
}

void VerificationDac::verifActeNaissance(const QString& lib)
{
    const QString& valeur = f_[NumActeNaiss];
    if (!nombreAdmis(valeur, lib) || !national())
        return;
    if (nombreEnTete(valeur) == 0)
        rejet(prefixe() % QStringLiteral("  -  Numéro acte naissance : ") % valeur % QStringLiteral(" Incorrecte "),
              lib % QStringLiteral(" Numéro acte naissance Incorrecte"), false);
}

void VerificationDac::verifCommune(const QString& lib)
{
    const QString& valeur = f_[CommuneNaiss];
    if (!nombreAdmis(valeur, lib) || !national())
        return;
    const double code = nombreEnTete(valeur);
    if (valeur.startsWith(QLatin1String("0000")) || code < 101 || code > 4838)
        rejet(prefixe() % QStringLiteral("  -  Commune naissance : ") % valeur % QStringLiteral(" Incorrecte "),
              lib % QStringLiteral(" Commune naissance Incorrecte"), false);
}

// An empty nationality is tolerated and becomes the national code.
void VerificationDac::verifNationalite(const QString& lib)
{
    QString& valeur = f_[IdNat];
    majuscules(valeur);
    if (!valeur.isEmpty())
        return;
    tolere(prefixeNomme() % QStringLiteral("  -  ") % lib % QStringLiteral(" est Vide"),
           lib % QStringLiteral(" = ") % valeur % QStringLiteral(" est Vide"));
    valeur = QStringLiteral("004");
}

void VerificationDac::verifPresume(const QString& lib) { remplacerOuiNon(f_[Presume], lib, true); }

// A national without a usable postal or bank account: a rejection that does
// not return the file by itself; the share of such lines decides.
void VerificationDac::verifComptes(const QString& lib)
{
    majuscules(f_[NumCptCcp]);
    majuscules(f_[NumCptBanc]);
    // A copy: the postal check strips the leading zeros of what it is given,
    // and the line keeps them.
    QString ccp = f_[NumCptCcp];
    if (CompteCcpValide(ccp) || CompteBancaireValide(f_[NumCptBanc]))
        return;
    ++nbSansCompte_;
    rejet(prefixeNomme() % QStringLiteral("  -  ") % lib % QStringLiteral("  ") % f_[NumCptCcp] % QStringLiteral("   ") % f_[NumCptBanc]
              % QStringLiteral(" / et compte Bancaire non disponible"),
          lib % QStringLiteral(" / et compte Bancaire non disponible"), false);
}

// --- Wage base, duration and movement -------------------------------------------------------------

void VerificationDac::verifAssiette(const QString& lib)
{
    QString& valeur = f_[Assiette];
    if (estAdmis(valeur))
        return;
    valeur.replace(autre_, local_);
    rejetNonNumerique(valeur, lib);
}

// A duration against its wage base, both compared with zero exactly; a wage
// base that is no number cannot be compared and ends the run.
void VerificationDac::verifDuree(const QString& lib)
{
    const QString& valeur = f_[NbJt];
    if (!nombreAdmis(valeur, lib))
        return;
    const int duree = comparerOuAnomalie(valeur, 0);
    const int assiette = comparerOuAnomalie(f_[Assiette], 0);
    if (duree > 0 && assiette == 0) {
        const QString corps = lib % QStringLiteral(" = ") % valeur % QStringLiteral(" est (>0) pour un Salaire Annuel Nul (=0)");
        rejet(prefixe() % QStringLiteral("  -  ") % corps, corps);
    } else if (duree == 0 && assiette == 0) {
        const QString corps = lib % QStringLiteral(" et Salaire Annuel Nuls (=0)");
        tolere(prefixeNomme() % QStringLiteral("  -  ") % corps, corps);
    } else if (duree == 0 && assiette > 0) {
        const QString corps = lib % QStringLiteral(" = 0 pour Salaire Annuel >0, Risque Erreur (Sauf si Rappel)");
        tolere(prefixeNomme() % QStringLiteral("  -  ") % corps, corps);
    }
}

// The unit of the duration, and the duration within 0 to 90 days or 0 to 720
// hours; a duration that is no number cannot be compared and ends the run.
void VerificationDac::verifTypeDuree(const QString& lib)
{
    QString& v = f_[TypeNbjt];
    majuscules(v);
    if (v != J && v != H) {
        rejet(prefixe() % QStringLiteral("  -  ") % lib % QStringLiteral(" = ") % v % QStringLiteral(" est Différent de J(Jour) ou H(Heure)"),
              lib % QStringLiteral(" = ") % v % QStringLiteral(" est Différent de  J(Jour) ou H(Heure)"));
        return;
    }
    const qint64 plafond = v == J ? 90 : 720;
    if (comparerOuAnomalie(f_[NbJt], 0) < 0 || comparerOuAnomalie(f_[NbJt], plafond) > 0) {
        const QString corps = lib % QStringLiteral(" = ") % v % QStringLiteral(" pour une Durée Travaillée = ") % f_[NbJt]
            % QStringLiteral(" Se Trouvant en dehors de l'Intervalle Autorisé");
        rejet(prefixe() % QStringLiteral("  -  ") % corps, corps);
    }
}

void VerificationDac::verifDateEs(const QString& lib)
{
    const QString& valeur = f_[DateEs];
    dateEs_ = lireDate(valeur);
    if (rognerVue(valeur).isEmpty()) {
        rejet(prefixe() % QStringLiteral("  -  ") % lib % QStringLiteral(" est Vide"), lib % QStringLiteral(" est Vide"));
    } else if (!dateEs_) {
        const QString corps = lib % QStringLiteral(" = ") % valeur % QStringLiteral(" est Non Valide");
        rejet(prefixe() % QStringLiteral("  -  ") % corps, corps);
    }
}

// The movement within the period, the hours worked within the days of
// presence (eight hours a calendar day, both end days counted), then the
// minimum hourly wage. The first finding ends the check.
void VerificationDac::verifMouvement(const QString& lib)
{
    QString& v = f_[TypeEs];
    majuscules(v);
    if (v != E && v != S) {
        const QString corps = lib % QStringLiteral(" = ") % v % QStringLiteral(" est Différent de E(Entrée) ou S(Sortie)");
        rejet(prefixe() % QStringLiteral("  -  ") % corps, corps);
        return;
    }
    if (!dateEs_)
        anomalieExecution("date non convertible");
    const QDate date = *dateEs_;
    const QDate debut = borne(debutPeriode_);
    const QDate fin = borne(finPeriode_);
    qint64 jours = 0;
    if (v == E) {
        if (date > fin) {
            rejet(prefixe() % QStringLiteral("  date entrée hors limite"),
                  lib % QStringLiteral(" = ") % v % QStringLiteral(" Date entrée hors limite"));
            return;
        }
        jours = date >= debut ? date.daysTo(fin) : debut.daysTo(fin);
    } else {
        if (date < debut || date > fin) {
            rejet(prefixe() % QStringLiteral("  Date de sortie hors limite"),
                  lib % QStringLiteral(" = ") % v % QStringLiteral(" Date sortie hors limite"));
            return;
        }
        jours = debut.daysTo(date);
    }
    const qint64 seuilHeures = (jours + 1) * 8;

    const Monnaie duree = montantEnTete(f_[NbJt]);
    const QString& unite = f_[TypeNbjt];
    const Monnaie heures = unite == J ? Monnaie::depuisDixMilliemes(duree.dixMilliemes() * 8) : duree;
    if (heures > Monnaie::depuisEntier(seuilHeures)) {
        const QString debut = lib % QStringLiteral(" = ") % v;
        rejet(prefixe() % QStringLiteral("  -  ") % debut % QStringLiteral(" Durée travaillée en jours dépasse le seuil autorisé"),
              debut % QStringLiteral("  Durée travaillée en jours dépasse le seuil autorisé"));
        return;
    }
    // No hours, no wage per hour.
    if ((unite == J || unite == H) && heures != Monnaie() && sousLeSmig(montantEnTete(f_[Assiette]), heures)) {
        const QString corps = lib % QStringLiteral(" = ") % v % QStringLiteral(" Assiette déclarée au dessous du SMIG");
        tolere(prefixeNomme() % QStringLiteral("  -  ") % corps, corps);
    }
}

// --- Contact ----------------------------------------------------------------------------------------

// The telephone and the e-mail: a wrong one is tolerated, never repaired.
void VerificationDac::verifContact(QString& v, const QString& lib, bool (*valide)(const QString&))
{
    // The rules read digits, "@" and "." only: an ASCII text is judged as it
    // is and put in capitals for the message alone; any other one is judged
    // in capitals, which may differ in length.
    if (!std::all_of(v.cbegin(), v.cend(), [](QChar c) { return c.unicode() < 128; }))
        majuscules(v);
    if (!valide(v)) {
        majuscules(v);
        const QString corps = lib % QStringLiteral(" = ") % v % QStringLiteral(" est incorrecte");
        tolere(prefixeNomme() % QStringLiteral("  -  ") % corps, corps);
    }
}

// --- End of the run --------------------------------------------------------------------------------

// The line totals against the header: the amounts as the labels show them,
// then the numbers of employees.
void VerificationDac::comparerTotaux()
{
    const std::optional<Monnaie> total = Monnaie::lire(cadre_.etiquette(QStringLiteral("LabTotSalaires")));
    const std::optional<Monnaie> entete = Monnaie::lire(cadre_.etiquette(QStringLiteral("LabSalDAC")));
    if (!total || !entete)
        anomalieExecution("montant d'entête non convertible");
    const Monnaie difference = differenceOuAnomalie(*total, *entete);
    const int signe = difference < Monnaie() ? -1 : difference == Monnaie() ? 0 : 1;
    cadre_.etiquette(QStringLiteral("LabDAC2"),
                     CadreVerification::texteComparaison(QStringLiteral("Total Lignes DAC"), QStringLiteral("Entête DAC"), signe,
                                                         FormatNombre(difference, FormatTotal)));
    cadre_.etiquette(QStringLiteral("LabelTot"), QStringLiteral("Mt Total Salaires Lignes :"));

    const double ecart = nombreEnTete(cadre_.etiquette(QStringLiteral("LabTotSalaries")))
        - nombreEnTete(cadre_.etiquette(QStringLiteral("LabNbDAC")));
    cadre_.ajouterA(QStringLiteral("LabDAC2"),
                    CadreVerification::texteComparaison(QStringLiteral("Total Nb Salariés Lignes DAC"), QStringLiteral("Entête DAC"),
                                                        ecart < 0 ? -1 : ecart == 0 ? 0 : 1, ParametresRegionaux::texteNombre(ecart)));
    cadre_.etiquette(QStringLiteral("LabelTotNbSal"), QStringLiteral("Nb Total Salariés :"));
}

// The file is returned when a blocking rejection was found or when more than
// 10 % of the national lines have no usable account.
void VerificationDac::rendreVerdict()
{
    const QString titre = QStringLiteral("DAC TREVAQUIN");
    const bool tropSansCompte = nbNonEtrangers_ != 0 && nbSansCompte_ * 10 > nbNonEtrangers_;
    if (tropSansCompte || cadre_.rejetBloquant()) {
        cadre_.boite(QStringLiteral("Votre DAC Contient des Erreurs !!!") + QLatin1Char('\r')
                         + QStringLiteral("Elle sera retournée par la TREVAQUIN !!!") + QLatin1Char('\r')
                         + QStringLiteral("Veuillez Corriger votre Fichier avant envoi, S.V.P!!!"),
                     IconeExclamation, titre);
        return;
    }
    if (nbNonEtrangers_ != 0 && nbSansCompte_ > 0 && cadre_.resultat().rejets.taille() > 0)
        cadre_.boite(QStringLiteral("Votre DAC sera acceptée même avec quelques lignes sans numéros de compte  ")
                         + QStringLiteral("CCP ou bancaire et numéeo SS, mais de préférence nous vous demandons de bien "
                                          "vouloir les renseignées !"),
                     IconeInformation, titre);
}
} // namespace

ResultatVerification verifierFichierDac(const QString& chemin, const QDate& aujourdhui)
{
    // The DAC rules measure ages and movements from the file's own period;
    // the day of the check plays no part.
    Q_UNUSED(aujourdhui);
    VerificationDac verification;
    return verification.executer(chemin);
}
