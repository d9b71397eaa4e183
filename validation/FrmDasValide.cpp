#include "validation/FrmDasValide.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "validation/ComparaisonDasDac.h"
#include "validation/ImpressionConstats.h"

FrmDasValide::FrmDasValide(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDasValide"));
    setWindowTitle(QStringLiteral("Validation Déclaration Annuelle des Salaires (D.A.S)"));

    auto* principal = new QVBoxLayout(this);
    principal->setSpacing(4);

    // File choice and header on the left, totals and messages on the right.
    auto* haut = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    auto* cadreFichier = new QGroupBox(QStringLiteral("Veuillez Sélectionner le Fichier à Valider S.V.P :"), this);
    cadreFichier->setObjectName(QStringLiteral("FrameFichier"));
    auto* lFichier = new QHBoxLayout(cadreFichier);
    auto* extraire = new QPushButton(QStringLiteral("Extraire Fichier"), cadreFichier);
    extraire->setObjectName(QStringLiteral("CmdExtFichier"));
    lFichier->addWidget(extraire);
    lFichier->addStretch();
    gauche->addWidget(cadreFichier);
    auto* entete = new QGridLayout;
    entete->setVerticalSpacing(2);
    const char* const lignesEntete[][3] = {
        {"LblEmpl", "N° Employeur :", "LabEmpl"},       {"LblAnn", "Année :", "LabAnn"},
        {"LblNumDAS", "Num. DAS :", "LabNumDAS"},       {"LblSalDAS", "Mt Salaires (Entête) :", "LabSalDAS"},
        {"LblNbDAS", "Nb Salariés :", "LabNbDAS"},
    };
    int rang = 0;
    for (const auto& l : lignesEntete) {
        entete->addWidget(etiquette(QString::fromUtf8(l[0]), QString::fromUtf8(l[1])), rang, 0);
        QLabel* valeur = etiquette(QString::fromUtf8(l[2]));
        valeur->setMinimumWidth(130);
        entete->addWidget(valeur, rang, 1);
        ++rang;
    }
    entete->setColumnStretch(1, 1);
    gauche->addLayout(entete);
    gauche->addStretch();
    haut->addLayout(gauche);

    auto* cadreTotaux = new QGroupBox(this);
    cadreTotaux->setObjectName(QStringLiteral("FrameTotaux"));
    auto* lTotaux = new QGridLayout(cadreTotaux);
    lTotaux->setVerticalSpacing(2);
    lTotaux->addWidget(etiquette(QStringLiteral("LabelTot"), QStringLiteral("Mt Total Salaires Lignes :")), 0, 0);
    lTotaux->addWidget(etiquette(QStringLiteral("LabTotSalaires")), 0, 1);
    lTotaux->addWidget(etiquette(QStringLiteral("LabelTotNbSal"), QStringLiteral("Nb Total Salariés :")), 1, 0);
    lTotaux->addWidget(etiquette(QStringLiteral("LabTotSalaries")), 1, 1);
    for (const char* nom : {"LabDAS", "LabDAS2"}) {
        QLabel* message = etiquette(QString::fromLatin1(nom));
        message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        message->setWordWrap(true);
        lTotaux->addWidget(message, lTotaux->rowCount(), 0, 1, 2);
    }
    lTotaux->setRowStretch(lTotaux->rowCount() - 1, 1);
    lTotaux->setColumnStretch(1, 1);
    haut->addWidget(cadreTotaux, 1);
    principal->addLayout(haut);

    auto* cadreAide = new QGroupBox(QStringLiteral("Vous Pouvez Procéder à : "), this);
    cadreAide->setObjectName(QStringLiteral("FrameAide"));
    auto* lAide = new QVBoxLayout(cadreAide);
    lAide->setSpacing(0);
    lAide->setContentsMargins(6, 2, 6, 2);
    lAide->addWidget(etiquette(QStringLiteral("LblOnglet1"),
                               QStringLiteral("1° Onglet :                                   L' impression des Erreurs de Rejet de Votre DAS")));
    lAide->addWidget(etiquette(QStringLiteral("LblOnglet2"),
                               QStringLiteral("2° Onglet :                                                   L' impression des "
                                              "Modifications qui Seront Opérées sur les Erreurs Sans Incidence")));
    lAide->addWidget(etiquette(QStringLiteral("LblOnglet3"),
                               QStringLiteral("3° Onglet :                                                   La Saisie de vos DACs de "
                                              "Juillet à Juin et leur Confrontation avec la DAS ")));
    principal->addWidget(cadreAide);

    // The tabs.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* imprimer = new QPushButton(QStringLiteral("Imprimer Erreurs Rejet"));
    imprimer->setObjectName(QStringLiteral("CmdImprimer"));
    auto* imprimerOK = new QPushButton(QStringLiteral("Imprimer Modifications"));
    imprimerOK->setObjectName(QStringLiteral("CmdImprimerOK"));
    SSTab1->addTab(creerOngletListes(QString(), &rejets_, imprimer), QStringLiteral("Erreurs Rejet DAS"));
    SSTab1->addTab(creerOngletListes(QStringLiteral("ok"), &sansIncidence_, imprimerOK), QStringLiteral("Erreurs / Lignes OK"));
    SSTab1->addTab(creerOngletDac(), QStringLiteral("Verification DACs"));
    principal->addWidget(SSTab1, 1);

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("cmdexit"));
    bas->addWidget(fermer);
    principal->addLayout(bas);

    connect(extraire, &QPushButton::clicked, this, &FrmDasValide::CmdExtFichier_Click);
    connect(fermer, &QPushButton::clicked, this, &FrmDasValide::cmdexit_Click);
    connect(imprimer, &QPushButton::clicked, this, &FrmDasValide::CmdImprimer_Click);
    connect(imprimerOK, &QPushButton::clicked, this, &FrmDasValide::CmdImprimerOK_Click);

    // Load.
    definirTailleTwips(this, 10785, 8565);
    SSTab1->setEnabled(false);
    montrer(etiquettes_.value(QStringLiteral("LabDAS")), QString());
    montrer(etiquettes_.value(QStringLiteral("LabDAS2")), QString());
}

QLabel* FrmDasValide::etiquette(const QString& nom, const QString& texte)
{
    auto* label = new QLabel(texte, this);
    label->setObjectName(nom);
    label->setTextFormat(Qt::PlainText);
    etiquettes_.insert(nom, label);
    return label;
}

QListView* FrmDasValide::liste(const QString& nom)
{
    auto* vue = new QListView(this);
    vue->setObjectName(nom);
    vue->setModel(new QStringListModel(vue));
    vue->setUniformItemSizes(true);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue->setMinimumHeight(40);
    return vue;
}

QWidget* FrmDasValide::creerOngletListes(const QString& suffixe, Vues* vues, QPushButton* bouton)
{
    auto* onglet = new QWidget;
    auto* l = new QVBoxLayout(onglet);
    auto* separation = new QSplitter(Qt::Vertical, onglet);
    vues->messages = liste(suffixe.isEmpty() ? QStringLiteral("ListeErrRejet") : QStringLiteral("ListeErrOK"));
    separation->addWidget(vues->messages);
    auto* paralleles = new QSplitter(Qt::Horizontal, separation);
    vues->lignes = liste(QStringLiteral("ListeO") + suffixe);
    vues->numerosSS = liste(QStringLiteral("ListeN") + suffixe);
    vues->nomsPrenoms = liste(QStringLiteral("ListeNP") + suffixe);
    vues->textesCourts = liste(QStringLiteral("ListeE") + suffixe);
    for (QListView* v : {vues->lignes, vues->numerosSS, vues->nomsPrenoms, vues->textesCourts})
        paralleles->addWidget(v);
    separation->addWidget(paralleles);
    separation->setStretchFactor(0, 3);
    separation->setStretchFactor(1, 1);
    l->addWidget(separation, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bouton->setParent(onglet);
    bas->addWidget(bouton);
    l->addLayout(bas);
    return onglet;
}

QWidget* FrmDasValide::creerOngletDac()
{
    auto* onglet = new QWidget;
    auto* l = new QVBoxLayout(onglet);
    auto* grille = new QGridLayout;
    for (int q = 0; q < 4; ++q) {
        for (int k = 0; k < 4; ++k) {
            const QString boite = BoitesDac[4 * q + k];
            const QString suffixe = boite.mid(3);
            QLabel* label = etiquette(QStringLiteral("Lab") + suffixe);
            auto* saisie = new QLineEdit(onglet);
            saisie->setObjectName(boite);
            saisie->installEventFilter(this);
            boitesDac_.insert(boite, saisie);
            grille->addWidget(label, q, 2 * k);
            // The quarter's box stands a little lower than its months' boxes.
            grille->addWidget(saisie, q, 2 * k + 1, k == 3 ? Qt::AlignBottom : Qt::AlignVCenter);
        }
        grille->setRowMinimumHeight(q, boitesDac_.value(BoitesDac[4 * q])->sizeHint().height() + 8);
    }
    l->addLayout(grille);
    auto* total = new QHBoxLayout;
    total->addWidget(etiquette(QStringLiteral("LabDAC"), QStringLiteral("Total DACs :")));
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

// Labels keep the run's texts; a carriage return shows as a line break.
void FrmDasValide::montrer(QLabel* label, const QString& texte)
{
    if (!label)
        return;
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(t);
}

void FrmDasValide::afficherListes(const Vues& vues, const ListesConstats& listes)
{
    const std::pair<QListView*, const QStringList*> paires[] = {
        {vues.messages, &listes.messages},       {vues.lignes, &listes.lignes},
        {vues.numerosSS, &listes.numerosSS},     {vues.nomsPrenoms, &listes.nomsPrenoms},
        {vues.textesCourts, &listes.textesCourts},
    };
    for (const auto& [vue, textes] : paires)
        static_cast<QStringListModel*>(vue->model())->setStringList(*textes);
}

void FrmDasValide::appliquer(const ResultatVerification& r)
{
    for (auto it = r.etiquettes.cbegin(); it != r.etiquettes.cend(); ++it)
        montrer(etiquettes_.value(it.key()), it.value());
    afficherListes(rejets_, r.rejets);
    afficherListes(sansIncidence_, r.sansIncidence);
    // A later run never disables the tabs again.
    if (r.ongletsActives)
        SSTab1->setEnabled(true);
}

void FrmDasValide::ViderDac()
{
    for (QLineEdit* boite : std::as_const(boitesDac_))
        boite->clear();
    montrer(etiquettes_.value(QStringLiteral("LabSommeDAC")), QString());
}

void FrmDasValide::CmdExtFichier_Click()
{
    ViderDac();
    afficherListes(rejets_, ListesConstats());
    afficherListes(sansIncidence_, ListesConstats());
    const ChoixFichier choix = DialogueOuvrir(this, QString(), QStringLiteral("Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dernier_ = verifierFichierDas(choix.choisi ? choix.chemin : QString(), QDate::currentDate());
    appliquer(dernier_);
    QApplication::restoreOverrideCursor();
    for (const BoiteAffichee& b : std::as_const(dernier_.boites))
        BoiteMessage(b.texte, b.style, b.titre);
}

void FrmDasValide::cmdexit_Click()
{
    if (auto* sousFenetre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sousFenetre->close();
    else
        close();
}

void FrmDasValide::closeEvent(QCloseEvent* e)
{
    if (MDI_princ* principale = MDI_princ::instance())
        principale->activer(QStringLiteral("wvalidate"));
    e->accept();
}

void FrmDasValide::imprimer(bool rejets)
{
    const Vues& vues = rejets ? rejets_ : sansIncidence_;
    const ListesConstats& listes = rejets ? dernier_.rejets : dernier_.sansIncidence;
    const QStringList& entete = dernier_.champsEntete;
    const QString titre = titreImpressionDas(rejets, entete.value(0), entete.value(1));
    if (imprimerConstats(this, listes, titre) != IssueImpression::Imprimee)
        return;
    // The printing walked the four lists: their last entries stay selected.
    for (QListView* v : {vues.lignes, vues.numerosSS, vues.nomsPrenoms, vues.textesCourts}) {
        const int n = v->model()->rowCount();
        if (n > 0)
            v->setCurrentIndex(v->model()->index(n - 1, 0));
    }
}

void FrmDasValide::CmdImprimer_Click() { imprimer(true); }

void FrmDasValide::CmdImprimerOK_Click() { imprimer(false); }

bool FrmDasValide::eventFilter(QObject* objet, QEvent* e)
{
    auto* boite = qobject_cast<QLineEdit*>(objet);
    if (boite && boitesDac_.value(boite->objectName()) == boite) {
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
    return QWidget::eventFilter(objet, e);
}

void FrmDasValide::Txt_LostFocus(QLineEdit* boite)
{
    // The refusal's box takes the focus away again: that second departure is
    // not an entry.
    if (dansSortie_)
        return;
    dansSortie_ = true;
    const SaisieMontantDac saisie = saisirMontantDac(boite->text());
    if (saisie.refuse) {
        BoiteMessage(QStringLiteral("Veuillez Saisir un Montant Correct S.V.P!!!"), IconeExclamation, QStringLiteral("DAS"));
        boite->clear();
        QTimer::singleShot(0, boite, [boite] { boite->setFocus(); });
    } else {
        boite->setText(saisie.texte);
        QStringList textes;
        for (const QString& nom : BoitesDac)
            textes << boitesDac_.value(nom)->text();
        montrer(etiquettes_.value(QStringLiteral("LabSommeDAC")), SommeDac(textes));
    }
    dansSortie_ = false;
}

void FrmDasValide::CmdVerifier_Click()
{
    montrer(etiquettes_.value(QStringLiteral("LabDAS3")), QString());
    QStringList textes;
    for (const QString& nom : BoitesDac)
        textes << boitesDac_.value(nom)->text();
    const ComparaisonDasDac c = comparerDasDacs(etiquettes_.value(QStringLiteral("LabTotSalaires"))->text(),
                                                etiquettes_.value(QStringLiteral("LabSommeDAC"))->text(), textes);
    for (const BoiteAffichee& b : c.boites)
        BoiteMessage(b.texte, b.style, b.titre);
    if (!c.labDAS3.isEmpty())
        montrer(etiquettes_.value(QStringLiteral("LabDAS3")), c.labDAS3);
}
