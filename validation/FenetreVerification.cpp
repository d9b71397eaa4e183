/*
 * Builds the window shared by the file checks and drives one check run. The constructor lays out
 * the fixed widgets and records every label it names in etiquettes_, so that a
 * ResultatVerification can reach labels by object name. verifier empties the lists, asks for a
 * file and passes the path to the subclass's check. It then stores the result in dernier_, applies
 * it to the labels, colours and lists, and shows its boxes. Printing reads dernier_, and closing
 * enables the description's menu entry again.
 */
#include "validation/FenetreVerification.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/DialoguesFichier.h"
#include "platform/Fenetres.h"
#include "validation/ImpressionConstats.h"

FenetreVerification::FenetreVerification(const Description& d, QWidget* parent)
    : QWidget(parent), entreeMenu_(d.entreeMenu)
{
    setObjectName(d.nom);
    setWindowTitle(d.titre);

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
    // The header grid starts empty; subclasses fill it through ajouterEntete once this constructor
    // has returned.
    entete_ = new QGridLayout;
    entete_->setVerticalSpacing(2);
    gauche->addLayout(entete_);
    gauche->addStretch();
    haut->addLayout(gauche);

    auto* cadreTotaux = new QGroupBox(this);
    cadreTotaux->setObjectName(QStringLiteral("FrameTotaux"));
    auto* lTotaux = new QGridLayout(cadreTotaux);
    lTotaux->setVerticalSpacing(2);
    // The value labels are created through etiquette so that results can set them by name;
    // FrmDasValide reads LabTotSalaires back as the DAS total.
    lTotaux->addWidget(etiquette(QStringLiteral("LabelTot"), d.legendeTotal), 0, 0);
    lTotaux->addWidget(etiquette(QStringLiteral("LabTotSalaires")), 0, 1);
    lTotaux->addWidget(etiquette(QStringLiteral("LabelTotNbSal"), d.legendeNombre), 1, 0);
    lTotaux->addWidget(etiquette(QStringLiteral("LabTotSalaries")), 1, 1);
    // The two messages share the frame's height: a long one wraps.
    for (const QString& nom : {d.etiquetteMessage, d.etiquetteComparaison}) {
        QLabel* message = etiquette(nom);
        message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        message->setWordWrap(true);
        const int rang = lTotaux->rowCount();
        lTotaux->addWidget(message, rang, 0, 1, 2);
        lTotaux->setRowStretch(rang, 1);
    }
    lTotaux->setColumnStretch(1, 1);
    haut->addWidget(cadreTotaux, 1);
    principal->addLayout(haut);

    auto* cadreAide = new QGroupBox(QStringLiteral("Vous Pouvez Procéder à : "), this);
    cadreAide->setObjectName(QStringLiteral("FrameAide"));
    auto* lAide = new QVBoxLayout(cadreAide);
    lAide->setSpacing(0);
    lAide->setContentsMargins(6, 2, 6, 2);
    // The help labels are named LblOnglet1, LblOnglet2 and so on, counting from 1, with one label
    // for each text in d.aide.
    for (qsizetype k = 0; k < d.aide.size(); ++k)
        lAide->addWidget(etiquette(QStringLiteral("LblOnglet") + QString::number(k + 1), d.aide[k]));
    principal->addWidget(cadreAide);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Both print buttons are created without a parent; creerOngletListes later gives each one its
    // tab.
    auto* imprimer = new QPushButton(QStringLiteral("Imprimer Erreurs Rejet"));
    imprimer->setObjectName(QStringLiteral("CmdImprimer"));
    auto* imprimerOK = new QPushButton(QStringLiteral("Imprimer Modifications"));
    imprimerOK->setObjectName(QStringLiteral("CmdImprimerOK"));
    // An empty suffix gives the rejection names (ListeErrRejet, ListeO, ListeN...), and "ok" gives
    // ListeErrOK, ListeOok and so on. These two tabs always come before any tab added by
    // ajouterOnglet.
    SSTab1->addTab(creerOngletListes(QString(), &rejets_, imprimer), d.ongletRejets);
    SSTab1->addTab(creerOngletListes(QStringLiteral("ok"), &sansIncidence_, imprimerOK), QStringLiteral("Erreurs / Lignes OK"));
    principal->addWidget(SSTab1, 1);

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    cmdexit_ = new QPushButton(QStringLiteral("Fermer"), this);
    cmdexit_->setObjectName(QStringLiteral("cmdexit"));
    declarerBoutonFermer(cmdexit_);
    bas->addWidget(cmdexit_);
    principal->addLayout(bas);

    connect(extraire, &QPushButton::clicked, this, &FenetreVerification::CmdExtFichier_Click);
    connect(cmdexit_, &QPushButton::clicked, this, &FenetreVerification::cmdexit_Click);
    connect(imprimer, &QPushButton::clicked, this, &FenetreVerification::CmdImprimer_Click);
    connect(imprimerOK, &QPushButton::clicked, this, &FenetreVerification::CmdImprimerOK_Click);

    // Load.
    definirTailleTwips(this, 10785, 8565);
    // The tabs stay disabled until appliquer receives a result whose ongletsActives is set.
    SSTab1->setEnabled(false);
    montrer(etiquettes_.value(d.etiquetteMessage), QString());
    montrer(etiquettes_.value(d.etiquetteComparaison), QString());
}

QLabel* FenetreVerification::etiquette(const QString& nom, const QString& texte)
{
    // Plain text format keeps result texts from being read as rich text. A second label with the
    // same name replaces the first one in etiquettes_, so only the latest one can be reached by
    // name.
    auto* label = new QLabel(texte, this);
    label->setObjectName(nom);
    label->setTextFormat(Qt::PlainText);
    etiquettes_.insert(nom, label);
    return label;
}

void FenetreVerification::ajouterEntete(int rang, int colonne, const QString& nomLegende, const QString& legende,
                                        const QString& nomValeur)
{
    // Each header pair takes two grid columns: the caption in colonne and the value in colonne +
    // 1.
    entete_->addWidget(etiquette(nomLegende, legende), rang, colonne);
    QLabel* valeur = etiquette(nomValeur);
    entete_->addWidget(valeur, rang, colonne + 1);
    // The column keeps its width for an empty value and widens for a long one.
    entete_->setColumnMinimumWidth(colonne + 1, 130);
    entete_->setColumnStretch(colonne + 1, 1);
}

void FenetreVerification::ajouterOnglet(QWidget* onglet, const QString& legende)
{
    SSTab1->addTab(onglet, legende);
    // The tab's controls join the Tab order at its end, after "Fermer":
    // "Fermer" goes after the last of them again.
    QWidget* dernier = nullptr;
    // Follows the focus chain from the page while it stays inside the page, keeping the last
    // widget that can take focus. This relies on the page's widgets being next to each other in
    // the chain.
    for (QWidget* w = onglet->nextInFocusChain(); w != onglet && onglet->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            dernier = w;
    // A tab with no control that can take focus leaves the Tab order as it is.
    if (dernier)
        setTabOrder(dernier, cmdexit_);
}

QListView* FenetreVerification::liste(const QString& nom)
{
    auto* vue = new QListView(this);
    vue->setObjectName(nom);
    // Each view gets its own QStringListModel, parented to the view; afficherListes depends on
    // that for its static_cast.
    vue->setModel(new QStringListModel(vue));
    vue->setUniformItemSizes(true);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue->setMinimumHeight(40);
    return vue;
}

QWidget* FenetreVerification::creerOngletListes(const QString& suffixe, Vues* vues, QPushButton* bouton)
{
    auto* onglet = new QWidget;
    auto* l = new QVBoxLayout(onglet);
    auto* separation = new QSplitter(Qt::Vertical, onglet);
    vues->messages = liste(suffixe.isEmpty() ? QStringLiteral("ListeErrRejet") : QStringLiteral("ListeErrOK"));
    separation->addWidget(vues->messages);
    // The four parallel lists sit side by side below the message list and are filled from the
    // matching lists of ListesConstats.
    auto* paralleles = new QSplitter(Qt::Horizontal, separation);
    vues->lignes = liste(QStringLiteral("ListeO") + suffixe);
    vues->numerosSS = liste(QStringLiteral("ListeN") + suffixe);
    vues->nomsPrenoms = liste(QStringLiteral("ListeNP") + suffixe);
    vues->textesCourts = liste(QStringLiteral("ListeE") + suffixe);
    for (QListView* v : {vues->lignes, vues->numerosSS, vues->nomsPrenoms, vues->textesCourts})
        paralleles->addWidget(v);
    separation->addWidget(paralleles);
    // The message list gets three times the height share of the row of parallel lists.
    separation->setStretchFactor(0, 3);
    separation->setStretchFactor(1, 1);
    l->addWidget(separation, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    // This is where the parentless print button moves into its tab.
    bouton->setParent(onglet);
    bas->addWidget(bouton);
    l->addLayout(bas);
    return onglet;
}

void FenetreVerification::montrer(QLabel* label, const QString& texte)
{
    if (!label)
        return;
    QString t = texte;
    // The "\r\n" pairs are replaced first, so "a\r\nb" becomes one break ("a\nb") rather than two;
    // the lone '\r' characters are handled next.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(t);
}

void FenetreVerification::afficherListes(const Vues& vues, const ListesConstats& listes)
{
    const std::pair<QListView*, const QStringList*> paires[] = {
        {vues.messages, &listes.messages},       {vues.lignes, &listes.lignes},
        {vues.numerosSS, &listes.numerosSS},     {vues.nomsPrenoms, &listes.nomsPrenoms},
        {vues.textesCourts, &listes.textesCourts},
    };
    for (const auto& [vue, textes] : paires)
        static_cast<QStringListModel*>(vue->model())->setStringList(*textes);
}

void FenetreVerification::appliquer(const ResultatVerification& r)
{
    // A name the window never registered gives a null label, which montrer skips.
    for (auto it = r.etiquettes.cbegin(); it != r.etiquettes.cend(); ++it)
        montrer(etiquettes_.value(it.key()), it.value());
    for (auto it = r.enRouge.cbegin(); it != r.enRouge.cend(); ++it) {
        QLabel* label = etiquettes_.value(it.key());
        if (!label)
            continue;
        QPalette p = label->palette();
        // true paints the label dark red; false sets it back to the window's own text colour.
        p.setColor(QPalette::WindowText, it.value() ? QColor(192, 0, 0) : palette().color(QPalette::WindowText));
        label->setPalette(p);
    }
    afficherListes(rejets_, r.rejets);
    afficherListes(sansIncidence_, r.sansIncidence);
    // A later run never disables the tabs again.
    if (r.ongletsActives)
        SSTab1->setEnabled(true);
}

void FenetreVerification::verifier(const std::function<ResultatVerification(const QString&)>& verification)
{
    // Both tabs are emptied before the file dialog opens, so a cancelled choice also leaves empty
    // lists. That run still calls the check, with an empty path.
    afficherListes(rejets_, ListesConstats());
    afficherListes(sansIncidence_, ListesConstats());
    const ChoixFichier choix = DialogueOuvrir(this, QString(), QStringLiteral("Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"));
    // The wait cursor covers only the check and the display; it is restored before the modal boxes
    // appear.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dernier_ = verification(choix.choisi ? choix.chemin : QString());
    appliquer(dernier_);
    QApplication::restoreOverrideCursor();
    // The boxes come after labels and lists are updated, in the result's order, so each box is
    // shown with the result already on screen.
    for (const BoiteAffichee& b : std::as_const(dernier_.boites))
        BoiteMessage(b.texte, b.style, b.titre);
}

void FenetreVerification::cmdexit_Click()
{
    if (auto* sousFenetre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sousFenetre->close();
    else
        close();
}

void FenetreVerification::closeEvent(QCloseEvent* e)
{
    // This enables again the entry that was greyed when the window opened; the close is always
    // accepted.
    if (MDI_princ* principale = MDI_princ::instance())
        principale->activer(entreeMenu_);
    e->accept();
}

void FenetreVerification::imprimer(bool rejets)
{
    const Vues& vues = rejets ? rejets_ : sansIncidence_;
    // The printout uses the lists stored from the last run, which are the ones the views show.
    const ListesConstats& listes = rejets ? dernier_.rejets : dernier_.sansIncidence;
    // Any result other than Imprimee leaves the selections untouched.
    if (imprimerConstats(this, listes, titreImpression(rejets)) != IssueImpression::Imprimee)
        return;
    // The printing walked the four lists: their last entries stay selected.
    for (QListView* v : {vues.lignes, vues.numerosSS, vues.nomsPrenoms, vues.textesCourts}) {
        const int n = v->model()->rowCount();
        // An empty list gets no selection.
        if (n > 0)
            v->setCurrentIndex(v->model()->index(n - 1, 0));
    }
}

void FenetreVerification::CmdImprimer_Click() { imprimer(true); }

void FenetreVerification::CmdImprimerOK_Click() { imprimer(false); }
