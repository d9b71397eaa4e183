// The texts of the findings are built from many pieces: joined in one
// allocation each.
#define QT_USE_QSTRINGBUILDER
#include "validation/VerificationCi.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/Main1.h"
#include "platform/ParametresRegionaux.h"
#include "validation/OutilsVerification.h"
#include "validation/VerificationFichier.h"

namespace {
const QString TitreInfo = QStringLiteral("DAS INFO");
const QString TitreFichierCi = QStringLiteral("Fichier Déclaration nominative CI");
const QString TitreRejete = QStringLiteral("Votre Fichier de déclaration liste nominative sera rejeté !");
const QString EntreeDatesChantier = QStringLiteral("Erreur Date arrêt ou de reprise du chantier incorrecte!");
// Header amounts as shown, and the gaps of the totals.
const QString FormatEntete = QStringLiteral("## ### ### ###.00");
const QString FormatEcart = QStringLiteral("## ### ### ###.##");

// The header fields, in the order of the fixed-column layout.
enum ChampEntete {
    NEmployeur, NReference, DateArretChantier, DateRepriseChantier, MontantIndemnise, EffectMisArret,
    ChargePat, ChargeCp, ChargeCi, NCompteBnq, LibAgBnq, NombreChampsEntete
};

// The characters of a number as the line checks take it, and the blank.
constexpr JeuAscii CaracteresNumeriques("0123456789.,");
constexpr JeuAscii Blanc(" ");

// The fields of an employee line, in the order of both layouts.
enum Champ {
    NSecSoc, Nom, Prenom, DateNaiss, Profes, DateEmbauche, DateArret, DateReprise, NbHeure, SalaireHoraire,
    MtIndemnise, NombreChamps
};

// A field of the fixed-column layout: its 1-based first column and its width.
struct Colonnes {
    int debut;
    int longueur;
};
const Colonnes ColonnesEnteteV1[NombreChampsEntete] = {
    {1, 8}, {9, 10}, {19, 10}, {29, 10}, {39, 15}, {54, 5}, {59, 15}, {74, 15}, {89, 15}, {106, 20}, {126, 30},
};
const Colonnes ColonnesLigneV1[NombreChamps] = {
    {1, 12}, {13, 30}, {43, 30}, {73, 10}, {83, 25}, {108, 10}, {118, 10}, {128, 10}, {138, 5}, {143, 15}, {158, 15},
};

// The header fields of the ";" layout, by the position of their field (1-based):
// field 1 holds both the employer number and the reference; field 9 (hours
// per week) and field 12 (telephone) are not read.
const int PositionEnteteV2[NombreChampsEntete] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
constexpr int ChampsEnteteV2Lus = 11;

// The charges due on the declared indemnity, as fractions.
struct Charge {
    ChampEntete champ;
    std::int64_t numerateur;
    std::int64_t denominateur;
    const char* texte;
};
const Charge Charges[] = {
    {ChargePat, 26, 100, "le montant des charges SS 26% est incorrecte"},
    {ChargeCp, 1221, 10000, "le montant des charges TREVAQUIN CP 12.21% est incorrecte"},
    {ChargeCi, 375, 100000, "le montant des charges CI part salarié 0.375% est incorrecte"},
};

// The numeric header check: the field, the characters it may hold, the text
// when it is the first failing test and when it follows another.
struct TestNumeriqueEntete {
    ChampEntete champ;
    const char16_t* permis;
    const char* premier;
    const char* suivant;
};
const TestNumeriqueEntete TestsNumeriquesEntete[] = {
    {NEmployeur, u"0123456789", "N° SS Employeur Non Numérique ou Négatif!!!", "N° SS Employeur Non Numérique ou Négatif !!!"},
    {NReference, u"0123456789", "Référence Non Numérique ou Négatif!!!", "Référence Non Numérique ou Négatif !!!"},
    {MontantIndemnise, u"0123456789.,", "Montant Total des Salaires indemnisés Non Numérique ou Négatif!!!",
     "Montant Total des Salaires indemnisés Non Numérique ou Négatif !!!"},
    {EffectMisArret, u"0123456789", "Nombre Total des Salariés Non Numérique ou Négatif!!!",
     "Nombre Total des Salariés Non Numérique ou Négatif !!!"},
};

// a × numerateur / denominateur, rounded to four decimals (halves away from
// zero); nullopt beyond the currency's range.
std::optional<Monnaie> fraction(Monnaie a, __int128 numerateur, __int128 denominateur)
{
    __int128 produit = 0;
    if (__builtin_mul_overflow(__int128(a.dixMilliemes()), numerateur, &produit))
        return std::nullopt;
    const bool negatif = (produit < 0) != (denominateur < 0);
    const __int128 n = produit < 0 ? -produit : produit;
    const __int128 d = denominateur < 0 ? -denominateur : denominateur;
    __int128 q = (n + d / 2) / d;
    if (negatif)
        q = -q;
    if (q > INT64_MAX || q < INT64_MIN)
        return std::nullopt;
    return Monnaie::depuisDixMilliemes(std::int64_t(q));
}

// The characters of a bare file name before its first "_", or the whole name.
QStringView avantSouligne(QStringView nom)
{
    const qsizetype p = nom.indexOf(u'_');
    return p < 0 ? nom : nom.left(p);
}

class VerificationCi {
public:
    explicit VerificationCi(const QDate& aujourdhui)
        : cadre_({TitreInfo, TitreFichierCi,
                  {QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 1.0"),
                   QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0")},
                  QStringLiteral("Erreur Première Ligne différente de DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 1.0 ou 2.0"),
                  QStringLiteral("LabDAS"),
                  QStringLiteral("Votre fichier présente des anomalies, veuillez vérifier les paramêtres régionaux de "
                                 "votre ordinateur SVP  (mettez le '.' au lieu de la ','   comme séparateur décimal) !")}),
          anneeCourante_(aujourdhui.year())
    {
    }

    ResultatVerification executer(const QString& chemin);

private:
    // The check of one field of an employee line: the field (whose value the
    // check may rewrite) and its label.
    using Controle = void (VerificationCi::*)(Champ k, const QString& libelle);
    struct ControleChamp {
        Champ champ;
        QString libelle;
        Controle controle;
    };
    static const ControleChamp Controles[NombreChamps];

    void reinitialiser();
    void lireEntete(const QString& ligne);
    bool verifierNom(const QString& nomFichier);
    QString controleNumeriqueEntete() const;
    void controleEnteteFichier();
    void decouperLigne(const QString& ligne);
    void verifierLigne();
    void afficherTotaux();

    // Line checks, one for each kind of field.
    void controleNumeroSS(Champ k, const QString& libelle);
    void controleHeures(Champ k, const QString& libelle);
    void controleMontant(Champ k, const QString& libelle);
    void controleTexte(Champ k, const QString& libelle);
    void controleDateNaissance(Champ k, const QString& libelle);
    void controleDate(Champ k, const QString& libelle);
    bool nonNumerique(const QString& valeur, const QString& libelle);
    bool dateNonValide(Champ k, const QString& libelle, bool teteSerree);

    // The date and the amount a field of the current line reads as, read once
    // for all the tests of the line (the fields they read are never rewritten).
    const std::optional<QDate>& date(Champ k);
    const std::optional<Monnaie>& montant(Champ k);
    QDate dateOuAnomalie(Champ k);
    Monnaie montantOuAnomalie(Champ k);

    // The heads of the full messages of the current line: "Ligne N°:" & n &
    // "  -  N° SS: " & SS & "  -  Nom : " & surname & " " & first name, and
    // its two variants (a blank after "Ligne N°:", one blank around the dashes).
    const QString& n() const
    {
        if (nTexte_.isNull())
            nTexte_ = QString::number(n_);
        return nTexte_;
    }
    QString tete(QLatin1StringView apresLigne = QLatin1StringView(":"),
                 QLatin1StringView tiret = QLatin1StringView("  -  ")) const
    {
        return QStringLiteral("Ligne N°") + apresLigne + n() + tiret + QStringLiteral("N° SS: ") + f_[NSecSoc] + tiret
            + QStringLiteral("Nom : ") + f_[Nom] + QLatin1Char(' ') + f_[Prenom];
    }
    QString nomPrenom() const { return f_[Nom] + QLatin1Char(' ') + f_[Prenom]; }
    void rejet(const QString& message, const QString& court)
    {
        cadre_.rejeter(message, n(), f_[NSecSoc], nomPrenom(), court, false);
    }
    void tolere(const QString& message, const QString& court)
    {
        cadre_.tolerer(message, n(), f_[NSecSoc], nomPrenom(), court);
    }
    // A finding whose full message is the head, "  -  " and its short text.
    void rejetCorps(const QString& corps) { rejet(tete() + QStringLiteral("  -  ") + corps, corps); }
    void tolereCorps(const QString& corps) { tolere(tete() + QStringLiteral("  -  ") + corps, corps); }

    CadreVerification cadre_;
    const int anneeCourante_;
    bool version1_ = false;
    QChar separateur_;   // the regional decimal mark, read once for the run
    QString h_[NombreChampsEntete];
    QString ligne_;      // the current line, which the fields view; never shared
    QString f_[NombreChamps];
    std::optional<QDate> dates_[NombreChamps];
    std::optional<Monnaie> montants_[NombreChamps];
    bool dateLue_[NombreChamps] = {};
    bool montantLu_[NombreChamps] = {};
    // The header's amount as shown (to the cent), and its resumption date;
    // nullopt when the header's text cannot be read.
    std::optional<Monnaie> montantAffiche_;
    std::optional<QDate> repriseChantier_;
    qint64 n_ = 0;
    mutable QString nTexte_;
    Monnaie totalLignes_;
    qint64 nbLignes_ = 0;
};

const VerificationCi::ControleChamp VerificationCi::Controles[NombreChamps] = {
    {NSecSoc, QStringLiteral("N° Salarié"), &VerificationCi::controleNumeroSS},
    {Nom, QStringLiteral("Nom"), &VerificationCi::controleTexte},
    {Prenom, QStringLiteral("Prenom"), &VerificationCi::controleTexte},
    {DateNaiss, QStringLiteral("Date Naissance"), &VerificationCi::controleDateNaissance},
    {Profes, QStringLiteral("Profession"), &VerificationCi::controleTexte},
    {DateEmbauche, QStringLiteral("Date Embauche"), &VerificationCi::controleDate},
    {DateArret, QStringLiteral("Date Arret"), &VerificationCi::controleDate},
    {DateReprise, QStringLiteral("Date Reprise"), &VerificationCi::controleDate},
    {NbHeure, QStringLiteral("Durée Travaillée"), &VerificationCi::controleHeures},
    {SalaireHoraire, QStringLiteral("Salaire Horraire"), &VerificationCi::controleMontant},
    {MtIndemnise, QStringLiteral("Salaire Indemnise"), &VerificationCi::controleMontant},
};

ResultatVerification VerificationCi::executer(const QString& chemin)
{
    reinitialiser();
    QString nomFichier;
    if (!cadre_.ouvrir(chemin, &nomFichier))
        return cadre_.resultat();
    try {
        const int version = cadre_.verifierPremiereLigne();
        if (version < 0)
            return cadre_.resultat();
        version1_ = version == 0;
        separateur_ = ParametresRegionaux::separateurDecimal();
        if (!cadre_.verifierComplet())
            return cadre_.resultat();
        lireEntete(cadre_.lireLigne());
        if (!verifierNom(nomFichier))
            return cadre_.resultat();

        const QString constats = controleNumeriqueEntete();
        if (!constats.isEmpty()) {
            cadre_.boite(constats, BoutonOK, TitreInfo);
            cadre_.ajouterA(QStringLiteral("LabDAS"), constats);
        }
        // The counters start before the header check, so that the summary
        // and the verdict count the header's rejections.
        cadre_.remettreCompteursAZero();
        totalLignes_ = Monnaie();
        nbLignes_ = 0;
        controleEnteteFichier();

        while (!cadre_.finFichier()) {
            const QString ligne = cadre_.lireLigne();
            n_ = cadre_.numeroLigneEmploye();
            nTexte_.clear();
            decouperLigne(ligne);
            verifierLigne();
            totalLignes_ = sommeOuAnomalie(totalLignes_, montantTronqueAuCentime(f_[MtIndemnise]));
            ++nbLignes_;
        }
        cadre_.resumer();
        if (cadre_.nbRejet() != 0)
            cadre_.boite(QStringLiteral("Votre Fichier de déclaration de la liste nominative vous sera retourné par la TREVAQUIN"),
                         IconeCritique);
        cadre_.resultat().ongletsActives = true;
        afficherTotaux();
        cadre_.resultat().verdictRendu = true;
    } catch (const AnomalieExecution&) {
        cadre_.anomalie();
    }
    return cadre_.resultat();
}

void VerificationCi::reinitialiser()
{
    for (const char* nom : {"LabEmpl", "LabRef", "LanBanque", "LabNCompte", "LabTotSalaires", "LabTotSalaries", "LabDAS",
                            "LabDAS2"})
        cadre_.etiquette(QString::fromLatin1(nom), QString());
    cadre_.etiquette(QStringLiteral("LabDateArret"), QStringLiteral("__/__/___"));
    cadre_.etiquette(QStringLiteral("LabDateReprise"), QStringLiteral("__/__/____"));
    for (const char* nom : {"LabMtIndemnise", "LabEffectif", "LabChg26", "LabCh1221", "LabChg0375"})
        cadre_.etiquette(QString::fromLatin1(nom), QStringLiteral("0"));
    cadre_.etiquette(QStringLiteral("LabelTot"), QStringLiteral("Mt Total Salaires Lignes :"));
    cadre_.etiquette(QStringLiteral("LabelTotNbSal"), QStringLiteral("Nb Total Salariés :"));
}

void VerificationCi::lireEntete(const QString& ligne)
{
    if (version1_) {
        for (int k = 0; k < NombreChampsEntete; ++k)
            h_[k] = rogner(milieu(ligne, ColonnesEnteteV1[k].debut, ColonnesEnteteV1[k].longueur));
    } else {
        QString champs[ChampsEnteteV2Lus];
        decouperChamps(ligne, champs, ChampsEnteteV2Lus);
        for (int k = 0; k < NombreChampsEntete; ++k)
            h_[k] = champs[PositionEnteteV2[k] - 1];
        h_[NEmployeur] = rogner(milieu(champs[0], 1, 8));
        h_[NReference] = rogner(milieu(champs[0], 9, 10));
    }
    for (ChampEntete k : {MontantIndemnise, ChargePat, ChargeCp, ChargeCi})
        ParametresRegionaux::separateurRegional(h_[k]);
    cadre_.resultat().champsEntete = QStringList(std::begin(h_), std::end(h_));
}

bool VerificationCi::verifierNom(const QString& nomFichier)
{
    if (avantSouligne(nomFichier) == QString(h_[NEmployeur] + h_[NReference]))
        return true;
    cadre_.boite(QStringLiteral("Erreur Numéro réference Deuxième Ligne différente du Nom du Fichier ") + QLatin1Char('\r')
                     + QStringLiteral("Veuillez corriger SVP !!!"),
                 BoutonOK, TitreFichierCi);
    cadre_.ajouterA(QStringLiteral("LabDAS"), QStringLiteral("Référence Deuxième Ligne différente du Nom du Fichier!!!"));
    return false;
}

QString VerificationCi::controleNumeriqueEntete() const
{
    QString resultat;
    for (const TestNumeriqueEntete& t : TestsNumeriquesEntete) {
        if (seulementParmi(h_[t.champ], t.permis))
            continue;
        resultat = resultat.isEmpty() ? QString::fromUtf8(t.premier)
                                      : resultat + QLatin1Char('\r') + QString::fromUtf8(t.suivant);
    }
    return resultat;
}

// Shows the header, then checks its site dates, its charges and its bank
// account. Each fault it finds has its box; the dates and the account are
// also listed as rejections. It never ends the run.
void VerificationCi::controleEnteteFichier()
{
    // An amount that cannot be read is shown as it stands.
    auto montantMontre = [](const QString& texte) {
        const std::optional<Monnaie> m = lireMontant(texte);
        return m ? FormatNombre(*m, FormatEntete) : texte;
    };
    cadre_.etiquette(QStringLiteral("LabRef"), h_[NReference]);
    cadre_.etiquette(QStringLiteral("LabEmpl"), h_[NEmployeur]);
    cadre_.etiquette(QStringLiteral("LabDateArret"), h_[DateArretChantier]);
    cadre_.etiquette(QStringLiteral("LabDateReprise"), h_[DateRepriseChantier]);
    cadre_.etiquette(QStringLiteral("LabMtIndemnise"), montantMontre(h_[MontantIndemnise]));
    cadre_.etiquette(QStringLiteral("LabEffectif"), h_[EffectMisArret]);
    cadre_.etiquette(QStringLiteral("LabChg26"), montantMontre(h_[ChargePat]));
    cadre_.etiquette(QStringLiteral("LabCh1221"), montantMontre(h_[ChargeCp]));
    cadre_.etiquette(QStringLiteral("LabChg0375"), montantMontre(h_[ChargeCi]));
    cadre_.etiquette(QStringLiteral("LabNCompte"), h_[NCompteBnq]);
    cadre_.etiquette(QStringLiteral("LanBanque"), h_[LibAgBnq]);

    const std::optional<QDate> arret = lireDate(h_[DateArretChantier]);
    repriseChantier_ = lireDate(h_[DateRepriseChantier]);
    if (!arret || !repriseChantier_) {
        cadre_.boite(QStringLiteral("Date arrêt ou de reprise du chantier illisible, veuillez la corriger SVP"), IconeCritique,
                     TitreRejete);
        cadre_.rejeterMessage(EntreeDatesChantier);
    } else if (*repriseChantier_ < *arret) {
        cadre_.boite(QStringLiteral("Date arrêt doit être antérieur à la date de reprise, veuillez la corriger SVP"),
                     IconeCritique, TitreRejete);
        cadre_.rejeterMessage(EntreeDatesChantier);
    }

    // The charges are compared to the cent, as both are shown. An amount that
    // cannot be read has been named by the numeric check: no charge is then
    // tested; a charge that cannot be read is a wrong charge.
    const std::optional<Monnaie> montant = lireMontant(h_[MontantIndemnise]);
    montantAffiche_ = montant ? std::optional<Monnaie>(montant->auCentime()) : std::nullopt;
    if (montantAffiche_) {
        for (const Charge& c : Charges) {
            const std::optional<Monnaie> attendue = fraction(*montantAffiche_, c.numerateur, c.denominateur);
            const std::optional<Monnaie> declaree = lireMontant(h_[c.champ]);
            if (!attendue || !declaree || attendue->auCentime() != declaree->auCentime())
                cadre_.boite(QString::fromUtf8(c.texte), IconeExclamation, QStringLiteral("controle charge"));
        }
    }

    if (!CompteBancaireValide(h_[NCompteBnq])) {
        cadre_.boite(QStringLiteral("Numéro de compte bancaire erroné, veuillez le corriger, afin que l'on puisse effectuer "
                                    "le paiement SVP"),
                     IconeCritique, TitreRejete);
        cadre_.rejeterMessage(QStringLiteral("Erreur, compte bancaire de l'entreprise erroné, vérifier la clé SVP !"));
    }
}

void VerificationCi::decouperLigne(const QString& ligne)
{
    // The line is copied into a buffer kept from line to line (the fields
    // view it and copy nothing), where its apostrophes become blanks.
    ligne_.resize(ligne.size());
    QChar* tampon = ligne_.data();
    std::copy(ligne.cbegin(), ligne.cend(), tampon);
    if (ligne.contains(QLatin1Char('\'')))
        std::replace(tampon, tampon + ligne_.size(), QChar(u'\''), QChar(u' '));
    // The amounts lose their blanks and take the regional decimal mark
    // (ParametresRegionaux::separateurRegional, with the mark read once).
    const QChar autre = separateur_ == QLatin1Char('.') ? QChar(u',')
        : separateur_ == QLatin1Char(',')              ? QChar(u'.')
                                                        : QChar();
    if (version1_) {
        for (int k = 0; k < NombreChamps; ++k)
            f_[k] = rogner(milieu(ligne_, ColonnesLigneV1[k].debut, ColonnesLigneV1[k].longueur));
        for (Champ k : {SalaireHoraire, MtIndemnise}) {
            f_[k].remove(QLatin1Char(' '));
            if (!autre.isNull())
                f_[k].replace(autre, separateur_);
        }
    } else {
        decouperChampsSurLigne(ligne_, f_, NombreChamps);
        // Rewritten where they stand in the buffer: a field is never longer
        // than its place.
        for (Champ k : {SalaireHoraire, MtIndemnise}) {
            QChar* debut = tampon + (f_[k].constData() - ligne_.constData());
            qsizetype n = 0;
            for (qsizetype i = 0; i < f_[k].size(); ++i) {
                const QChar c = debut[i];
                if (c == u' ')
                    continue;
                debut[n++] = !autre.isNull() && c == autre ? separateur_ : c;
            }
            f_[k] = QString::fromRawData(debut, n);
        }
    }
    std::fill(std::begin(dateLue_), std::end(dateLue_), false);
    std::fill(std::begin(montantLu_), std::end(montantLu_), false);
}

const std::optional<QDate>& VerificationCi::date(Champ k)
{
    if (!dateLue_[k]) {
        dates_[k] = lireDate(f_[k]);
        dateLue_[k] = true;
    }
    return dates_[k];
}

const std::optional<Monnaie>& VerificationCi::montant(Champ k)
{
    if (!montantLu_[k]) {
        montants_[k] = lireMontant(f_[k]);
        montantLu_[k] = true;
    }
    return montants_[k];
}

QDate VerificationCi::dateOuAnomalie(Champ k)
{
    const std::optional<QDate>& d = date(k);
    if (!d)
        anomalieExecution("date non convertible");
    return *d;
}

Monnaie VerificationCi::montantOuAnomalie(Champ k)
{
    const std::optional<Monnaie>& m = montant(k);
    if (!m)
        anomalieExecution("montant non convertible");
    return *m;
}

// The field checks in their fixed order, then the line's own tests: its
// dates in order, its indemnity against its hours and hourly wage, its
// resumption against the site's. These three are listed in the message list
// alone.
void VerificationCi::verifierLigne()
{
    for (const ControleChamp& c : Controles)
        (this->*c.controle)(c.champ, c.libelle);

    const QDate reprise = dateOuAnomalie(DateReprise);
    if (reprise < dateOuAnomalie(DateArret))
        cadre_.rejeterMessage(tete() + QStringLiteral("  -  Date arret ulterieur à la date de reprise pour ce salarié !!"));

    // hours × hourly wage × 0.75, to four decimals; in the current format the
    // declared indemnity is written to the cent.
    const Monnaie heures = montantOuAnomalie(NbHeure);
    const Monnaie horaire = montantOuAnomalie(SalaireHoraire);
    std::optional<Monnaie> calculee = fraction(heures, __int128(horaire.dixMilliemes()) * 3, 4 * 10000);
    if (!calculee)
        anomalieExecution("dépassement de capacité");
    if (!version1_)
        calculee = calculee->auCentime();
    if (*calculee != montantOuAnomalie(MtIndemnise))
        cadre_.tolererMessage(tete() + QStringLiteral("  -  Salaire horaire ou montant indemnise incorrecte !"));

    if (!repriseChantier_)
        anomalieExecution("date de reprise du chantier non convertible");
    if (reprise > *repriseChantier_)
        cadre_.rejeterMessage(tete() + QStringLiteral("  -  Date reprise de ce salarié non compatible avec celle du chantier"));
}

// --- Line checks ----------------------------------------------------------------------

// A value holding anything but digits, "." and ",": one rejection, true.
bool VerificationCi::nonNumerique(const QString& valeur, const QString& libelle)
{
    if (seulementParmi(valeur, CaracteresNumeriques))
        return false;
    rejetCorps(libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est Non Numérique"));
    return true;
}

// An empty SS number is accepted; a point is not, a comma is.
void VerificationCi::controleNumeroSS(Champ k, const QString& libelle)
{
    const QString& valeur = f_[k];
    if (seulementParmi(valeur, Blanc) || nonNumerique(valeur, libelle))
        return;
    if (valeur.contains(QLatin1Char('.')))
        rejetCorps(libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est Non Numérique"));
}

// Hours against the line's hourly wage: hours without wage are refused; no
// hours is tolerated, a possible back payment when a wage is given.
void VerificationCi::controleHeures(Champ k, const QString& libelle)
{
    const QString& valeur = f_[k];
    if (nonNumerique(valeur, libelle))
        return;
    const Monnaie heures = montantOuAnomalie(NbHeure);
    const Monnaie horaire = montantOuAnomalie(SalaireHoraire);
    const Monnaie zero;
    if (heures > zero && horaire == zero)
        rejetCorps(libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est (>0) pour un Salaire Horaire Nul (=0)"));
    else if (heures == zero && horaire == zero)
        tolereCorps(libelle + QStringLiteral(" et Salaire Horaire Nuls (=0)"));
    else if (heures == zero && horaire > zero)
        tolereCorps(libelle + QStringLiteral(" = 0 pour Salaire Horaire >0, Risque Erreur (Sauf si Rappel)"));
}

void VerificationCi::controleMontant(Champ k, const QString& libelle) { nonNumerique(f_[k], libelle); }

// Names and profession: written in capitals, and required.
void VerificationCi::controleTexte(Champ k, const QString& libelle)
{
    QString& valeur = f_[k];
    majuscules(valeur);
    if (valeur.isEmpty())
        rejetCorps(libelle + QStringLiteral(" est Vide"));
}

// A value that the regional date conversion does not read, or whose month
// position (its fourth and fifth characters) reads above "12": one rejection,
// true. The conversion also takes a date written month first whose day-first
// reading names no day (12/25/1980): the month position refuses it then, and
// the birth date's message has one blank around the dashes of its head.
bool VerificationCi::dateNonValide(Champ k, const QString& libelle, bool teteSerree)
{
    const QString& valeur = f_[k];
    // The day-first reading, which the run's own tests keep, is made once.
    const bool illisible = !date(k) && !ParametresRegionaux::convertirDate(valeur);
    if (!illisible && milieu(valeur, 4, 2).compare(u"12") <= 0)
        return false;
    const QString corps = libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est Non Valide");
    if (illisible || !teteSerree)
        rejetCorps(corps);
    else
        rejet(tete(QLatin1StringView(":"), QLatin1StringView(" - ")) + QStringLiteral("  -  ") + corps, corps);
    return true;
}

void VerificationCi::controleDate(Champ k, const QString& libelle)
{
    const QString& valeur = f_[k];
    if (seulementParmi(valeur, Blanc)) {
        rejet(tete() + QStringLiteral("  -  ") + libelle + QStringLiteral(" est Vide"),
              libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est Vide"));
        return;
    }
    dateNonValide(k, libelle, false);
}

// The birth date: a date, an age from 16 to 85 years on the day of the check
// (by years only), and a year that the SS number begins with.
void VerificationCi::controleDateNaissance(Champ k, const QString& libelle)
{
    const QString& valeur = f_[k];
    if (seulementParmi(valeur, Blanc)) {
        rejet(tete(QLatin1StringView(": ")) + QStringLiteral("  -  ") + libelle + QStringLiteral(" est Vide"),
              libelle + QStringLiteral(" est Vide"));
        return;
    }
    if (dateNonValide(k, libelle, true))
        return;
    const double annee = nombreEnTete(droite(valeur, 4));
    if (annee > anneeCourante_ - 16 || annee < anneeCourante_ - 85) {
        rejetCorps(libelle + QStringLiteral(" = ") + valeur + QStringLiteral(" est Non Valide"));
        return;
    }
    const QString& ss = f_[NSecSoc];
    if (!ss.startsWith(QLatin1String("00")) && droite(valeur, 2) != gauche(ss, 2))
        tolereCorps(QStringLiteral("Année Naissance = ") + droite(valeur, 2) + QStringLiteral(" est Différente du Début N° SS = ")
                    + gauche(ss, 2));
}

// --- End of the run -----------------------------------------------------------------------

// The totals of the lines against the header: the amount to the cent as the
// header shows it, the number of lines against the declared number; a
// difference turns both labels red and is written in the comparison label.
void VerificationCi::afficherTotaux()
{
    cadre_.etiquette(QStringLiteral("LabTotSalaires"), ParametresRegionaux::texteNombre(totalLignes_));
    cadre_.etiquette(QStringLiteral("LabTotSalaries"), QString::number(nbLignes_));
    QString montre = cadre_.etiquette(QStringLiteral("LabMtIndemnise"));
    ParametresRegionaux::separateurRegional(montre);
    cadre_.etiquette(QStringLiteral("LabMtIndemnise"), montre);
    cadre_.etiquette(QStringLiteral("LabDAS2"), QString());

    if (!montantAffiche_)
        anomalieExecution("montant d'entête non convertible");
    const Monnaie ecart = differenceOuAnomalie(totalLignes_, *montantAffiche_);
    const bool montantDiffere = ecart != Monnaie();
    cadre_.resultat().enRouge.insert(QStringLiteral("LabMtIndemnise"), montantDiffere);
    cadre_.resultat().enRouge.insert(QStringLiteral("LabTotSalaires"), montantDiffere);
    QString comparaison;
    if (montantDiffere)
        comparaison = CadreVerification::texteComparaison(
            QStringLiteral("Cumul Montant indemnisé du Fichier déclaration nominative"), QStringLiteral("Entête Fichier"),
            ecart < Monnaie() ? -1 : 1, FormatNombre(ecart < Monnaie() ? differenceOuAnomalie(Monnaie(), ecart) : ecart, FormatEcart));

    const double ecartNombre = double(nbLignes_) - nombreEnTete(h_[EffectMisArret]);
    const bool nombreDiffere = ecartNombre != 0;
    cadre_.resultat().enRouge.insert(QStringLiteral("LabEffectif"), nombreDiffere);
    cadre_.resultat().enRouge.insert(QStringLiteral("LabTotSalaries"), nombreDiffere);
    if (nombreDiffere)
        comparaison += CadreVerification::texteComparaison(
            QStringLiteral("Total Nb Salariés du Fichier"), QStringLiteral("Entête Fichier"), ecartNombre < 0 ? -1 : 1,
            ParametresRegionaux::texteNombre(ecartNombre < 0 ? -ecartNombre : ecartNombre));
    cadre_.etiquette(QStringLiteral("LabDAS2"), comparaison);
}
} // namespace

ResultatVerification verifierFichierCi(const QString& chemin, const QDate& aujourdhui)
{
    VerificationCi verification(aujourdhui);
    return verification.executer(chemin);
}
