/*
 * Builds, fills and reads the five entry fields that the DAC line dialogs share, and turns a check
 * verdict into the user's answer. construireChamps creates the fields and labels and lays them out
 * in the order champs() returns, so labels, fields, keep boxes and tab order share one row index.
 * The other methods dereference the control pointers, so construireChamps must run first. The
 * combo indices map to the movement and unit enums both ways, with index -1 meaning nothing
 * chosen.
 */
#include "dac/ChampsLigneDac.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"

namespace {
QComboBox* liste(const char* nom, const QStringList& elements, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->addItems(elements);
    // With no item chosen, mouvement() and unite() return Aucun/Aucune until the user picks one.
    c->setCurrentIndex(-1);
    return c;
}
QLineEdit* texte(const char* nom, QWidget* parent)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(nom));
    return t;
}
} // namespace

QGridLayout* ChampsLigneDac::construireChamps(QWidget* cadre, const QList<QCheckBox*>& gardes)
{
    CmbES = liste("CmbES", {QStringLiteral("Entree"), QStringLiteral("Sortie")}, cadre);
    MskDateES = new ChampMasque(cadre);
    MskDateES->setObjectName(QStringLiteral("MskDateES"));
    MskDateES->definirMasque(QStringLiteral("##/##/####"), QLatin1Char('_'));
    TxtAssiette = texte("TxtAssiette", cadre);
    CmbDT = liste("CmbDT", {QStringLiteral("Jours"), QStringLiteral("Heures")}, cadre);
    TxtNbJT = texte("TxtNbJT", cadre);

    LabES = creerEtiquette(QStringLiteral("LabES"), QStringLiteral("Type Mouvement :"), cadre);
    LabDateES = creerEtiquette(QStringLiteral("LabDateES"), QStringLiteral("Date Entrée/Sortie :"), cadre);
    LabAssiette = creerEtiquette(QStringLiteral("LabAssiette"), QStringLiteral("Assiette déclarée :"), cadre);
    LabDT = creerEtiquette(QStringLiteral("LabDT"), QStringLiteral("Type Durée travaillé :"), cadre);
    LabNbJT = creerEtiquette(QStringLiteral("LabNbJT"), QStringLiteral("Durée travaillé :"), cadre);

    auto* grille = new QGridLayout;
    // Must list exactly as many labels as champs() returns, in the same order, because the loop
    // indexes it by the field's row.
    QLabel* const libelles[] = {LabES, LabDateES, LabAssiette, LabDT, LabNbJT};
    const QList<QWidget*> liste = champs();
    for (int i = 0; i < liste.size(); ++i) {
        grille->addWidget(libelles[i], i, 0);
        grille->addWidget(liste[i], i, 1);
        // gardes may be shorter than the field list: a row beyond it gets no keep box, and boxes
        // past the fifth are never placed.
        if (i < gardes.size())
            grille->addWidget(gardes[i], i, 2);
    }
    // Only the field column stretches, so spare width goes to the fields while labels and boxes
    // keep their size.
    grille->setColumnStretch(1, 1);
    // Tab follows the screen: each field, then the box that keeps it.
    QList<QWidget*> ordre;
    for (int i = 0; i < liste.size(); ++i) {
        ordre << liste[i];
        if (i < gardes.size())
            ordre << gardes[i];
    }
    ordonnerTabulation(ordre);
    return grille;
}

QList<QWidget*> ChampsLigneDac::champs() const { return {CmbES, MskDateES, TxtAssiette, CmbDT, TxtNbJT}; }

MouvementDac ChampsLigneDac::mouvement() const
{
    // Index 0 is "Entree" and 1 is "Sortie", in the order construireChamps added them; -1, when
    // nothing is chosen, gives Aucun.
    switch (CmbES->currentIndex()) {
    case 0:
        return MouvementDac::Entree;
    case 1:
        return MouvementDac::Sortie;
    default:
        return MouvementDac::Aucun;
    }
}

UniteDureeDac ChampsLigneDac::unite() const
{
    switch (CmbDT->currentIndex()) {
    case 0:
        return UniteDureeDac::Jours;
    case 1:
        return UniteDureeDac::Heures;
    default:
        return UniteDureeDac::Aucune;
    }
}

void ChampsLigneDac::afficherValeurs(MouvementDac m, const QString& date, const QString& assiette, UniteDureeDac u,
                                     const QString& duree)
{
    CmbES->setCurrentIndex(m == MouvementDac::Entree ? 0 : m == MouvementDac::Sortie ? 1 : -1);
    MskDateES->definirTexte(date);
    TxtAssiette->setText(assiette);
    CmbDT->setCurrentIndex(u == UniteDureeDac::Jours ? 0 : u == UniteDureeDac::Heures ? 1 : -1);
    TxtNbJT->setText(duree);
}

SaisieLigneDac ChampsLigneDac::saisieChamps(const QString& numSalarie) const
{
    SaisieLigneDac s;
    s.mouvement = mouvement();
    s.date = MskDateES->texte();
    s.unite = unite();
    s.duree = TxtNbJT->text();
    s.assiette = TxtAssiette->text();
    s.numSalarie = numSalarie;
    return s;
}

ChampsLigneDac::Conclusion ChampsLigneDac::conclure(const VerdictLigneDac& v)
{
    // The questions are asked in verdict order, and the first No ends the call. Its subject picks
    // the result: SansNumeroSS gives NonSansNumeroSS, and any other subject gives NonSousLeSmig. A
    // verdict that both asks and refuses therefore shows its questions before the refusal.
    for (const QuestionLigneDac& q : v.questions)
        if (BoiteMessage(q.texte, BoutonsOuiNon) != RepOui)
            return q.sujet == SujetQuestionDac::SansNumeroSS ? Conclusion::NonSansNumeroSS : Conclusion::NonSousLeSmig;
    if (!v.bloque())
        return Conclusion::Acceptee;
    BoiteMessage(v.message, BoutonOK | IconeExclamation);
    QWidget* champ = nullptr;
    switch (v.champ) {
    case ChampLigneDac::Mouvement:
        champ = CmbES;
        break;
    case ChampLigneDac::Date:
        champ = MskDateES;
        break;
    case ChampLigneDac::Unite:
        champ = CmbDT;
        break;
    case ChampLigneDac::Duree:
        champ = TxtNbJT;
        break;
    case ChampLigneDac::Assiette:
        champ = TxtAssiette;
        break;
    // Aucun, as for an unknown period, has no field, so the focus stays where it was.
    case ChampLigneDac::Aucun:
        break;
    }
    if (champ)
        champ->setFocus(Qt::OtherFocusReason);
    return Conclusion::Refusee;
}

ValeursChamps ChampsLigneDac::valeursSaisies(const VerdictLigneDac& v)
{
    // Only the two explicit values are tested. Any unit other than Heures is written as "J", and
    // any movement other than Sortie is written as "E".
    return {{QStringLiteral("Assiette"), QVariant::fromValue(v.assiette)},
            {QStringLiteral("NbJt"), v.duree},
            {QStringLiteral("type_Nbjt"), v.unite == UniteDureeDac::Heures ? QStringLiteral("H") : QStringLiteral("J")},
            {QStringLiteral("date_es"), v.date},
            {QStringLiteral("type_es"),
             v.mouvement == MouvementDac::Sortie ? QStringLiteral("S") : QStringLiteral("E")}};
}
