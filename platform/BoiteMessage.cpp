#include "platform/BoiteMessage.h"

#include <QApplication>
#include <QMessageBox>

const QString TitreApplication = QStringLiteral("DAS TREVAQUIN");

namespace {
ScriptBoites* scriptCourant = nullptr;

int reponseParDefaut(int boutons)
{
    switch (boutons) {
    case BoutonsOuiNon:
    case BoutonsOuiNonAnnuler: return RepOui;
    case BoutonsReessayerAnnuler: return RepReessayer;
    case BoutonsAbandonReessayerIgnorer: return RepAbandon;
    default: return RepOK;
    }
}
} // namespace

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
    if (!reponses_.isEmpty())
        return reponses_.takeFirst();
    return reponseParDefaut(boite.boutons());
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
    struct Bouton { QMessageBox::StandardButton qt; int rep; };
    QList<Bouton> boutons;
    switch (boite.boutons()) {
    case BoutonsOKAnnuler: boutons = {{QMessageBox::Ok, RepOK}, {QMessageBox::Cancel, RepAnnuler}}; break;
    case BoutonsAbandonReessayerIgnorer:
        boutons = {{QMessageBox::Abort, RepAbandon}, {QMessageBox::Retry, RepReessayer}, {QMessageBox::Ignore, RepIgnorer}};
        break;
    case BoutonsOuiNonAnnuler:
        boutons = {{QMessageBox::Yes, RepOui}, {QMessageBox::No, RepNon}, {QMessageBox::Cancel, RepAnnuler}};
        break;
    case BoutonsOuiNon: boutons = {{QMessageBox::Yes, RepOui}, {QMessageBox::No, RepNon}}; break;
    case BoutonsReessayerAnnuler: boutons = {{QMessageBox::Retry, RepReessayer}, {QMessageBox::Cancel, RepAnnuler}}; break;
    default: boutons = {{QMessageBox::Ok, RepOK}}; break;
    }
    QMessageBox::StandardButtons ensemble;
    for (const auto& b : boutons)
        ensemble |= b.qt;
    box.setStandardButtons(ensemble);
    box.setDefaultButton(boutons.first().qt);
    const int choisi = box.exec();
    for (const auto& b : boutons)
        if (b.qt == choisi)
            return b.rep;
    // Closing the box with Escape answers its cancelling button.
    return boutons.size() > 1 ? boutons.last().rep : RepOK;
}
