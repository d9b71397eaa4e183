/*
 * Runs the common frame of a file check: it opens the chosen file, checks its name, its content
 * and its first line, then hands each remaining line to the caller's steps and gathers rejected
 * and tolerated findings, with their counts, into a ResultatVerification. executer fixes the
 * order: ouvrir, verifierPremiereLigne, verifierComplet, the header step, a reset of the counters,
 * the per-line step, resumer, then the final step. Messages meant for the user are collected as
 * boxes in the result. VerificationParLigne holds pointers to the current line's SS number, name
 * and first name, so per-line checks can build their prefixes and report through the frame.
 */
#include "validation/VerificationFichier.h"

#include <QFileInfo>

#include "platform/ErreurImport.h"
#include "validation/OutilsVerification.h"

CadreVerification::CadreVerification(Textes textes) : t_(std::move(textes))
{
    // A check's verdict rests on every character of a line, however long.
    lecteur_.garderLignesEntieres();
}

void CadreVerification::boite(const QString& texte, int style, const QString& titre)
{
    // An empty title falls back to TitreApplication.
    r_.boites.append(BoiteAffichee{texte, titre.isEmpty() ? TitreApplication : titre, style});
}

void CadreVerification::ajouterA(const QString& nom, const QString& texte)
{
    const QString actuel = etiquette(nom);
    // The first text goes in without a separator and later ones follow a '\r'. A label holding
    // only blanks counts as empty, and its blanks stay in front of the new text.
    if (rogner(actuel).isEmpty())
        etiquette(nom, actuel + texte);
    else
        etiquette(nom, actuel + QLatin1Char('\r') + texte);
}

bool CadreVerification::ouvrir(const QString& chemin, QString* nomMajuscules)
{
    // The name is upper-cased so that both "a.txt" and "a.TXT" pass the extension test. An empty
    // path gives an empty name.
    const QString nom = chemin.isEmpty() ? QString() : QFileInfo(chemin).fileName().toUpper();
    if (nom.isEmpty()) {
        boite(QStringLiteral("Aucun fichier n'a été sélectionné !!!"), BoutonOK, t_.titreChoix);
        return false;
    }
    if (droite(nom, 4) != QLatin1String(".TXT")) {
        boite(QStringLiteral("Format Fichier Sélectionné Incorrect (Différent de .txt) !!!"), BoutonOK, t_.titreChoix);
        return false;
    }
    // A file that vanished or cannot be read after it was chosen: say so
    // rather than let the run fail without a word.
    if (!QFileInfo(chemin).isFile() || !lecteur_.ouvrir(chemin)) {
        boite(QStringLiteral("Impossible de lire le fichier ") + QFileInfo(chemin).fileName() + QStringLiteral(" !!!"),
              BoutonOK, t_.titreChoix);
        return false;
    }
    // A file that holds nothing but the end-of-file mark is empty too.
    if (lecteur_.finFichier()) {
        boite(QStringLiteral("FICHIER VIDE !!!!!!!!!!!"), BoutonOK, t_.titreChoix);
        return false;
    }
    // The caller may pass null when it does not need the name.
    if (nomMajuscules)
        *nomMajuscules = nom;
    return true;
}

const ResultatVerification& CadreVerification::executer(const QString& chemin, const Etapes& etapes)
{
    QString nomFichier;
    if (!ouvrir(chemin, &nomFichier))
        return r_;
    try {
        // Any of these failures ends the run with verdictRendu still false. A first line that
        // matches none of the accepted ones, a file that stops right after its first line, or a
        // header step that refuses the upper-cased name all end it this way.
        if (verifierPremiereLigne() < 0 || !verifierComplet() || !etapes.entete(nomFichier))
            return r_;
        remettreCompteursAZero();
        while (!finFichier()) {
            const QString ligne = lireLigne();
            // This drops the cached number text so that numeroLigneTexte builds it again for the
            // new line.
            numeroTexte_.clear();
            etapes.ligne(ligne);
        }
        resumer();
        etapes.fin();
        r_.verdictRendu = true;
    } catch (const AnomalieExecution&) {
        anomalie();
    }
    return r_;
}

int CadreVerification::verifierPremiereLigne()
{
    // The blanks are trimmed before the TAB characters are removed, so a
    // blank that stood inside a TAB at either end stays and the line differs.
    QString ligne = rogner(lireLigne());
    ligne.remove(QLatin1Char('\t'));
    ligne = ligne.toUpper();
    // This is the position of the matching accepted first line, or -1 when none matches.
    const int index = int(t_.premieresLignes.indexOf(ligne));
    if (index < 0)
        boite(t_.messagePremiereLigne + QLatin1Char('\r') + QStringLiteral("Veuillez corriger SVP !!!"), BoutonOK,
              t_.titreLecture);
    return index;
}

bool CadreVerification::verifierComplet()
{
    // Reaching the end right after the first line means the file holds no data lines.
    if (!lecteur_.finFichier())
        return true;
    boite(QStringLiteral("FICHIER INCOMPLET !!!!!!!!!!!"), BoutonOK, t_.titreLecture);
    return false;
}

void CadreVerification::resumer()
{
    boite(QStringLiteral("Extraction Terminée avec Nombre Erreurs : ") + QLatin1Char('\r')
          + QStringLiteral("  - De Rejet : ") + QString::number(nbRejet_) + QLatin1Char('\r')
          + QStringLiteral("  - Sans Incidence : ") + QString::number(nbSansIncidence_));
    // The message label gets the same two counts on a single line.
    ajouterA(t_.etiquetteMessage, QStringLiteral("Nbre Erreurs De Rejet : ") + QString::number(nbRejet_)
                                      + QStringLiteral(" ,  Sans Incidence : ") + QString::number(nbSansIncidence_)
                                      + QLatin1Char('\r'));
}

QString CadreVerification::lireLigne()
{
    if (lecteur_.lireLigne())
        return lecteur_.ligne();
    // At the end of the file an empty string comes back. Only a read fault throws.
    if (lecteur_.enFaute())
        anomalieExecution("ligne qui n'est pas du texte");
    return QString();
}

void CadreVerification::anomalie()
{
    // A read fault shows the reader's own error under the reading title. Any other anomaly shows
    // the general message under the default title.
    if (lecteur_.enFaute())
        boite(erreurDeLecture(lecteur_).texte(), IconeExclamation, t_.titreLecture);
    else
        boite(t_.messageAnomalie, IconeExclamation);
}

void CadreVerification::rejeter(const QString& message, const QString& ligne, const QString& numeroSS,
                                const QString& nomPrenom, const QString& texteCourt, bool bloquant)
{
    r_.rejets.ajouter(message, ligne, numeroSS, nomPrenom, texteCourt);
    ++nbRejet_;
    // Once set, the blocking flag is never cleared here for the rest of the run.
    if (bloquant)
        rejetBloquant_ = true;
}

void CadreVerification::tolerer(const QString& message, const QString& ligne, const QString& numeroSS,
                                const QString& nomPrenom, const QString& texteCourt)
{
    r_.sansIncidence.ajouter(message, ligne, numeroSS, nomPrenom, texteCourt);
    ++nbSansIncidence_;
}

void CadreVerification::rejeterMessage(const QString& message)
{
    r_.rejets.ajouterMessage(message);
    ++nbRejet_;
}

void CadreVerification::tolererMessage(const QString& message)
{
    r_.sansIncidence.ajouterMessage(message);
    ++nbSansIncidence_;
}

QString CadreVerification::texteComparaison(const QString& debut, const QString& entete, int signe,
                                            const QString& difference)
{
    // For example, signe -1 with "A", "B" and "3" gives "A < B de  3". With signe 0 the difference
    // is left out.
    if (signe < 0)
        return debut + QStringLiteral(" < ") + entete + QStringLiteral(" de  ") + difference;
    if (signe == 0)
        return debut + QStringLiteral(" = ") + entete;
    return debut + QStringLiteral(" > ") + entete + QStringLiteral(" de  ") + difference;
}

QString CadreVerification::constatsEntete(std::initializer_list<ConstatEntete> constats)
{
    QString texte;
    for (const ConstatEntete& c : constats) {
        if (!c.present)
            continue;
        // The first present finding uses its premier text and each later one adds its suivant text
        // after a '\r'. When no finding is present, the result is empty.
        texte = texte.isEmpty() ? c.premier : texte + QLatin1Char('\r') + c.suivant;
    }
    return texte;
}

const QString& CadreVerification::numeroLigneTexte() const
{
    // The number is built at most once per line, because executer clears the cache before each
    // line.
    if (numeroTexte_.isNull())
        numeroTexte_ = QString::number(numeroLigneEmploye());
    return numeroTexte_;
}

// Only the pointers are kept, so the strings must outlive every later call to prefixe, nomPrenom,
// rejet or tolere.
void VerificationParLigne::lierChamps(const QString* numeroSS, const QString* nom, const QString* prenom)
{
    numeroSS_ = numeroSS;
    nom_ = nom;
    prenom_ = prenom;
}

QString VerificationParLigne::prefixe() const
{
    return QStringLiteral("Ligne N°:") + n() + QStringLiteral("  -  N° SS: ") + *numeroSS_;
}

QString VerificationParLigne::prefixeNomme() const
{
    return prefixe() + QStringLiteral("  -  Nom : ") + *nom_ + QLatin1Char(' ') + *prenom_;
}

QString VerificationParLigne::nomPrenom() const { return *nom_ + QLatin1Char(' ') + *prenom_; }

void VerificationParLigne::rejet(const QString& message, const QString& court, bool bloquant, const QString& nom)
{
    // The name is whatever the caller passes, which may differ from nomPrenom().
    cadre_.rejeter(message, n(), *numeroSS_, nom, court, bloquant);
}

void VerificationParLigne::tolere(const QString& message, const QString& court, const QString& nom)
{
    cadre_.tolerer(message, n(), *numeroSS_, nom, court);
}
