// The texts of the findings are built from many pieces: joined in one
// allocation each.
#define QT_USE_QSTRINGBUILDER
#include "validation/VerificationDas.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Main1.h"
#include "core/Zeros.h"
#include "platform/ParametresRegionaux.h"
#include "validation/OutilsVerification.h"
#include "validation/VerificationFichier.h"

namespace {
// Title of the boxes this check shows; the constructor hands it to the line framework twice.
const QString TitreDas = QStringLiteral("DAS INFO");
// Totals are shown with this pattern and afficherTotaux reads the shown texts back, so its two
// decimals fix the precision of the header-versus-lines difference.
const QString FormatTotal = QStringLiteral("## ### ### ### ###.00");
// Pattern for the rates quoted in the boxes of calculerTaux, two decimals.
const QString FormatTaux = QStringLiteral(" ## ###.00");

// Field labels, as the findings show them.
const QString LibEtranger = QStringLiteral("Etranger");
const QString LibNumSal = QStringLiteral("N° Salarié");
const QString LibNom = QStringLiteral("Nom");
const QString LibPrenom = QStringLiteral("Prenom");
const QString LibPrenomPere = QStringLiteral("PrenomPere");
const QString LibNomMere = QStringLiteral("NomMere");
const QString LibPrenomMere = QStringLiteral("PrenomMere");
const QString LibNin = QStringLiteral("NIN");
const QString LibNationalite = QStringLiteral("Nationalite");
const QString LibSf = QStringLiteral("Situation Familiale");
const QString LibDateNaiss = QStringLiteral("Date Naissance");
const QString LibAdresse = QStringLiteral("Adresse");
const QString LibPresume = QStringLiteral("Présumé");
const QString LibCcp = QStringLiteral("N° Compte CCP");
const QString LibSalaire = QStringLiteral("Salaire Annuel");
const QString LibDuree = QStringLiteral("Durée Travaillée");
const QString LibTypeDuree = QStringLiteral("Type Durée Travaillée");
const QString LibDateEs = QStringLiteral("Date Entrée / Sortie");
const QString LibTypeEs = QStringLiteral("Type Entrée / Sortie");
const QString LibCategorie = QStringLiteral("Categorie");
const QString LibTelephone = QStringLiteral("Telephone");
const QString LibMail = QStringLiteral("Mail");

// Code values that the upper-cased code fields are compared with; M serves three fields (family
// status, duration unit, category) and O/N serve two.
const QString M = QStringLiteral("M"), C = QStringLiteral("C"), F = QStringLiteral("F"), J = QStringLiteral("J"),
              H = QStringLiteral("H"), O = QStringLiteral("O"), N = QStringLiteral("N"), E = QStringLiteral("E"),
              S = QStringLiteral("S");

// Fields of an employee line, 1-based as the file's layout numbers them.
enum Champ {
    // Numbering starts at 1 so that each value indexes f_ directly; 31 fields, so f_ has 32 slots
    // and slot 0 stays unused.
    NumSalarie = 1, Nom, Prenom, Sf, DateNaiss, LieuNaiss, Adresse, Ville, CPostal, Presume, Etranger,
    NumCptCcp, NumCptBanc, Banque, AgenceBanque, Profes, SalAnnuel, NbjTravail, TypeDure, DateEs, TypeDateEs,
    Sexe, Telephone, Email, CinNumber, IdNat, PrenomPere, NomMere, PrenomMere, Nin, NumActeNaiss,
    NombreChamps = NumActeNaiss
};

// Checks a DAS file through the per-line framework of its base. executer resets the labels and
// hands the frame three steps: lireEntete reads and checks the header and fixes the campaign
// dates, traiterLigne splits each employee line into f_ and runs verifierLigne, and the closing
// step turns the counters into rates, totals, a verdict and the third tab's labels. The line
// checks share f_ and the counters, and several of them rewrite fields that later checks read, so
// their order in verifierLigne matters.
class VerificationDas : private VerificationParLigne {
public:
    // The framework's settings: box titles, the expected first line with the text shown when it
    // differs, the label LabDAS that gathers messages, and advice about the decimal separator.
    VerificationDas()
        : VerificationParLigne({TitreDas, TitreDas, {QStringLiteral("DAS TREVAQUIN VER 3.0")},
                  QStringLiteral("Erreur Première Ligne différente de   DAS TREVAQUIN VER 3.0   "), QStringLiteral("LabDAS"),
                  QStringLiteral("Votre fichier présente des anomalies, veuillez vérifier les paramêtres régionaux de "
                                 "votre ordinateur SVP  (mettez le '.' au lieu de la ','   comme sépateur décimal) !")})
    {
        // Gives the base pointers to the SS number, surname and first name slots; f_ is
        // overwritten in place for each line, so the pointers always see the current line's
        // values.
        lierChamps(&f_[NumSalarie], &f_[Nom], &f_[Prenom]);
    }

    ResultatVerification executer(const QString& chemin);

private:
    void reinitialiser();
    bool lireEntete(const QString& nomFichier);
    QString verifEnteteDas() const;
    void afficherEnteteDas();
    void decouperLigneDas(const QString& ligne);
    void traiterLigne(const QString& ligne);
    void verifierLigne();
    void calculerTaux();
    void afficherTotaux();
    void rendreVerdict();
    void etiquettesOnglet3();

    // Line checks: one for each field, run by verifierLigne in the order of
    // the checks. The surname and first name share theirs, and so do the three
    // parents' names; the label passed only names the field in the findings.
    void verifEtranger();
    void verifNumeroSS();
    void verifNomOuPrenom(QString& valeur, const QString& libelle);
    void verifNomParent(QString& valeur, const QString& libelle);
    void verifNin();
    void verifNationalite();
    void verifSituationFamiliale();
    void verifDateNaissance();
    void verifAdresse();
    void verifPresume();
    void verifComptes();
    void verifSalaire();
    void verifDuree();
    void verifTypeDuree();
    void verifDateEs();
    void verifTypeEs();
    void verifCategorie();
    void verifTelephone();
    void verifMail();
    // A numeric field that is not a number (when nombreExige) or whose
    // leading number is negative: rejected, and true.
    bool refuserNonNumerique(const QString& valeur, const QString& libelle, bool nombreExige = true);
    bool ssExcusable() const;
    bool dureeDansPeriode() const;

    // A finding with the common form: prefix & "  -  " & label & " = " & value & tail.
    void rejetQueue(const QString& valeur, const QString& libelle, const QString& queue)
    {
        const QString corps = libelle + QStringLiteral(" = ") + valeur + queue;
        rejet(prefixeNomme() + QStringLiteral("  -  ") + corps, corps);
    }
    void tolereQueue(const QString& valeur, const QString& libelle, const QString& queue)
    {
        const QString corps = libelle + QStringLiteral(" = ") + valeur + queue;
        tolere(prefixeNomme() + QStringLiteral("  -  ") + corps, corps);
    }
    // A code that is neither of its two accepted values: a tolerated finding
    // that shows the code as read, then the field takes its default. True
    // when the code was replaced.
    bool remplacerCode(QString& valeur, const QString& libelle, const QString& un, const QString& autre,
                       const QString& queue, const QString& defaut)
    {
        // Codes are compared exactly, so callers upper-case the field first; an empty code is
        // neither value and gets the default.
        if (valeur == un || valeur == autre)
            return false;
        tolereQueue(valeur, libelle, queue);
        valeur = defaut;
        return true;
    }

    // Slots 1 to 5 hold employer number, year, DAS number, total wages and employee count, as
    // afficherEnteteDas shows them; slot 0 is unused.
    QString h_[6];                 // header fields, 1-based
    // Read by verifDateNaissance to measure ages against the header's year.
    double anneeEntete_ = 0;       // the leading number of the header's year
    QString ligne_;                // the current line, which the fields view
    QString f_[NombreChamps + 1];  // fields of the current line, 1-based
    // Text of the form "01/07/(Y-1)-30/06/Y" for a header year Y; its first and last ten
    // characters give the two ends of the campaign.
    QString periodeCampagne_;
    // Each stays empty when its text is not a date; dateDuRun turns that into a run anomaly only
    // when a line actually needs the date.
    std::optional<QDate> debutPeriode_, finPeriode_, lendemainCampagne_, premierJourCampagne_;
    // Unwraps a campaign date; an empty one is reported through anomalieExecution before the
    // dereference.
    static QDate dateDuRun(const std::optional<QDate>& d)
    {
        if (!d)
            anomalieExecution("date non convertible");
        return *d;
    }
    // Sum of every line's wage truncated to the cent, rejected lines included.
    Monnaie totalLignes_;
    qint64 nbLignes_ = 0;
    qint64 nbNonEtrangers_ = 0;
    qint64 nbSansCompte_ = 0;
    // Counts SS numbers that pass every check, plus missing numbers that ssExcusable excuses.
    qint64 nbSSValides_ = 0;
    // Nationals whose entry type is E and whose entry date falls inside the campaign; the
    // denominator of the NIN rate.
    qint64 nbEntreesNationales_ = 0;
    // Correct NINs on lines of entry type E; the numerator of the NIN rate.
    qint64 nbNinValides_ = 0;
    double tauxSSValides_ = 0;
    double tauxSansCompte_ = 0;
    double tauxNinValides_ = 0;
};

// The closing step computes the rates before rendreVerdict reads them, and afficherTotaux needs
// the header labels that lireEntete filled.
ResultatVerification VerificationDas::executer(const QString& chemin)
{
    // Only labels are cleared here; the counters start at zero because verifierFichierDas builds a
    // new object for every run.
    reinitialiser();
    CadreVerification::Etapes etapes;
    etapes.entete = [this](const QString& nomFichier) { return lireEntete(nomFichier); };
    etapes.ligne = [this](const QString& ligne) { traiterLigne(ligne); };
    etapes.fin = [this] {
        calculerTaux();
        cadre_.resultat().ongletsActives = true;
        afficherTotaux();
        rendreVerdict();
        etiquettesOnglet3();
    };
    return cadre_.executer(chemin, etapes);
}

// One employee line: its fields, its checks, its wage in the total.
void VerificationDas::traiterLigne(const QString& ligne)
{
    decouperLigneDas(ligne);
    verifierLigne();
    // The wage is summed whether or not the line was rejected; an overflowing sum becomes a run
    // anomaly through sommeOuAnomalie.
    totalLignes_ = sommeOuAnomalie(totalLignes_, montantTronqueAuCentime(f_[SalAnnuel]));
    // Counts every line read, which afficherTotaux compares with the header's employee count.
    ++nbLignes_;
}

// Empties the header, total and message labels so a new run never shows values left over from an
// earlier file.
void VerificationDas::reinitialiser()
{
    // ViderEnteteDas, the totals and message labels, and the third tab's total.
    for (const char* nom : {"LabSalDAS", "LabNbDAS", "LabNumDAS", "LabAnn", "LabEmpl", "LabSommeDAC", "LabTotSalaires",
                            "LabTotSalaries", "LabDAS", "LabDAS2", "LabDAS3"})
        cadre_.etiquette(QString::fromLatin1(nom), QString());
    // Restores the two caption labels to their fixed texts.
    cadre_.etiquette(QStringLiteral("LabelTot"), QStringLiteral("Mt Total Salaires Lignes :"));
    cadre_.etiquette(QStringLiteral("LabelTotNbSal"), QStringLiteral("Nb Total Salariés :"));
}

bool VerificationDas::lireEntete(const QString& nomFichier)
{
    const QString ligne = cadre_.lireLigne();
    // The header has five fields; decouperChamps fills exactly these five slots.
    QString champs[5];
    decouperChamps(ligne, champs, 5);
    h_[1] = champs[0];
    h_[2] = champs[1];
    // Spaces are taken out of the DAS number, so a value like "1 2" is checked as "12".
    h_[3] = QString(champs[2]).remove(QLatin1Char(' '));
    // The amount loses its spaces and gets a dot as its decimal mark, so "12 345,50" becomes
    // "12345.50" before it is checked and read.
    h_[4] = QString(champs[3]).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    h_[5] = champs[4];
    cadre_.resultat().champsEntete = {h_[1], h_[2], h_[3], h_[4], h_[5]};

    // The employer number must equal characters 1 to 8 of the file name and the year characters 14
    // to 17. Both mismatches are reported before the header is refused.
    const bool employeurDiffere = milieu(nomFichier, 1, 8) != h_[1];
    const bool anneeDiffere = milieu(nomFichier, 14, 4) != h_[2];
    if (employeurDiffere || anneeDiffere) {
        if (employeurDiffere) {
            cadre_.boite(QStringLiteral("Erreur N° Employeur Deuxième Ligne différent du Nom du Fichier ")
                             + QLatin1Char('\r') + QStringLiteral("Veuillez corriger SVP !!!"),
                         BoutonOK, TitreDas);
            cadre_.ajouterA(QStringLiteral("LabDAS"), QStringLiteral("N° Employeur Deuxième Ligne différent du Nom du Fichier!!!"));
        }
        if (anneeDiffere) {
            cadre_.boite(QStringLiteral("Erreur Année Deuxième Ligne différente du Nom du Fichier ") + QLatin1Char('\r')
                             + QStringLiteral("Veuillez corriger SVP !!!"),
                         BoutonOK, TitreDas);
            cadre_.ajouterA(QStringLiteral("LabDAS"), QStringLiteral("Année Deuxième Ligne différente du Nom du Fichier!!!"));
        }
        return false;
    }

    // Only the leading number of the year is kept; a year that is no number still gives a value
    // here.
    anneeEntete_ = nombreEnTete(h_[2]);
    // For a header year Y the period reads "01/07/(Y-1)-30/06/Y"; a year that is not four
    // characters long shifts the slices below, and those dates then stay empty.
    periodeCampagne_ = QStringLiteral("01/07/") + ParametresRegionaux::texteNombre(nombreEnTete(h_[2]) - 1)
        + QStringLiteral("-30/06/") + h_[2];
    // The campaign's dates, the same for every line; a text that is no date
    // faults only when a line needs it.
    debutPeriode_ = lireDate(gauche(periodeCampagne_, 10));
    finPeriode_ = lireDate(droite(periodeCampagne_, 10));
    // The day after the campaign ends: dureeDansPeriode counts an entry's available days up to it.
    lendemainCampagne_ = lireDate(QString(QStringLiteral("01/07/") + h_[2]));
    // Cleared first, because it is set only when the year is a plain number small enough to round
    // and print.
    premierJourCampagne_.reset();
    if (estNombre(h_[2]) && std::abs(nombreOuAnomalie(h_[2])) < 1e6)
        premierJourCampagne_ = lireDate(QString(QStringLiteral("01/07/") + QString::number(qRound64(nombreOuAnomalie(h_[2])) - 1)));

    // Header findings are shown and logged but do not stop the run; the header is still accepted.
    const QString constats = verifEnteteDas();
    if (!constats.isEmpty()) {
        cadre_.boite(constats, BoutonOK, TitreDas);
        cadre_.ajouterA(QStringLiteral("LabDAS"), constats);
    }
    afficherEnteteDas();
    // The June reference that ssExcusable compares entry dates with, built from the year as the
    // label shows it.
    DateReferenceJuin = QStringLiteral("01/06/") + cadre_.etiquette(QStringLiteral("LabAnn"));
    return true;
}

QString VerificationDas::verifEnteteDas() const
{
    QString resultat;
    // Findings are joined with carriage returns; the first one uses its first text and later ones
    // use the second, which for the amount and count adds a space before "!!!".
    auto ajouter = [&resultat](const QString& premier, const QString& suivant) {
        resultat = resultat.isEmpty() ? premier : resultat + QLatin1Char('\r') + suivant;
    };
    // Only a one-character DAS number can be found null here: "0" is, while "00" passes this test
    // and the digit test.
    if (h_[3].size() == 1 && nombreEnTete(h_[3]) == 0) {
        const QString t = QStringLiteral("Numéro DAS Nul!!! Il Doit Etre Supérieur à 0 !!!");
        ajouter(t, t);
    }
    // A sign, a decimal mark or any other non-digit fails.
    if (!seulementChiffres(h_[3])) {
        const QString t = QStringLiteral("Numéro DAS Non Numérique ou Négatif!!!");
        ajouter(t, t);
    }
    if (!seulementParmi(h_[4], QStringLiteral("0123456789.,")))
        ajouter(QStringLiteral("Montant Total des Salaires Non Numérique ou Négatif!!!"),
                QStringLiteral("Montant Total des Salaires Non Numérique ou Négatif !!!"));
    if (!seulementChiffres(h_[5]))
        ajouter(QStringLiteral("Nombre Total des Salariés Non Numérique ou Négatif!!!"),
                QStringLiteral("Nombre Total des Salariés Non Numérique ou Négatif !!!"));
    return resultat;
}

void VerificationDas::afficherEnteteDas()
{
    cadre_.etiquette(QStringLiteral("LabEmpl"), h_[1]);
    cadre_.etiquette(QStringLiteral("LabAnn"), h_[2]);
    cadre_.etiquette(QStringLiteral("LabNumDAS"), h_[3]);
    cadre_.etiquette(QStringLiteral("LabSalDAS"), h_[4]);
    cadre_.etiquette(QStringLiteral("LabNbDAS"), h_[5]);
}

void VerificationDas::decouperLigneDas(const QString& ligne)
{
    ligne_ = ligne;
    // Every apostrophe becomes a space before the split, so no field keeps one.
    if (ligne_.contains(QLatin1Char('\'')))
        ligne_.replace(QLatin1Char('\''), QLatin1Char(' '));
    // Fills f_[1] to f_[31]; slot 0 stays unused.
    decouperChampsSurLigne(ligne_, f_ + 1, NombreChamps);
    // Spaces out and a dot as decimal mark, so "12 345,50" is checked and summed as "12345.50".
    f_[SalAnnuel].remove(QLatin1Char(' '));
    f_[SalAnnuel].replace(QLatin1Char(','), QLatin1Char('.'));
    f_[NbjTravail].remove(QLatin1Char(' '));
}

void VerificationDas::verifierLigne()
{
    // Runs first because it upper-cases the foreigner code and defaults it to N, and the NIN,
    // accounts, SS and entry checks all read that field.
    verifEtranger();
    // Reads the entry/exit type and date as written, before verifTypeEs upper-cases or replaces
    // them; moving it changes which missing SS numbers are excused.
    verifNumeroSS();
    verifNomOuPrenom(f_[Nom], LibNom);
    verifNomOuPrenom(f_[Prenom], LibPrenom);
    verifNomParent(f_[PrenomPere], LibPrenomPere);
    verifNomParent(f_[NomMere], LibNomMere);
    verifNomParent(f_[PrenomMere], LibPrenomMere);
    if (f_[Etranger] != O)
        verifNin();
    // Runs after verifEtranger, which therefore sees an empty nationality as code 0 before it is
    // defaulted here.
    verifNationalite();
    verifSituationFamiliale();
    verifDateNaissance();
    verifAdresse();
    verifPresume();
    if (f_[Etranger] != O)
        verifComptes();
    verifSalaire();
    // Rejects a non-numeric duration before verifTypeDuree reads it as a number.
    verifDuree();
    verifTypeDuree();
    verifDateEs();
    verifTypeEs();
    verifCategorie();
    if (!f_[Telephone].isEmpty())
        verifTelephone();
    if (!f_[Email].isEmpty())
        verifMail();
}

// --- Dates ----------------------------------------------------------------------------------

void VerificationDas::verifDateNaissance()
{
    const QString& valeur = f_[DateNaiss];
    const QString& libelle = LibDateNaiss;
    // A date made only of blanks counts as empty.
    if (rognerVue(valeur).isEmpty()) {
        rejet(QStringLiteral("Ligne N°: ") + n() + QStringLiteral("  -  N° SS: ") + f_[NumSalarie]
                  + QStringLiteral("  -  Nom : ") + f_[Nom] + QLatin1Char(' ') + f_[Prenom] + QStringLiteral("  -  ")
                  + libelle + QStringLiteral(" est Vide"),
              libelle + QStringLiteral(" est Vide"));
        return;
    }
    const bool date = lireDate(valeur).has_value();
    const double y = anneeEntete_;
    // The birth year is the leading number of the date's last four characters.
    const double b = nombreEnTete(droite(valeur, 4));
    const char* queue = nullptr;
    // With header year Y, a birth year of Y-15 is rejected as too young and Y-16 passes; Y-86 is
    // rejected as too old and Y-85 passes. The full finding always says "Non Valide"; only the
    // short one names the reason.
    if (date && y - 16 < b)
        queue = " age de moins de 15 ans";
    else if (date && y - 85 > b)
        queue = " age de plus de 85 ans";
    else if (!date)
        queue = " est Non Valide";
    if (queue) {
        const QString corps = libelle + QStringLiteral(" = ") + valeur;
        rejet(prefixeNomme() + QStringLiteral("  -  ") + corps + QStringLiteral(" est Non Valide"),
              corps + QString::fromUtf8(queue));
    }
}

void VerificationDas::verifDateEs()
{
    const QString& valeur = f_[DateEs];
    const QString& libelle = LibDateEs;
    // Empty or blank is rejected; otherwise the text must read as a date.
    if (rognerVue(valeur).isEmpty())
        rejet(prefixeNomme() + QStringLiteral("  -  ") + libelle + QStringLiteral(" est Vide"),
              libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est vide "));
    else if (!lireDate(valeur))
        rejetQueue(valeur, libelle, QStringLiteral(" est Non Valide"));
}

// --- SS number and numeric fields -------------------------------------------------------

bool VerificationDas::refuserNonNumerique(const QString& valeur, const QString& libelle, bool nombreExige)
{
    // With nombreExige false only a negative leading number is refused, so text that is not a
    // number passes.
    if ((nombreExige && !estNombre(valeur)) || enTeteNegatif(valeur)) {
        rejetQueue(valeur, libelle, QStringLiteral(" est Non Numérique"));
        return true;
    }
    return false;
}

bool VerificationDas::ssExcusable() const
{
    // Anything other than an entry, including a type not yet upper-cased, excuses a missing SS
    // number.
    if (f_[TypeDateEs] != E)
        return true;
    // An entry on or after the June reference date excuses it; an entry date that cannot be read
    // becomes a run anomaly.
    return dateOuAnomalie(f_[DateEs]) >= dateOuAnomalie(DateReferenceJuin);
}

void VerificationDas::verifNumeroSS()
{
    const QString& ss = f_[NumSalarie];
    const QString& libelle = LibNumSal;
    // Checks stop at the first failure, in this order: numeric, missing marker, birth year,
    // length, key, birth certificate.
    if (refuserNonNumerique(ss, libelle))
        return;
    // A missing number is only tolerated, and counted as valid, when ssExcusable allows it;
    // otherwise it is rejected.
    if (ss == NumeroSalarieVide) {
        const QString message = prefixeNomme() + QStringLiteral("  N° SS non fournie !");
        const QString court = libelle + QStringLiteral(" / N° SS Incorrecte !");
        if (ssExcusable()) {
            tolere(message, court);
            ++nbSSValides_;
        } else {
            rejet(message, court);
        }
        return;
    }
    // The first two characters must match the last two of the birth date, so a birth date ending
    // in "yy" needs an SS number starting with "yy".
    if (gauche(ss, 2) != droite(f_[DateNaiss], 2)) {
        rejet(prefixe() + QStringLiteral("   Numéro SS ou date naissance Incorrecte !"),
              libelle + QStringLiteral(" / Pas de concordance entre le Numéro  SS et la date de naissance !"));
        return;
    }
    if (ss.size() != 12) {
        rejet(prefixe() + QStringLiteral("  Taille  Numéro SS doit être égal à 12 !"),
              libelle + QStringLiteral(" / la Numéro SS est constitué de 12 chiffres !"));
        return;
    }
    // The key is computed on digits only: a sign or a decimal mark among
    // the first ten characters cannot be converted.
    const QStringView dix = gauche(ss, 10);
    if (!seulementChiffres(dix))
        anomalieExecution("clé non calculable");
    // The last two characters must equal the key CalculCle derives from the first ten.
    if (CalculCle(dix) != droite(ss, 2)) {
        rejet(prefixe() + QStringLiteral("  Clés de controle du Numéro  SS incorrecte ! "),
              libelle + QStringLiteral(" /  Clés SS Incorrecte"));
        return;
    }
    // Only nationals are matched against their birth certificate: its last four characters must
    // equal characters 3 to 6 of the SS number. The rejection passes false, as the account
    // rejection does, and rendreVerdict still accepts a file whose rejections are only of these
    // kinds.
    if (f_[Etranger] == N) {
        if (droite(f_[NumActeNaiss], 4) == milieu(ss, 3, 4))
            ++nbSSValides_;
        else
            rejet(prefixe() + QStringLiteral("  ou Numéro acte de naissance Incorrecte "),
                  libelle + QStringLiteral(" / Le Numéro acte de naissance ne correspond pas au Numéro SS !"), false);
    } else {
        ++nbSSValides_;
    }
}

// Checked for nationals only. A NIN need not read as a number; only a
// negative one is refused as such.
void VerificationDas::verifNin()
{
    const QString& valeur = f_[Nin];
    const QString& libelle = LibNin;
    if (refuserNonNumerique(valeur, libelle, false))
        return;
    // Tolerated only: characters 10 to 14 must equal the birth certificate number, the NIN must
    // not start with "00" and it must be 18 characters long.
    if (milieu(valeur, 10, 5) != f_[NumActeNaiss] || gauche(valeur, 2) == QLatin1String("00") || valeur.size() != 18)
        tolere(prefixe() + QStringLiteral("  -  NIN : ") + f_[Nin] + QStringLiteral(" Incorrecte "),
               libelle + QStringLiteral(" NIN Incorrecte"));
    else if (f_[TypeDateEs] == E)
        ++nbNinValides_;
}

void VerificationDas::verifSalaire() { refuserNonNumerique(f_[SalAnnuel], LibSalaire); }

void VerificationDas::verifDuree()
{
    const QString& valeur = f_[NbjTravail];
    const QString& libelle = LibDuree;
    if (refuserNonNumerique(valeur, libelle))
        return;
    // The wage is compared as a number; one that is not a number has
    // already been rejected and counts by its leading number.
    const double salaire = estNombre(f_[SalAnnuel]) ? nombreOuAnomalie(f_[SalAnnuel]) : nombreEnTete(f_[SalAnnuel]);
    const double duree = nombreOuAnomalie(valeur);
    // Zero wage with days worked is rejected; zero with zero, or a wage with no days, is only
    // tolerated.
    if (salaire == 0 && duree > 0)
        rejet(prefixeNomme() + QStringLiteral("  -  ") + libelle + QStringLiteral(" = ") + valeur
                  + QStringLiteral(" est (>0) pour un Salaire Annuel Nul (=0)"),
              libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" non autorisé"));
    else if (salaire == 0 && duree == 0)
        tolere(prefixeNomme() + QStringLiteral("  -  ") + libelle + QStringLiteral(" et Salaire Annuel Nuls (=0)"),
               libelle + QStringLiteral(" et Salaire Annuel Nuls (=0)"));
    else if (salaire > 0 && duree == 0) {
        const QString corps = libelle + QStringLiteral(" = 0 pour Salaire Annuel >0, Risque Erreur (Sauf si Rappel)");
        tolere(prefixeNomme() + QStringLiteral("  -  ") + corps, corps);
    }
}

// --- Codes ------------------------------------------------------------------------------------
// A code is read in capitals: the field is upper-cased first.

void VerificationDas::verifEtranger()
{
    QString& valeur = f_[Etranger];
    const QString& libelle = LibEtranger;
    majuscules(valeur);
    // An unknown code is tolerated and becomes N. A foreigner needs a nationality code whose
    // leading number is 1 to 246 and not 4, the value an empty nationality later receives.
    if (!remplacerCode(valeur, libelle, O, N, QStringLiteral(" est Différent de O(Oui) ou N(Non)"), N) && valeur == O) {
        const double code = nombreEnTete(f_[IdNat]);
        if (code < 1 || code > 246 || code == 4)
            rejet(prefixeNomme() + QStringLiteral("  -  ") + libelle + QStringLiteral(" = ") + valeur
                      + QStringLiteral(" code nationalité incorrecte"),
                  libelle + QStringLiteral(" mal renseignée"));
    }
    // Counts nationals, including lines whose code was defaulted to N; the denominator of the
    // no-account rate.
    if (valeur == N)
        ++nbNonEtrangers_;
}

void VerificationDas::verifSituationFamiliale()
{
    majuscules(f_[Sf]);
    remplacerCode(f_[Sf], LibSf, M, C, QStringLiteral(" est Différente de M(Marié) ou C(Célibataire)"), C);
}

void VerificationDas::verifPresume()
{
    majuscules(f_[Presume]);
    remplacerCode(f_[Presume], LibPresume, O, N, QStringLiteral(" est Différent de O(Oui) ou N(Non)"), N);
}

void VerificationDas::verifCategorie()
{
    majuscules(f_[Sexe]);
    remplacerCode(f_[Sexe], LibCategorie, M, F, QStringLiteral(" est Différente de M(Masculin) ou F(Féminin)"), M);
}

void VerificationDas::verifTypeDuree()
{
    QString& valeur = f_[TypeDure];
    const QString& libelle = LibTypeDuree;
    majuscules(valeur);
    // An unknown unit is rejected and its range is not checked.
    if (valeur != M && valeur != J && valeur != H) {
        rejetQueue(valeur, libelle, QStringLiteral(" est Différent de M(Mois), J(Jour) ou H(Heure)"));
        return;
    }
    const double d = nombreOuAnomalie(f_[NbjTravail]);
    // Allowed durations: 0 to 12 for M, 0 to 314 for J, 0 to 2512 for H.
    const bool dansIntervalle = valeur == M ? (d >= 0 && d <= 12) : valeur == J ? (d >= 0 && d <= 314) : (d >= 0 && d <= 2512);
    if (!dansIntervalle)
        rejetQueue(valeur, libelle,
                   QStringLiteral(" pour une Durée Travaillée = ") + f_[NbjTravail]
                       + QStringLiteral(" Se Trouvant en dehors de l'Intervalle Autorisé"));
}

void VerificationDas::verifTypeEs()
{
    QString& valeur = f_[TypeDateEs];
    const QString& libelle = LibTypeEs;
    majuscules(valeur);
    // An unknown type is tolerated, becomes E and skips the period checks.
    if (remplacerCode(valeur, libelle, E, S, QStringLiteral(" est Différent de E(Entrée) ou S(Sortie)"), E))
        return;
    // A duration that does not fit the available days is rejected, but the checks below still run.
    if (!dureeDansPeriode())
        rejet(prefixeNomme() + QStringLiteral("  Nombre de jour travaillé ou Date entrée/sortie non valide "),
              libelle + QStringLiteral(" date incorrecte"));
    const QDate date = dateOuAnomalie(f_[DateEs]);
    // An entry after the campaign's end, or an exit before its start, is tolerated and its date
    // replaced by a fixed early date; the exit also becomes an entry.
    if (valeur == E && date > dateDuRun(finPeriode_)) {
        tolere(prefixeNomme() + QStringLiteral("  -  Date Entrée = ") + f_[DateEs] + QStringLiteral(" est > Période Campagne"),
               QStringLiteral("Date Entrée = ") + f_[DateEs] + QStringLiteral(" est > Période Campagne"));
        f_[DateEs] = QStringLiteral("01/01/1900");
    } else if (valeur == S && date < dateDuRun(debutPeriode_)) {
        tolere(prefixeNomme() + QStringLiteral("  -  Date Sortie = ") + f_[DateEs] + QStringLiteral(" est < Période Campagne"),
               QStringLiteral("Date Sortie = ") + f_[DateEs] + QStringLiteral(" est < Période Campagne"));
        f_[DateEs] = QStringLiteral("01/01/1900");
        valeur = E;
    } else if (valeur == E && f_[Etranger] == N) {
        // Only a national entry inside the campaign counts toward the NIN rate's denominator.
        ++nbEntreesNationales_;
    }
}

bool VerificationDas::dureeDansPeriode() const
{
    // An entry can use the days from its date up to the day after the campaign; an exit can use
    // those from the campaign's first day up to its date.
    const QDate date = dateOuAnomalie(f_[DateEs]);
    qint64 disponibles;
    if (f_[TypeDateEs] == E) {
        disponibles = date.daysTo(dateDuRun(lendemainCampagne_));
    } else {
        if (!estNombre(h_[2]))
            anomalieExecution("année non convertible");
        disponibles = dateDuRun(premierJourCampagne_).daysTo(date);
    }
    const QString& unite = f_[TypeDure];
    // A month counts as 26 days and an hour as an eighth of a day: an entry 30 days before the day
    // after the campaign allows 1 month (26) but not 2 (52), and up to 30 days or 240 hours.
    if (unite == M)
        return 26 * nombreOuAnomalie(f_[NbjTravail]) <= double(disponibles);
    if (unite == J)
        return nombreOuAnomalie(f_[NbjTravail]) <= double(disponibles);
    if (unite == H)
        return nombreOuAnomalie(f_[NbjTravail]) <= 8 * double(disponibles);
    // verifTypeDuree has already rejected any other unit.
    return true;
}

void VerificationDas::verifTelephone()
{
    QString& valeur = f_[Telephone];
    majuscules(valeur);
    // Only tolerated; the call itself may end the run as an anomaly.
    if (!telephoneValideOuAnomalie(valeur))
        tolereQueue(valeur, LibTelephone, QStringLiteral(" est incorrecte"));
}

void VerificationDas::verifMail()
{
    QString& valeur = f_[Email];
    majuscules(valeur);
    // The check receives a copy of the upper-cased address.
    if (!EmailValide(QString(valeur)))
        tolereQueue(valeur, LibMail, QStringLiteral(" est incorrecte"));
}

// --- Texts and accounts -----------------------------------------------------------------------
// A text is read in capitals: the field is upper-cased first.

void VerificationDas::verifNomOuPrenom(QString& valeur, const QString& libelle)
{
    majuscules(valeur);
    // Empty or non-alphabetic surnames and first names are rejected.
    if (valeur.isEmpty() || !VerifAlphabetique(valeur))
        rejet(prefixe() + QStringLiteral("  -  Nom : ") + f_[Nom] + QStringLiteral("  - Prénom: ") + f_[Prenom]
                  + QStringLiteral("  -  ") + libelle + QStringLiteral(" est Vide ou incorrecte"),
              libelle + QStringLiteral(" est Vide"));
}

void VerificationDas::verifNomParent(QString& valeur, const QString& libelle)
{
    majuscules(valeur);
    // Parents' names are only tolerated when empty or non-alphabetic.
    if (valeur.isEmpty() || !VerifAlphabetique(valeur))
        tolere(prefixe() + QStringLiteral("  -  Prenom Pére : ") + f_[PrenomPere] + QStringLiteral("  -  ") + libelle
                   + QStringLiteral(" est Vide ou incorrecte"),
               libelle + QStringLiteral(" est Vide"), f_[PrenomPere]);
}

void VerificationDas::verifAdresse()
{
    QString& valeur = f_[Adresse];
    majuscules(valeur);
    // An address shorter than 15 characters after trimming is rejected.
    if (valeur.isEmpty() || rognerVue(valeur).size() < 15)
        rejet(prefixe() + QStringLiteral("  -  Adresse : ") + valeur + QStringLiteral("  Vide ou non valide"),
              LibAdresse + QStringLiteral(" Vide ou non valide"), true, valeur);
}

// An empty nationality is tolerated and read as the national one.
void VerificationDas::verifNationalite()
{
    QString& valeur = f_[IdNat];
    const QString& libelle = LibNationalite;
    majuscules(valeur);
    if (valeur.isEmpty()) {
        tolere(prefixeNomme() + QStringLiteral("  -  ") + libelle + QStringLiteral(" est Vide"),
               libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est Vide"));
        // The empty field takes code 004, which later lines of the file see as the national code.
        valeur = QStringLiteral("004");
    }
}

// Checked for nationals only: a line needs a postal account or a bank
// account that its rule accepts.
void VerificationDas::verifComptes()
{
    QString& ccp = f_[NumCptCcp];
    QString& banque = f_[NumCptBanc];
    majuscules(ccp);
    majuscules(banque);
    // The CCP check receives a copy, so whatever it does to its argument stays off the field.
    QString copie = ccp;
    // Either account may be valid; only when both fail is the line counted and rejected.
    if (!CompteCcpValide(copie) && !CompteBancaireValide(banque)) {
        ++nbSansCompte_;
        rejet(prefixeNomme() + QStringLiteral("  -  ") + LibCcp + QStringLiteral("  ") + ccp + QStringLiteral("   ")
                  + banque + QStringLiteral(" / et compte Bancaire non disponible"),
              LibCcp + QStringLiteral(" Vide ou non valide"), false, ccp);
    }
}

// --- End of the run ------------------------------------------------------------------------

void VerificationDas::calculerTaux()
{
    // The SS rate is measured against the header's declared count, not the lines read: 47 valid of
    // 50 declared gives 94 and a warning box.
    const double declares = nombreOuAnomalie(h_[5]);
    if (declares == 0)
        anomalieExecution("division par zéro");
    tauxSSValides_ = double(nbSSValides_) / declares * 100;
    // These boxes are skipped once a blocking rejection exists, since the verdict will refuse the
    // file anyway.
    if (tauxSSValides_ < 100 && !cadre_.rejetBloquant())
        cadre_.boite(QStringLiteral("Votre DAS sera retourné par la TREVAQUIN, un taux de ")
                     + FormatNombre(tauxSSValides_, FormatTaux)
                     + QStringLiteral("  % de salariés uniquement possèdent un numéro SS valide"));
    tauxSansCompte_ = 0;
    // No nationals leaves the no-account rate at 0; above 10 it warns.
    if (nbNonEtrangers_ != 0) {
        tauxSansCompte_ = double(nbSansCompte_) / double(nbNonEtrangers_) * 100;
        if (tauxSansCompte_ > 10 && !cadre_.rejetBloquant())
            cadre_.boite(QStringLiteral("Votre DAS possède un taux de ") + FormatNombre(tauxSansCompte_, FormatTaux)
                         + QStringLiteral("  % de salariés ne possèdent  pas de compte CCP ou bancaire"));
    }
    tauxNinValides_ = 0;
    // No national entries leaves the NIN rate at 0; below 30 it only informs.
    if (nbEntreesNationales_ != 0) {
        tauxNinValides_ = double(nbNinValides_) / double(nbEntreesNationales_) * 100;
        if (!cadre_.rejetBloquant() && tauxNinValides_ < 30)
            cadre_.boite(QStringLiteral("Votre DAS présente un faible taux ") + FormatNombre(tauxNinValides_, FormatTaux)
                             + QStringLiteral("  % de salariés possèdent un NIN correcte !"),
                         IconeInformation);
    }
}

void VerificationDas::afficherTotaux()
{
    cadre_.etiquette(QStringLiteral("LabTotSalaires"), FormatNombre(totalLignes_, FormatTotal));
    cadre_.etiquette(QStringLiteral("LabTotSalaries"), QString::number(nbLignes_));

    // The header amount as shown, then read back: a text that is no amount
    // stays as it is and ends the run.
    const std::optional<Monnaie> entete = lireMontant(h_[4]);
    // An amount that cannot be read is shown as its raw text before the run ends as an anomaly.
    cadre_.etiquette(QStringLiteral("LabSalDAS"), entete ? FormatNombre(*entete, FormatTotal) : h_[4]);
    if (!entete)
        anomalieExecution("montant d'entête non convertible");
    // The difference is made on the two amounts as they are shown, read back.
    const std::optional<Monnaie> totalAffiche = Monnaie::lire(cadre_.etiquette(QStringLiteral("LabTotSalaires")));
    const std::optional<Monnaie> enteteAffiche = Monnaie::lire(cadre_.etiquette(QStringLiteral("LabSalDAS")));
    if (!totalAffiche || !enteteAffiche)
        anomalieExecution("montant affiché non convertible");
    const Monnaie difference = differenceOuAnomalie(*totalAffiche, *enteteAffiche);
    // The sign chooses the wording of the comparison text; the difference is total lines minus
    // header.
    const int signe = difference < Monnaie() ? -1 : difference == Monnaie() ? 0 : 1;
    QString texte = CadreVerification::texteComparaison(QStringLiteral("Total Lignes DAS"), QStringLiteral("Entête DAS"),
                                                        signe, ParametresRegionaux::texteNombre(difference));

    // The count gap is computed from the two labels, lines read minus declared.
    const double ecart = nombreEnTete(cadre_.etiquette(QStringLiteral("LabTotSalaries")))
        - nombreEnTete(cadre_.etiquette(QStringLiteral("LabNbDAS")));
    texte += QLatin1Char('\r')
        + CadreVerification::texteComparaison(QStringLiteral("Total Nb Salariés Lignes DAS"), QStringLiteral("Entête DAS"),
                                              ecart < 0 ? -1 : ecart == 0 ? 0 : 1, ParametresRegionaux::texteNombre(ecart));
    cadre_.etiquette(QStringLiteral("LabDAS2"), texte);
    cadre_.etiquette(QStringLiteral("LabelTot"), QStringLiteral("Mt Total Salaires Lignes :"));
    cadre_.etiquette(QStringLiteral("LabelTotNbSal"), QStringLiteral("Nb Total Salariés :"));
}

void VerificationDas::rendreVerdict()
{
    const QString titre = QStringLiteral("DAS TREVAQUIN");
    // The file is refused when any SS number is missing or invalid, more than 10 % of nationals
    // lack an account, or a blocking rejection exists.
    if (tauxSSValides_ < 100 || tauxSansCompte_ > 10 || cadre_.rejetBloquant()) {
        cadre_.boite(QStringLiteral("Votre Das Contient des Erreurs !!!") + QLatin1Char('\r')
                         + QStringLiteral("Elle sera retournée par la TREVAQUIN !!!") + QLatin1Char('\r')
                         + QStringLiteral("Veuillez Corriger votre Fichier avant envoi, S.V.P!!!"),
                     IconeExclamation, titre);
        return;
    }
    // An accepted file that still carries rejections (lines without account or
    // with a birth certificate that does not match the SS number): advise the
    // user to complete them.
    if (cadre_.resultat().rejets.taille() > 0 && tauxSansCompte_ <= 10)
        cadre_.boite(QStringLiteral("Votre Das sera acceptée même avec quelques lignes sans numéros de compte  ")
                         + QStringLiteral("CCP ou bancaire, ou SS manquants, mais de préférence nous vous recommandant  de les renseigner !"),
                     IconeInformation, titre);
}

void VerificationDas::etiquettesOnglet3()
{
    const QString annee = cadre_.etiquette(QStringLiteral("LabAnn"));
    // July to December and quarters T3 and T4 take the year before the header year; January to
    // June, T1 and T2 take the header year, so "Lab07" shows "(Y-1)-07".
    const QString precedente = ParametresRegionaux::texteNombre(nombreEnTete(annee) - 1);
    const char* const avant[] = {"07", "08", "09", "T3", "10", "11", "12", "T4"};
    const char* const apres[] = {"01", "02", "03", "T1", "04", "05", "06", "T2"};
    for (const char* s : avant)
        cadre_.etiquette(QStringLiteral("Lab") + QLatin1String(s), precedente + QLatin1Char('-') + QLatin1String(s));
    for (const char* s : apres)
        cadre_.etiquette(QStringLiteral("Lab") + QLatin1String(s), annee + QLatin1Char('-') + QLatin1String(s));
}
} // namespace

ResultatVerification verifierFichierDas(const QString& chemin, const QDate& aujourdhui)
{
    // The DAS rules measure ages and the campaign from the file's own year;
    // the day of the check, which the other file checks read, plays no part.
    Q_UNUSED(aujourdhui);
    // A new object per call starts every counter and total at zero.
    VerificationDas verification;
    return verification.executer(chemin);
}
