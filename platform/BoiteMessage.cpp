/*
 * Every box goes either to the innermost living ScriptBoites, which records it and answers without
 * showing anything, or to a real modal QMessageBox. The style packs buttons, icon and
 * default-button index; BoiteMontree splits them and boutonsDe pairs each Qt button with the
 * answer code callers compare against. ScriptBoites instances form a stack through scriptCourant
 * and precedent_, so they have to end in reverse order of creation.
 */
#include "platform/BoiteMessage.h"

#include <QApplication>
#include <QMessageBox>

const QString TitreApplication = QStringLiteral("DAS TREVAQUIN");

namespace {
// The innermost ScriptBoites, or null when none lives, in which case BoiteMessage shows a real
// box.
ScriptBoites* scriptCourant = nullptr;

struct Bouton {
    QMessageBox::StandardButton qt;
    int rep;
};

// The buttons of a box, in the order they are shown.
QList<Bouton> boutonsDe(int boutons)
{
    switch (boutons) {
    case BoutonsOKAnnuler: return {{QMessageBox::Ok, RepOK}, {QMessageBox::Cancel, RepAnnuler}};
    case BoutonsAbandonReessayerIgnorer:
        return {{QMessageBox::Abort, RepAbandon}, {QMessageBox::Retry, RepReessayer}, {QMessageBox::Ignore, RepIgnorer}};
    case BoutonsOuiNonAnnuler: return {{QMessageBox::Yes, RepOui}, {QMessageBox::No, RepNon}, {QMessageBox::Cancel, RepAnnuler}};
    case BoutonsOuiNon: return {{QMessageBox::Yes, RepOui}, {QMessageBox::No, RepNon}};
    case BoutonsReessayerAnnuler: return {{QMessageBox::Retry, RepReessayer}, {QMessageBox::Cancel, RepAnnuler}};
    // BoutonOK (0) and any code from 6 to 15 give a box with OK alone.
    default: return {{QMessageBox::Ok, RepOK}};
    }
}

// The default button; a style naming a button the box does not have falls
// back on the first one.
const Bouton& boutonParDefaut(const QList<Bouton>& boutons, const BoiteMontree& boite)
{
    const int i = boite.boutonDefaut();
    // Example: BoutonsOuiNon + BoutonDefaut3 (4 + 512) gives index 2 on a two-button list, so Oui
    // is the default; both bits set (768) gives index 3 and also falls back.
    return i < boutons.size() ? boutons[i] : boutons.first();
}
} // namespace

// Pushes this script over the current one; the destructor pops it back.
ScriptBoites::ScriptBoites() : precedent_(scriptCourant) { scriptCourant = this; }
ScriptBoites::~ScriptBoites() { scriptCourant = precedent_; }

void ScriptBoites::repondre(std::initializer_list<int> reponses)
{
    for (int r : reponses)
        reponses_.append(r);
}

void ScriptBoites::repondre(int reponse) { reponses_.append(reponse); }

QStringList ScriptBoites::textes() const
{
    QStringList t;
    for (const auto& b : boites_)
        t << b.texte;
    return t;
}

BoiteMontree ScriptBoites::derniere() const
{
    return boites_.isEmpty() ? BoiteMontree{} : boites_.last();
}

int ScriptBoites::montrer(const BoiteMontree& boite)
{
    boites_.append(boite);
    if (prendreLeFocus_) {
        QWidget* active = QApplication::activeWindow();
        // The temporary window is made active, then the previous active window is restored, so
        // widgets get the focus-out and focus-in a real box would cause.
        QWidget fenetre;
        fenetre.setWindowTitle(boite.titre);
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        QApplication::setActiveWindow(active);
    }
    // Scripted answers are used first in, first out, and are not checked against the box's
    // buttons.
    if (!reponses_.isEmpty())
        return reponses_.takeFirst();
    return boutonParDefaut(boutonsDe(boite.boutons()), boite).rep;
}

int BoiteMessage(const QString& texte, int style, const QString& titre)
{
    BoiteMontree boite{texte, style, titre.isEmpty() ? TitreApplication : titre};
    if (scriptCourant)
        return scriptCourant->montrer(boite);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(boite.titre);
    // The messages end their lines with a carriage return alone, which a Qt
    // label does not break on.
    QString affiche = texte;
    affiche.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    affiche.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(affiche);
    switch (boite.icone()) {
    case IconeCritique: box.setIcon(QMessageBox::Critical); break;
    case IconeQuestion: box.setIcon(QMessageBox::Question); break;
    case IconeExclamation: box.setIcon(QMessageBox::Warning); break;
    case IconeInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const QList<Bouton> boutons = boutonsDe(boite.boutons());
    QMessageBox::StandardButtons ensemble;
    for (const auto& b : boutons)
        ensemble |= b.qt;
    box.setStandardButtons(ensemble);
    box.setDefaultButton(boutonParDefaut(boutons, boite).qt);
    const int choisi = box.exec();
    for (const auto& b : boutons)
        if (b.qt == choisi)
            return b.rep;
    // Closing the box with Escape answers its cancelling button.
    return boutons.size() > 1 ? boutons.last().rep : RepOK;
}

void montrerBoites(const QList<BoiteMontree>& boites)
{
    // Each box is modal, so the next appears only once the previous is answered; the answers are
    // dropped.
    for (const BoiteMontree& b : boites)
        BoiteMessage(b.texte, b.style, b.titre);
}
