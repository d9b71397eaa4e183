/*
 * Builds the DAS check window, which adds a third tab where the DAC amounts are typed in sixteen
 * boxes. An event filter rewrites a box when it loses focus and refreshes LabSommeDAC. "Vérifier
 * DAS/DACs" compares LabTotSalaires with LabSommeDAC through comparerDasDacs. Each file extraction
 * empties the boxes before the run, and dansSortie_ keeps the refusal path from running inside
 * itself.
 */
#include "validation/FrmDasValide.h"

#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "validation/ComparaisonDasDac.h"
#include "validation/ImpressionConstats.h"

FrmDasValide::FrmDasValide(QWidget* parent)
    : FenetreVerification(
          {QStringLiteral("FrmDasValide"), QStringLiteral("Validation Déclaration Annuelle des Salaires (D.A.S)"),
           QStringLiteral("wvalidate"), QStringLiteral("LabDAS"), QStringLiteral("LabDAS2"),
           QStringLiteral("Mt Total Salaires Lignes :"), QStringLiteral("Nb Total Salariés :"),
           {QStringLiteral("1° Onglet :                                   L' impression des Erreurs de Rejet de Votre DAS"),
            QStringLiteral("2° Onglet :                                                   L' impression des "
                           "Modifications qui Seront Opérées sur les Erreurs Sans Incidence"),
            QStringLiteral("3° Onglet :                                                   La Saisie de vos DACs de "
                           "Juillet à Juin et leur Confrontation avec la DAS ")},
           QStringLiteral("Erreurs Rejet DAS")},
          parent)
{
    const char* const lignesEntete[][3] = {
        {"LblEmpl", "N° Employeur :", "LabEmpl"},       {"LblAnn", "Année :", "LabAnn"},
        {"LblNumDAS", "Num. DAS :", "LabNumDAS"},       {"LblSalDAS", "Mt Salaires (Entête) :", "LabSalDAS"},
        {"LblNbDAS", "Nb Salariés :", "LabNbDAS"},
    };
    int rang = 0;
    for (const auto& l : lignesEntete)
        ajouterEntete(rang++, 0, QString::fromUtf8(l[0]), QString::fromUtf8(l[1]), QString::fromUtf8(l[2]));
    // It is added after the base constructor, so it becomes the third tab and "Fermer" is moved
    // after its controls.
    ajouterOnglet(creerOngletDac(), QStringLiteral("Verification DACs"));
}

QWidget* FrmDasValide::creerOngletDac()
{
    auto* onglet = new QWidget;
    auto* l = new QVBoxLayout(onglet);
    auto* grille = new QGridLayout;
    // Row q holds group q of BoitesDac: month boxes in columns 1, 3 and 5, the quarter in column
    // 7, each box's label in the column before it.
    for (int q = 0; q < 4; ++q) {
        for (int k = 0; k < 4; ++k) {
            const QString boite = BoitesDac[4 * q + k];
            // mid(3) drops the first three characters, so Txt07 gets the empty label Lab07 and
            // TxtT3 gets LabT3.
            const QString suffixe = boite.mid(3);
            QLabel* label = etiquette(QStringLiteral("Lab") + suffixe);
            auto* saisie = new QLineEdit(onglet);
            saisie->setObjectName(boite);
            // The window receives each box's events; eventFilter recognises a box by looking up
            // its name in boitesDac_.
            saisie->installEventFilter(this);
            boitesDac_.insert(boite, saisie);
            grille->addWidget(label, q, 2 * k);
            // The quarter's box stands a little lower than its months' boxes.
            grille->addWidget(saisie, q, 2 * k + 1, k == 3 ? Qt::AlignBottom : Qt::AlignVCenter);
        }
        // The row's minimum height is the first month box's size hint plus 8, which gives the
        // bottom-aligned quarter box room to sit lower.
        grille->setRowMinimumHeight(q, boitesDac_.value(BoitesDac[4 * q])->sizeHint().height() + 8);
    }
    l->addLayout(grille);
    auto* total = new QHBoxLayout;
    total->addWidget(etiquette(QStringLiteral("LabDAC"), QStringLiteral("Total DACs :")));
    // CmdVerifier_Click reads this label's text back as the DAC total, so it only ever receives
    // SommeDac's output or an empty text.
    total->addWidget(etiquette(QStringLiteral("LabSommeDAC")), 1);
    auto* verifier = new QPushButton(QStringLiteral("Vérifier DAS/DACs"), onglet);
    verifier->setObjectName(QStringLiteral("CmdVerifier"));
    connect(verifier, &QPushButton::clicked, this, &FrmDasValide::CmdVerifier_Click);
    total->addWidget(verifier);
    l->addLayout(total);
    l->addWidget(etiquette(QStringLiteral("LabDAS3")));
    l->addStretch();
    return onglet;
}

void FrmDasValide::ViderDac()
{
    for (QLineEdit* boite : std::as_const(boitesDac_))
        boite->clear();
    montrer(etiquetteNommee(QStringLiteral("LabSommeDAC")), QString());
}

void FrmDasValide::CmdExtFichier_Click()
{
    // The boxes are emptied before the file dialog, so even a cancelled choice loses the amounts
    // typed.
    ViderDac();
    verifier([](const QString& chemin) { return verifierFichierDas(chemin, QDate::currentDate()); });
}

QString FrmDasValide::titreImpression(bool rejets) const
{
    const QStringList& entete = dernierResultat().champsEntete;
    return titreImpressionDas(rejets, entete.value(0), entete.value(1));
}

bool FrmDasValide::eventFilter(QObject* objet, QEvent* e)
{
    auto* boite = qobject_cast<QLineEdit*>(objet);
    // Only boxes registered under their own name are handled, and every event still goes on to the
    // base filter, so nothing is swallowed.
    if (boite && boitesDac_.value(boite->objectName()) == boite) {
        // selectAll is deferred through the event loop so that it runs after the focus change has
        // finished.
        if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, boite, &QLineEdit::selectAll);
        else if (e->type() == QEvent::FocusOut) {
            // Only a move of the focus inside the program leaves a box; the
            // window losing its activation or a menu opening does not.
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
                Txt_LostFocus(boite);
        }
    }
    return FenetreVerification::eventFilter(objet, e);
}

void FrmDasValide::Txt_LostFocus(QLineEdit* boite)
{
    // The refusal's box takes the focus away again: that second departure is
    // not an entry.
    if (dansSortie_)
        return;
    // The flag stays set through the message box, the clear and the rewrite, and is cleared only
    // at the end.
    dansSortie_ = true;
    const SaisieMontantDac saisie = saisirMontantDac(boite->text());
    // A typed "-5" brings up the message and empties the box, and a deferred setFocus puts the
    // cursor back in it. LabSommeDAC is not updated on this path.
    if (saisie.refuse) {
        BoiteMessage(QStringLiteral("Veuillez Saisir un Montant Correct S.V.P!!!"), IconeExclamation, QStringLiteral("DAS"));
        boite->clear();
        QTimer::singleShot(0, boite, [boite] { boite->setFocus(); });
    } else {
        boite->setText(saisie.texte);
        // The total is recomputed from all sixteen current texts rather than adjusted, so it
        // always matches the boxes.
        QStringList textes;
        for (const QString& nom : BoitesDac)
            textes << boitesDac_.value(nom)->text();
        montrer(etiquetteNommee(QStringLiteral("LabSommeDAC")), SommeDac(textes));
    }
    dansSortie_ = false;
}

void FrmDasValide::CmdVerifier_Click()
{
    // It is cleared first, so after an incoherent quarter, which returns an empty labDAS3, the
    // label stays blank.
    montrer(etiquetteNommee(QStringLiteral("LabDAS3")), QString());
    QStringList textes;
    for (const QString& nom : BoitesDac)
        textes << boitesDac_.value(nom)->text();
    const ComparaisonDasDac c = comparerDasDacs(etiquetteNommee(QStringLiteral("LabTotSalaires"))->text(),
                                                etiquetteNommee(QStringLiteral("LabSommeDAC"))->text(), textes);
    // Each box shows before LabDAS3 receives the comparison text.
    for (const BoiteAffichee& b : c.boites)
        BoiteMessage(b.texte, b.style, b.titre);
    if (!c.labDAS3.isEmpty())
        montrer(etiquetteNommee(QStringLiteral("LabDAS3")), c.labDAS3);
}
