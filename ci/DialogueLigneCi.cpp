/*
 * Builds the dialog that serves both adding and correcting a CI line. It has masked fields for the
 * dates, hours and wage, labels for the employee and the indemnity, and validate and close
 * buttons. Valider_Saisie gathers the fields into a SaisieLigneCi and runs verifierLigneCi through
 * suivreControlesCi, with the site's dates read from the owning lines window. Leaving the hourly
 * wage field rewrites its decimal mark and refreshes the indemnity label.
 */
#include "ci/DialogueLigneCi.h"

#include <QLabel>
#include <QPushButton>

#include "ci/SuiteControlesCi.h"
#include "ci/frmlnCi.h"
#include "core/FenetreReference.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "employees/SalarieDeLigne.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/LectureTexte.h"

namespace {
// An empty mask leaves the field as free text; otherwise "_" is the prompt character.
ChampMasque* champ(const QString& nom, const QString& masque, QWidget* parent)
{
    auto* c = new ChampMasque(parent);
    c->setObjectName(nom);
    if (!masque.isEmpty())
        c->definirMasque(masque, QLatin1Char('_'));
    return c;
}
} // namespace

// lignes_ is held as a reference, so the lines window must outlive the dialog; the openers in
// BranchementCi also make it the parent.
DialogueLigneCi::DialogueLigneCi(frmlnCi& lignes, OperationLigneCi operation, const QString& nom,
                                 const QString& titre, const QString& legendeValider, QWidget* parent)
    : QDialog(parent), lignes_(lignes), operation_(operation)
{
    setObjectName(nom);
    setWindowTitle(titre);
    Lab_nom = creerEtiquette(QStringLiteral("Lab_nom"), QString(), this);
    lab_prenom = creerEtiquette(QStringLiteral("lab_prenom"), QString(), this);
    Lab_date_naiss = creerEtiquette(QStringLiteral("Lab_date_naiss"), QString(), this);
    const QString masqueDate = QStringLiteral("##/##/####");
    MskDateEmbauche = champ(QStringLiteral("MskDateEmbauche"), masqueDate, this);
    MskDateArret = champ(QStringLiteral("MskDateArret"), masqueDate, this);
    MskDateReprise = champ(QStringLiteral("MskDateReprise"), masqueDate, this);
    TxtNbHeure = champ(QStringLiteral("TxtNbHeure"), QString(), this);
    TxtMtHoraire = champ(QStringLiteral("TxtMtHoraire"), QString(), this);
    LblMontantIndemnise = creerEtiquette(QStringLiteral("LblMontantIndemnise"), QString(), this);
    cmdok = creerBouton(QStringLiteral("cmdok"), legendeValider, QString(), this);
    cmdanul = creerBouton(QStringLiteral("cmdanul"), QStringLiteral("Fermer"), QString(), this);
    declarerBoutonFermer(cmdanul);
    // Neither button becomes the default button that Enter in a field would press.
    for (QPushButton* b : {cmdok, cmdanul})
        b->setAutoDefault(false);
    // Only the wage field reacts when it is left.
    suivre(TxtMtHoraire);
}

void DialogueLigneCi::suivre(ChampMasque* champ)
{
    surChampQuitte(champ, cmdanul, [this, champ] { champLaisse(champ); });
}

void DialogueLigneCi::champLaisse(QObject* champ)
{
    if (champ == TxtMtHoraire)
        TxtMtHoraire_LostFocus();
}

SaisieLigneCi DialogueLigneCi::saisie() const
{
    SaisieLigneCi s;
    s.dateEmbauche = MskDateEmbauche->texte();
    s.dateArret = MskDateArret->texte();
    s.dateReprise = MskDateReprise->texte();
    s.heures = TxtNbHeure->texte();
    s.salaireHoraire = TxtMtHoraire->texte();
    return s;
}

std::optional<ChantierCi> DialogueLigneCi::chantier() const
{
    // When the lines window could not read its header's dates, no site is passed and step 4
    // refuses.
    const frmlnCi::DatesChantier dates = lignes_.datesChantier();
    if (!dates.lues)
        return std::nullopt;
    return ChantierCi{dates.arret, dates.reprise};
}

bool DialogueLigneCi::Valider_Saisie()
{
    const SaisieLigneCi s = saisie();
    const std::optional<ChantierCi> site = chantier();
    // Each question's answer is returned unchanged, so the answer alone decides whether the checks
    // go on.
    return suivreControlesCi(
        this, [&](int depuis) { return verifierLigneCi(s, site, operation_, depuis); },
        [](const ControleCi&, bool oui) { return oui; });
}

void DialogueLigneCi::CalculMontant()
{
    // An unreadable wage or hours count shows a zero indemnity, with no message.
    const Monnaie salaire = lireSalaireHoraire(TxtMtHoraire->texte()).value_or(Monnaie());
    const qint64 heures = lireHeures(TxtNbHeure->texte()).value_or(0);
    LblMontantIndemnise->setText(texteIndemnite(indemniteCi(heures, salaire).value_or(Monnaie())));
}

// Returns false and leaves the hours untouched when either date is unreadable.
bool DialogueLigneCi::heuresDesDates()
{
    const auto arret = lireDate(MskDateArret->texte());
    const auto reprise = lireDate(MskDateReprise->texte());
    if (!arret || !reprise)
        return false;
    TxtNbHeure->definirTexte(QString::number(heuresArret(*arret, *reprise)));
    return true;
}

void DialogueLigneCi::TxtMtHoraire_LostFocus()
{
    const QString texte = TxtMtHoraire->texte();
    const QString incorrect = QStringLiteral("le montant saisi est incorrecte !");
    // On text that VerifChiffres rejects, the focus goes back to the field and the indemnity is
    // not recomputed.
    if (!VerifChiffres(texte)) {
        BoiteMessage(incorrect, IconeExclamation);
        TxtMtHoraire->setFocus();
        return;
    }
    QString regional;
    if (lireSalaireHoraire(texte, &regional)) {
        // Rewritten only when the second reading with the other decimal mark was needed.
        if (regional != texte)
            TxtMtHoraire->definirTexte(regional);
    } else {
        // Said once; the field is not taken back, so that the dialog can
        // still be closed.
        BoiteMessage(incorrect, IconeExclamation);
    }
    // Also runs after a wage that could not be read, which then shows an indemnity of zero.
    CalculMontant();
}

void DialogueLigneCi::montrerSalarie(const QString& numSalarie, qint64 cptZ)
{
    // A read error is shown; an employee not found leaves the labels as they were.
    const SalarieLigne s = chercherSalarieLigne(MDI_princ::instance()->cn, numSalarie, cptZ);
    if (!s.lu) {
        BoiteMessage(s.erreur, IconeExclamation);
        return;
    }
    if (!s.trouve)
        return;
    Lab_nom->setText(s.nom);
    lab_prenom->setText(s.prenom);
    Lab_date_naiss->setText(s.dateNaissance);
}
