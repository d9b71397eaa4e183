/*
 * Creates, lays out and reads the DAS line entry fields shared by the two line dialogs, which must
 * call construireChamps before disposerChamps. saisieChamps copies the fields into the
 * SaisieLigneDas that the ControleLigneDas chains take; conclure shows their verdict, and
 * valeursSaisies turns the entry and the verdict into the columns to write. The date field and the
 * calendar keep each other in step through their handlers.
 */
#include "das/ChampsLigneDas.h"

#include <QCalendarWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/FenetreReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/CtrlDuree.h"
#include "platform/LectureTexte.h"

void ChampsLigneDas::construireChamps(QWidget* fenetre)
{
    sal_annueledit = new ChampMasque(fenetre);
    sal_annueledit->setObjectName(QStringLiteral("sal_annueledit"));
    sal_annueledit->definirFormatAffichage(QStringLiteral("#,##0.00;(#,##0.00)"));
    sal_annueledit->definirSelectionAuFocus(true);
    sal_annueledit->setToolTip(QStringLiteral("saisissez une valeur numérique pour le salaire annuel"));

    nbj_travailctrl = new CtrlDuree(fenetre);
    nbj_travailctrl->setObjectName(QStringLiteral("nbj_travailctrl"));

    EOption = new QRadioButton(QStringLiteral("Entrée"), fenetre);
    EOption->setObjectName(QStringLiteral("EOption"));
    SOption = new QRadioButton(QStringLiteral("Sortie"), fenetre);
    SOption->setObjectName(QStringLiteral("SOption"));

    mskdate = new ChampMasque(fenetre);
    mskdate->setObjectName(QStringLiteral("mskdate"));
    mskdate->definirMasque(QStringLiteral("##/##/####"), QLatin1Char('_'));
    // Ten characters: the eight digits and two slashes of the dd/MM/yyyy text the calendar writes
    // back.
    mskdate->setMaxLength(10);

    Command1 = creerBouton(QStringLiteral("Command1"), QStringLiteral("Calendar"), QString(), fenetre);
    // In a QDialog an auto-default button can take the Enter key; this one must not, so that Enter
    // never toggles the calendar.
    Command1->setAutoDefault(false);
    frmcal = new QGroupBox(QStringLiteral("Calendrier"), fenetre);
    frmcal->setObjectName(QStringLiteral("frmcal"));
    clend_naiss = new QCalendarWidget(frmcal);
    clend_naiss->setObjectName(QStringLiteral("clend_naiss"));
    auto* calendrier = new QVBoxLayout(frmcal);
    calendrier->addWidget(clend_naiss);
    frmcal->hide();

    // The dialog is the context object, so the connections end with it; the lambdas reach the
    // handlers through this, the dialog's own ChampsLigneDas base.
    QObject::connect(Command1, &QPushButton::clicked, fenetre, [this] { Command1_Click(); });
    QObject::connect(clend_naiss, &QCalendarWidget::clicked, fenetre, [this] { clend_naiss_Click(); });
}

void ChampsLigneDas::disposerChamps(QBoxLayout* colonne, QLabel* libelleSalaire, QLabel* libelleDuree,
                                    QGroupBox* cadreMouvement, QLabel* libelleDate)
{
    auto* mouvement = new QHBoxLayout;
    mouvement->addWidget(EOption);
    mouvement->addWidget(SOption);
    mouvement->addStretch();
    auto* date = new QHBoxLayout;
    date->addWidget(mskdate, 1);
    date->addWidget(Command1);
    auto* saisie = new QFormLayout;
    saisie->addRow(libelleSalaire, sal_annueledit);
    saisie->addRow(libelleDuree, nbj_travailctrl);
    if (cadreMouvement) {
        cadreMouvement->setLayout(mouvement);
        saisie->addRow(cadreMouvement);
    } else {
        saisie->addRow(mouvement);
    }
    saisie->addRow(libelleDate, date);
    colonne->addLayout(saisie);
    colonne->addWidget(frmcal);
}

MouvementDas ChampsLigneDas::mouvement() const
{
    // Entree wins if both read checked; neither checked gives Aucun, as after
    // choisirMouvement(Aucun).
    if (EOption->isChecked())
        return MouvementDas::Entree;
    if (SOption->isChecked())
        return MouvementDas::Sortie;
    return MouvementDas::Aucun;
}

void ChampsLigneDas::choisirMouvement(MouvementDas m)
{
    // Two options of one group: neither can be unchecked while they exclude
    // each other.
    for (QRadioButton* b : {EOption, SOption})
        b->setAutoExclusive(false);
    EOption->setChecked(m == MouvementDas::Entree);
    SOption->setChecked(m == MouvementDas::Sortie);
    for (QRadioButton* b : {EOption, SOption})
        b->setAutoExclusive(true);
}

SaisieLigneDas ChampsLigneDas::saisieChamps() const
{
    SaisieLigneDas s;
    s.salaire = sal_annueledit->texte();
    s.duree = nbj_travailctrl->valeur();
    s.unite = nbj_travailctrl->unite();
    s.mouvement = mouvement();
    s.date = mskdate->texte();
    return s;
}

void ChampsLigneDas::mskdate_LostFocus()
{
    // A blank date is not refused on leaving the field; both check chains refuse it when the line
    // is stored.
    if (mskdate->estVide())
        return;
    const std::optional<QDate> date = lireDate(mskdate->texte());
    if (!date) {
        BoiteMessage(QStringLiteral("Veuillez saisir une date correcte SVP"), BoutonOK | IconeExclamation);
        // The focus goes back to the field so that the date is corrected before the clerk moves
        // on.
        mskdate->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A date the calendar does not show is left out of it.
    if (*date >= clend_naiss->minimumDate() && *date <= clend_naiss->maximumDate())
        clend_naiss->setSelectedDate(*date);
}

void ChampsLigneDas::Command1_Click() { frmcal->setHidden(!frmcal->isHidden()); }

void ChampsLigneDas::clend_naiss_Click()
{
    // Written in the same dd/MM/yyyy shape as the mask.
    mskdate->definirTexte(clend_naiss->selectedDate().toString(QStringLiteral("dd/MM/yyyy")));
}

bool ChampsLigneDas::conclure(const VerdictLigneDas& v, QWidget* champNumero)
{
    // In the modification chain a duration that does not fit the dates is refused after the
    // question, so the clerk may answer Yes and then see that refusal.
    if (!v.question.isEmpty() && BoiteMessage(v.question, BoutonsOuiNon) != RepOui)
        return false;
    if (!v.bloque())
        return true;
    BoiteMessage(v.message, v.style);
    // Aucun puts the focus nowhere, and so does Numero when the caller passed no champNumero.
    QWidget* champ = v.champ == ChampLigneDas::Salaire ? sal_annueledit
        : v.champ == ChampLigneDas::Numero           ? champNumero
                                                     : nullptr;
    if (champ)
        champ->setFocus(Qt::OtherFocusReason);
    return false;
}

ValeursChamps ChampsLigneDas::valeursSaisies(const SaisieLigneDas& s, const VerdictLigneDas& v)
{
    // sal_annuel takes the parsed wage of the verdict, not the text typed; date_es is a null
    // QVariant when no date was read; type_date_es is "S" only for Sortie, so Entree and Aucun
    // both write "E".
    return {{QStringLiteral("sal_annuel"), v.salaire},
            {QStringLiteral("nbj_travail"), s.duree},
            {QStringLiteral("type_dure"), s.unite},
            {QStringLiteral("date_es"), v.date ? QVariant(*v.date) : QVariant()},
            {QStringLiteral("type_date_es"),
             s.mouvement == MouvementDas::Sortie ? QStringLiteral("S") : QStringLiteral("E")}};
}
