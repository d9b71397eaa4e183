/*
 * Edits an existing CI header. remplir loads the current row of a record set and remembers it,
 * along with the row's key and its employer. The fields then stay plain text until cmdok_Click
 * runs the step checks through suivreControlesCi, converts the entry and writes it with
 * modifierEntete under the remembered key. A successful write refreshes the same row of the record
 * set and records whether the reference changed. cmdok_Click relies on remplir having run first;
 * without it, Enregistrer only closes the dialog.
 */
#include "ci/frm_mod_entci.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ci/DeclarationCi.h"
#include "ci/SuiteControlesCi.h"
#include "core/FenetreReference.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {
// This is a two-section display format: the second section, in parentheses, is used for negative
// amounts.
const QString kFormatMontant = QStringLiteral("#,##0.00;(#,##0.00)");
// Used wherever an amount is written back into a field, by remplir and by a Yes to a charge
// question.
const QString kFormatCorrection = QStringLiteral("## ### ### ###.00");

// Object names matter here, because verifier and suivreControlesCi find fields by the names that
// the checks return.
ChampMasque* champ(const QString& nom, QWidget* parent)
{
    auto* c = new ChampMasque(parent);
    c->setObjectName(nom);
    return c;
}

ChampMasque* champMontant(const QString& nom, QWidget* parent)
{
    ChampMasque* c = champ(nom, parent);
    c->setMaxLength(15);
    c->definirFormatAffichage(kFormatMontant);
    c->definirSelectionAuFocus(true);
    return c;
}
} // namespace

frm_mod_entci::frm_mod_entci(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_mod_entci"));
    setWindowTitle(QStringLiteral("Modifier en-tête déclaration CI"));
    Mskreference = champ(QStringLiteral("Mskreference"), this);
    // Eighteen digits, matching the length test in remplir that pads shorter references.
    Mskreference->definirMasque(QString(18, QLatin1Char('#')), QLatin1Char('_'));
    totaledit = champ(QStringLiteral("totaledit"), this);
    totaledit->setMaxLength(5);
    totaledit->definirSelectionAuFocus(true);
    sumedit = champMontant(QStringLiteral("sumedit"), this);
    SS26 = champMontant(QStringLiteral("SS26"), this);
    SS1221 = champMontant(QStringLiteral("SS1221"), this);
    SS0375 = champMontant(QStringLiteral("SS0375"), this);
    MskDateArret = champ(QStringLiteral("MskDateArret"), this);
    MskDateArret->definirMasque(QStringLiteral("##/##/####"), QLatin1Char('_'));
    MskDateReprise = champ(QStringLiteral("MskDateReprise"), this);
    MskDateReprise->definirMasque(QStringLiteral("##/##/####"), QLatin1Char('_'));
    CmbHS = new QComboBox(this);
    CmbHS->setObjectName(QStringLiteral("CmbHS"));
    // Only these three weekly hours can be chosen; remplir selects the one stored in HTS.
    CmbHS->addItems({QStringLiteral("40"), QStringLiteral("44"), QStringLiteral("48")});
    MskNCompteBnq = champ(QStringLiteral("MskNCompteBnq"), this);
    MskNCompteBnq->definirMasque(QString(20, QLatin1Char('#')), QLatin1Char('_'));
    txtAgBnq = new QLineEdit(this);
    txtAgBnq->setObjectName(QStringLiteral("txtAgBnq"));
    cmdok = creerBouton(QStringLiteral("cmdok"), QStringLiteral("Enregistrer"), QString(), this);
    cmdcancel = creerBouton(QStringLiteral("cmdcancel"), QStringLiteral("Annuler"), QString(), this);

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Référence :"), Mskreference);
    champs->addRow(QStringLiteral("Nombre de salariés"), totaledit);
    champs->addRow(QStringLiteral("Somme des salaires (Brut)"), sumedit);
    champs->addRow(QStringLiteral("Charges patronales SS 26 %"), SS26);
    champs->addRow(QStringLiteral("Charges patronales CP 12.21%"), SS1221);
    champs->addRow(QStringLiteral("Charges patronales CI 0.375 %"), SS0375);
    champs->addRow(QStringLiteral("Date Arrêt :"), MskDateArret);
    champs->addRow(QStringLiteral("Date Reprise :"), MskDateReprise);
    champs->addRow(QStringLiteral("Heures travaillées par semaine"), CmbHS);
    champs->addRow(QStringLiteral("N° Compte Bancaire :"), MskNCompteBnq);
    champs->addRow(QStringLiteral("Libellé agence bancaire :"), txtAgBnq);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(champs);
    placerBoutonsEnBas(colonne, cmdok, cmdcancel);

    connect(cmdok, &QPushButton::clicked, this, &frm_mod_entci::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &frm_mod_entci::cmdcancel_Click);
    connect(sumedit, &ChampMasque::focusQuitte, this, &frm_mod_entci::sumedit_LostFocus);
    // A charge that is not a number only gets a warning; the focus is not taken back, and the step
    // checks judge it again on save.
    for (ChampMasque* charge : {SS26, SS1221, SS0375})
        connect(charge, &ChampMasque::focusQuitte, this, [charge] {
            if (!lireMontantSaisi(charge->texte()))
                BoiteMessage(QStringLiteral("Veuillez saisir un nombre!"), IconeExclamation);
        });

    definirTailleTwips(this, 4140, 5100);
    CentrerForm(this);
}

void frm_mod_entci::remplir(JeuEnregistrements& entetes)
{
    // The record set is kept by pointer and used again by cmdok_Click to refresh the row, so it
    // must outlive the dialog.
    entetes_ = &entetes;
    cle_ = cleCourante(declarationCi(), entetes);
    employeur_ = entetes.texte(QStringLiteral("N_employeur"));
    // Reset on every fill, so it describes only the last save from this fill.
    referenceChangee_ = false;

    const std::optional<Monnaie> montant = entetes.monnaie(QStringLiteral("montant_indemnise"));
    // A null amount leaves the field empty rather than showing zero.
    sumedit->definirTexte(montant ? FormatNombre(*montant, kFormatCorrection) : QString());
    totaledit->definirTexte(entetes.texte(QStringLiteral("effect_mis_arret")));
    // A reference shorter than the field shows its missing digits as "_".
    const QString reference = entetes.texte(QStringLiteral("N_Identifiant"));
    Mskreference->definirTexte(reference.size() < 18 ? CompleterSoulignes(reference) : reference);
    const std::pair<ChampMasque*, const char*> charges[] = {
        {SS26, "ChargePat"}, {SS1221, "ChargeCp"}, {SS0375, "ChargeCi"}};
    for (const auto& [champ, colonne] : charges) {
        const QString valeur = entetes.texte(QString::fromLatin1(colonne));
        // An empty charge column shows "0" so the field holds a number.
        champ->definirTexte(valeur.isEmpty() ? QStringLiteral("0") : valeur);
    }
    MskDateArret->definirTexte(entetes.texte(QStringLiteral("date_arret")));
    MskDateReprise->definirTexte(entetes.texte(QStringLiteral("date_reprise")));
    MskNCompteBnq->definirTexte(entetes.texte(QStringLiteral("NCompteBnq")));
    txtAgBnq->setText(entetes.texte(QStringLiteral("LibAgBnq")));
    CmbHS->setCurrentIndex(0);
    // An HTS of "44" selects index 1. An HTS outside the list, or empty, gives -1, so no item is
    // shown and Enregistrer then writes a null HTS.
    CmbHS->setCurrentIndex(CmbHS->findText(entetes.texte(QStringLiteral("HTS"))));
}

SaisieModificationCi frm_mod_entci::saisie() const
{
    SaisieModificationCi s;
    // Raw text only; conversion to amounts and dates is left to lireModificationCi.
    s.reference = Mskreference->texte();
    s.montant = sumedit->texte();
    s.nombre = totaledit->texte();
    s.charge26 = SS26->texte();
    s.charge1221 = SS1221->texte();
    s.charge0375 = SS0375->texte();
    s.dateArret = MskDateArret->texte();
    s.dateReprise = MskDateReprise->texte();
    s.libelleAgence = txtAgBnq->text();
    s.compte = MskNCompteBnq->texte();
    return s;
}

// The amount must hold digits, ".", "," and blanks only; it is then written
// back in the regional form, or with its decimal mark made the regional one.
void frm_mod_entci::sumedit_LostFocus()
{
    QString texte = sumedit->texte();
    if (!VerifChiffres(texte)) {
        BoiteMessage(QStringLiteral("le montant saisi est incorrecte !"), IconeExclamation);
        sumedit->setFocus();
        return;
    }
    if (const auto montant = lireMontantSaisi(texte)) {
        sumedit->definirTexte(ParametresRegionaux::texteNombre(*montant));
        return;
    }
    // This path covers text that passed VerifChiffres but could not be read as an amount: only its
    // decimal mark is adjusted.
    ParametresRegionaux::separateurRegional(texte);
    sumedit->definirTexte(texte);
}

// A charge question answered Yes puts the charge due into its field; the
// checks go on either way.
bool frm_mod_entci::verifier()
{
    // The date is read once, so every step of one run judges against the same day.
    const QDate aujourdhui = QDate::currentDate();
    return suivreControlesCi(
        this, [&](int depuis) { return verifierModificationCi(saisie(), employeur_, aujourdhui, depuis); },
        [this](const ControleCi& question, bool oui) {
            // question.champ names the charge field and attendue the amount due; the formatted
            // amount is trimmed before it is written.
            if (oui)
                if (auto* charge = findChild<ChampMasque*>(question.champ))
                    charge->definirTexte(rogner(FormatNombre(question.attendue, kFormatCorrection)));
            // Returning true in both cases means a No keeps the typed charge and the checks go on.
            return true;
        });
}

void frm_mod_entci::cmdok_Click()
{
    // Without remplir, or with a key that is not valid, the dialog closes as rejected and nothing
    // is written.
    if (!entetes_ || !cle_.valide()) {
        reject();
        return;
    }
    if (!verifier())
        return;
    const EnteteCi e = lireModificationCi(saisie());
    // A blank choice stores a null HTS instead of 0.
    const QString heures = rogner(CmbHS->currentText());
    // {e.reference} gives the new key values, while cle_ still locates the row as it was before
    // the change.
    const ResultatModificationEntete r = modifierEntete(
        MDI_princ::instance()->cn, declarationCi(), cle_, {e.reference},
        {{QStringLiteral("effect_mis_arret"), e.nombre},
         {QStringLiteral("montant_indemnise"), QVariant::fromValue(e.montant)},
         {QStringLiteral("ChargePat"), QVariant::fromValue(e.charge26)},
         {QStringLiteral("ChargeCp"), QVariant::fromValue(e.charge1221)},
         {QStringLiteral("ChargeCi"), QVariant::fromValue(e.charge0375)},
         {QStringLiteral("date_arret"), e.arret},
         {QStringLiteral("date_reprise"), e.reprise},
         {QStringLiteral("NCompteBnq"), MskNCompteBnq->texte()},
         {QStringLiteral("LibAgBnq"), txtAgBnq->text().left(30)},
         {QStringLiteral("HTS"), heures.isEmpty() ? QVariant() : QVariant(heures.toInt())}});
    switch (r.issue) {
    case ResultatModificationEntete::Modifiee:
        // This is true only when the new reference differs from the first value of the old key.
        referenceChangee_ = e.reference != cle_.valeurs.value(0).toString();
        // The list shows the new values on the same row.
        entetes_->actualiserLigne(cle_.ligne);
        accept();
        return;
    // The new reference already belongs to another header, so the dialog stays open on the
    // reference field.
    case ResultatModificationEntete::CleExistante:
        BoiteMessage(messageReferenceExistante(), IconeExclamation);
        Mskreference->setFocus();
        return;
    // The header was removed in the meantime, so the dialog closes as rejected.
    case ResultatModificationEntete::EnteteAbsente:
        BoiteMessage(QStringLiteral("Cet entête n'existe plus."), IconeExclamation);
        reject();
        return;
    // Any other failure shows the error and keeps the dialog open so the user can retry.
    case ResultatModificationEntete::Echec:
        BoiteMessage(r.erreur, IconeExclamation);
        return;
    }
}

void frm_mod_entci::cmdcancel_Click() { reject(); }
