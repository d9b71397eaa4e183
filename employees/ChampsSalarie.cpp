/*
 * Builds, lays out and drives the employee fields that a window inheriting this class shows, and
 * turns them into the values that window checks and stores. construireChamps must run first, since
 * every other method dereferences the control pointers it sets, and disposerChamps then places
 * those controls in the dialog. The wilaya list is filled from the main window's rsWilaya, and a
 * chosen wilaya entry feeds remplirCommunes, which reopens rsCommune on the first two characters
 * of that entry. champQuitte, called from the window's event filter, checks the birth date and
 * upper-cases fields, except while fermeture_ is set. On save, controlerComptesEtPiece rewrites
 * and checks the accounts and the identity card before valeursAStocker reads the fields into
 * column/value pairs.
 */
#include "employees/ChampsSalarie.h"

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/LectureTexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The width of the address column: the field never holds more.
constexpr int LongueurAdresse = 50;

// A list entry of a wilaya or a commune: its code, three blanks, its name.
QString entreeCodeLibelle(const JeuEnregistrements& rs)
{
    // For example, Code "1601" and Libelle "NAME" give "1601   NAME". remplirCommunes takes the
    // first two characters of a trimmed wilaya entry, and valeursAStocker takes the first four
    // characters of a commune entry as its code.
    return rs.texte(QStringLiteral("Code")) + QStringLiteral("   ") + rs.texte(QStringLiteral("Libelle"));
}

// A locked field is no stop of Tab; a click still reaches it, to copy its
// text.
void verrouiller(ChampMasque* champ, bool oui)
{
    champ->setReadOnly(oui);
    // Unlocking restores StrongFocus, so Tab reaches the field again.
    champ->setFocusPolicy(oui ? Qt::ClickFocus : Qt::StrongFocus);
}

} // namespace

// principale_ may be null; the list fillers then return at once and the nationality lookup by
// label is skipped.
ChampsSalarie::ChampsSalarie(MDI_princ* principale) : principale_(principale) {}

void ChampsSalarie::construireChamps(QWidget* fenetre, const QString& libelleOk)
{
    // Each control is named after its member and parented to the window, so Qt deletes it together
    // with the window.
    auto nommer = [](QWidget* w, const char* nom) { w->setObjectName(QString::fromLatin1(nom)); };
    auto texte = [&](const char* nom, int longueur) {
        auto* e = new QLineEdit(fenetre);
        nommer(e, nom);
        e->setMaxLength(longueur);
        return e;
    };
    auto masque = [&](const char* nom, const QString& m, QChar invite) {
        auto* e = new ChampMasque(fenetre);
        nommer(e, nom);
        e->definirMasque(m, invite);
        return e;
    };
    auto liste = [&](const char* nom, const QStringList& entrees) {
        auto* c = new QComboBox(fenetre);
        nommer(c, nom);
        c->addItems(entrees);
        // No entry is preselected, so saisie reports no sex or commune chosen until the user picks
        // one.
        c->setCurrentIndex(-1);
        return c;
    };
    auto caseACocher = [&](const char* nom, const QString& libelle) {
        auto* c = new QCheckBox(libelle, fenetre);
        nommer(c, nom);
        return c;
    };
    auto bouton = [&](const char* nom, const QString& libelle, const QString& bulle) {
        auto* b = new QPushButton(libelle, fenetre);
        nommer(b, nom);
        b->setToolTip(bulle);
        // Without auto-default, a push button does not become the dialog's default merely by
        // taking the focus.
        b->setAutoDefault(false);
        return b;
    };

    blancCheck = caseACocher("blancCheck", QStringLiteral("Ce salarié ne possède pas de N° SS"));
    num_salmask = masque("num_salmask", QStringLiteral("##########"), QLatin1Char(' '));
    num_salmask->definirSelectionAuFocus(true);
    clemask = masque("clemask", QStringLiteral("##"), QLatin1Char(' '));
    nomedit = texte("nomedit", 30);
    prenomedit = texte("prenomedit", 30);
    mskdate = masque("mskdate", QStringLiteral("##/##/####"), QLatin1Char('_'));
    presumeCheck = caseACocher("presumeCheck", QStringLiteral("Présumé"));
    // The chosen letter, C or M, is stored as it stands in the "sf" column.
    sfedit = liste("sfedit", {QStringLiteral("C"), QStringLiteral("M")});
    // valeursAStocker stores index 0 (Masculin) as "M" and index 1 as "F".
    CmbSexe = liste("CmbSexe", {QStringLiteral("Masculin"), QStringLiteral("Féminin")});
    etrangerCheck = caseACocher("etrangerCheck", QStringLiteral("Étranger"));
    CmbNationalite = liste("CmbNationalite", {});
    profesedit = texte("profesedit", 25);
    adredit = new QPlainTextEdit(fenetre);
    nommer(adredit, "adredit");
    // Tab leaves the address instead of inserting a tab character.
    adredit->setTabChangesFocus(true);
    villeEdit = texte("villeEdit", 50);
    c_postalEdit = texte("c_postalEdit", 5);
    MskNTel = masque("MskNTel", QStringLiteral("##########"), QLatin1Char('_'));
    TxtEmail = texte("TxtEmail", 40);
    TxtPIN = texte("TxtPIN", 15);
    MskNumActeNaiss = masque("MskNumActeNaiss", QStringLiteral("#####"), QLatin1Char('_'));
    // The NIN mask holds eighteen digits, and the bank account mask below holds twenty.
    MskNin = masque("MskNin", QString(18, QLatin1Char('#')), QLatin1Char('_'));
    CmbWilaya = liste("CmbWilaya", {});
    CmbCommune = liste("CmbCommune", {});
    PrenomPere = texte("PrenomPere", 30);
    NomMere = texte("NomMere", 30);
    PrenomMere = texte("PrenomMere", 30);
    num_cpt_ccpedit = texte("num_cpt_ccpedit", 20);
    cle_ccpmask = masque("cle_ccpmask", QStringLiteral("##"), QLatin1Char(' '));
    num_cpt_bancedit = masque("num_cpt_bancedit", QString(20, QLatin1Char('#')), QLatin1Char('_'));
    cmdok = bouton("cmdok", libelleOk, QStringLiteral("Pour enregistrer les modifications"));
    cmdanul = bouton("cmdanul", QStringLiteral("Fermer"), QStringLiteral("Pour fermer sans enregistrer les modifications"));
    declarerBoutonFermer(cmdanul);

    // The address is one line of 50 characters in the table: the field keeps
    // within that width.
    QObject::connect(adredit, &QPlainTextEdit::textChanged, fenetre, [this] {
        const QString t = adredit->toPlainText();
        // Pasting 60 characters keeps the first 50. The setPlainText call fires textChanged again,
        // but the text is then within the width, so the handler stops after one pass.
        if (t.size() > LongueurAdresse) {
            adredit->setPlainText(t.left(LongueurAdresse));
            // setPlainText puts the cursor back at the start; moving it to the end lets typing
            // continue where it was.
            adredit->moveCursor(QTextCursor::End);
        }
    });
}

// Needs construireChamps first. The three frames are stacked in a vertical layout that becomes the
// dialog's layout.
void ChampsSalarie::disposerChamps(QDialog* fenetre, QWidget* lieu, QLabel* compteur)
{
    auto etiquette = [](const QString& texte, QWidget* parent) { return new QLabel(texte, parent); };

    auto* cadreSS = new QGroupBox(QStringLiteral("N° Sécurité Sociale"), fenetre);
    auto* grilleSS = new QGridLayout(cadreSS);
    // The check box spans columns 0 to 3 of the first row, and the counter, when given, sits in
    // column 4 above the save button.
    grilleSS->addWidget(blancCheck, 0, 0, 1, 4);
    if (compteur)
        grilleSS->addWidget(compteur, 0, 4);
    grilleSS->addWidget(etiquette(QStringLiteral("N° Sec Soc"), cadreSS), 1, 0);
    grilleSS->addWidget(num_salmask, 1, 1);
    grilleSS->addWidget(etiquette(QStringLiteral("Clé"), cadreSS), 1, 2);
    grilleSS->addWidget(clemask, 1, 3);
    grilleSS->addWidget(cmdok, 1, 4);
    grilleSS->addWidget(cmdanul, 1, 5);

    auto* cadreFiche = new QGroupBox(QStringLiteral("Fiche Renseignement"), fenetre);
    auto* g = new QGridLayout(cadreFiche);
    int ligne = 0;
    // Pair column 0 fills grid columns 0 and 1, and pair column 1 fills grid columns 2 and 3.
    auto paire = [&](const QString& libelle, QWidget* champ, int colonne) {
        g->addWidget(etiquette(libelle, cadreFiche), ligne, colonne * 2);
        g->addWidget(champ, ligne, colonne * 2 + 1);
    };
    paire(QStringLiteral("Nom"), nomedit, 0);
    paire(QStringLiteral("Prénom"), prenomedit, 1);
    ++ligne;
    paire(QStringLiteral("Date Naissance"), mskdate, 0);
    // The two check boxes take columns 2 and 3 of the date row, where a second pair would
    // otherwise go.
    g->addWidget(presumeCheck, ligne, 2);
    g->addWidget(etrangerCheck, ligne, 3);
    ++ligne;
    paire(QStringLiteral("Sit. Famille"), sfedit, 0);
    paire(QStringLiteral("Sexe"), CmbSexe, 1);
    ++ligne;
    // The nationality list has no label of its own and sits in column 1, beside the birth act pair
    // in columns 2 and 3.
    g->addWidget(CmbNationalite, ligne, 1);
    paire(QStringLiteral("N° Acte de Naissance"), MskNumActeNaiss, 1);
    ++ligne;
    paire(QStringLiteral("Wilaya naissance"), CmbWilaya, 0);
    paire(QStringLiteral("Commune naissance"), CmbCommune, 1);
    ++ligne;
    // The optional place of birth adds a row, which moves every following row down by one.
    if (lieu) {
        paire(QStringLiteral("Lieu"), lieu, 0);
        ++ligne;
    }
    paire(QStringLiteral("Profession"), profesedit, 0);
    paire(QStringLiteral("Prénom du père"), PrenomPere, 1);
    ++ligne;
    paire(QStringLiteral("Nom de la mère"), NomMere, 0);
    paire(QStringLiteral("Prènom de la mère"), PrenomMere, 1);
    ++ligne;
    paire(QStringLiteral("NIN :  Numéro identification National"), MskNin, 0);
    paire(QStringLiteral("Ville"), villeEdit, 1);
    ++ligne;
    paire(QStringLiteral("C.Postal:"), c_postalEdit, 0);
    paire(QStringLiteral("N° Tél"), MskNTel, 1);
    ++ligne;
    paire(QStringLiteral("N Pièce Ident Nle"), TxtPIN, 0);
    paire(QStringLiteral("E - mail"), TxtEmail, 1);
    ++ligne;
    paire(QStringLiteral("Adresse"), adredit, 0);

    auto* cadrePaiement = new QGroupBox(QStringLiteral("Modalité de paiement"), fenetre);
    auto* gp = new QGridLayout(cadrePaiement);
    gp->addWidget(etiquette(QStringLiteral("N° Compte CCP"), cadrePaiement), 0, 0);
    gp->addWidget(num_cpt_ccpedit, 0, 1);
    gp->addWidget(etiquette(QStringLiteral("Clé :"), cadrePaiement), 0, 2);
    gp->addWidget(cle_ccpmask, 0, 3);
    gp->addWidget(etiquette(QStringLiteral("N° Compte bancaire"), cadrePaiement), 1, 0);
    gp->addWidget(num_cpt_bancedit, 1, 1, 1, 3);

    auto* principal = new QVBoxLayout(fenetre);
    principal->addWidget(cadreSS);
    principal->addWidget(cadreFiche);
    principal->addWidget(cadrePaiement);
}

// --- Lists -----------------------------------------------------------------------------

void ChampsSalarie::remplirWilayas()
{
    if (!principale_)
        return;
    JeuEnregistrements* rsWilaya = principale_->rsWilaya;
    // An empty record set keeps whatever entries the list already holds.
    if (rsWilaya->nombre() == 0)
        return;
    // Signals are blocked for the whole function, so clearing, refilling and deselecting the list
    // do not trigger the window's reaction to a wilaya choice.
    const QSignalBlocker bloqueur(CmbWilaya);
    CmbWilaya->clear();
    // Record positions run from 1 to nombre(), and each allerA moves the set before its row is
    // read.
    for (int i = 1; i <= rsWilaya->nombre(); ++i) {
        rsWilaya->allerA(i);
        CmbWilaya->addItem(entreeCodeLibelle(*rsWilaya));
    }
    CmbWilaya->setCurrentIndex(-1);
}

void ChampsSalarie::remplirCommunes(int index)
{
    // Index -1, meaning no wilaya chosen, leaves the commune list as it is.
    if (index < 0 || !principale_)
        return;
    // For an entry such as "07   NAME", the code is "07".
    const QString code = CmbWilaya->itemText(index).trimmed().left(2);
    JeuEnregistrements* rsCommune = principale_->rsCommune;
    // The set is closed and reopened on the communes whose Code begins with that code, in code
    // order.
    rsCommune->fermer();
    rsCommune->ouvrir(QStringLiteral("select Code, Libelle from Commune where substr(Code, 1, 2) = ? order by Code"),
                      {code});
    // Unlike the wilaya list, this list's signals are not blocked while it is cleared and filled.
    CmbCommune->clear();
    for (int i = 1; i <= rsCommune->nombre(); ++i) {
        rsCommune->allerA(i);
        CmbCommune->addItem(entreeCodeLibelle(*rsCommune));
    }
    CmbCommune->setCurrentIndex(-1);
}

bool ChampsSalarie::remplirListeNationalites()
{
    // The list and the refusal message are reset first, so a table without rows leaves an empty
    // list and the import message.
    CmbNationalite->clear();
    refusNationalites_ = QStringLiteral("Veuillez importer la table nationalité en premier");
    if (!principale_)
        return false;
    // A table that cannot be read is said with the database's reason under
    // a first line of its own, not as a table to import.
    QString raison;
    const auto nationalites = lireNationalites(principale_->cn, &raison);
    if (!raison.isEmpty())
        refusNationalites_ = QStringLiteral("La liste des nationalités n'a pas pu être lue :\r\n") + raison;
    for (const auto& [id, libelle] : nationalites)
        CmbNationalite->addItem(libelle, CompleterZeros3(id));
    // The result is true only when at least one row was read. A read error yields no rows, so it
    // returns false with the read message set.
    return !nationalites.isEmpty();
}

void ChampsSalarie::selectionnerNational()
{
    const int i = CmbNationalite->findData(CodeNationaliteNationale);
    // When the national code is not in the list, the fourth entry (index 3) is chosen if there are
    // more than three entries; otherwise nothing is selected.
    CmbNationalite->setCurrentIndex(i >= 0 ? i : (CmbNationalite->count() > 3 ? 3 : -1));
}

// --- Check boxes and fields left ---------------------------------------------------------

void ChampsSalarie::appliquerSansNumero(bool coche)
{
    // When checked, the number and key are filled and locked, and the focus moves on to the name.
    // When unchecked, both fields are emptied and unlocked, and the focus goes to the number.
    if (coche) {
        num_salmask->definirTexte(NumeroSSVide);
        clemask->definirTexte(QStringLiteral("00"));
    } else {
        num_salmask->vider();
        clemask->vider();
    }
    verrouiller(num_salmask, coche);
    verrouiller(clemask, coche);
    if (coche)
        nomedit->setFocus(Qt::OtherFocusReason);
    else
        num_salmask->setFocus(Qt::OtherFocusReason);
}

void ChampsSalarie::appliquerEtranger(bool coche, bool focusProfession)
{
    // Only a foreigner picks a nationality; the list is cleared so that a choice must be made.
    CmbNationalite->setEnabled(coche);
    if (coche) {
        CmbNationalite->setCurrentIndex(-1);
        // A foreigner's birth act and NIN are filled with their empty values and locked, and the
        // birth wilaya and commune are cleared and disabled.
        MskNumActeNaiss->definirTexte(QStringLiteral("00000"));
        MskNin->definirTexte(NinVide);
        CmbWilaya->setCurrentIndex(-1);
        CmbCommune->setCurrentIndex(-1);
    } else {
        selectionnerNational();
    }
    verrouiller(MskNumActeNaiss, coche);
    verrouiller(MskNin, coche);
    CmbWilaya->setEnabled(!coche);
    CmbCommune->setEnabled(!coche);
    if (coche && focusProfession)
        profesedit->setFocus(Qt::OtherFocusReason);
}

void ChampsSalarie::champQuitte(QObject* objet, QEvent* evenement, const QList<QWidget*>& majuscules)
{
    // Only focus-out events count, and none of them count while the window is closing.
    if (evenement->type() != QEvent::FocusOut || fermeture_)
        return;
    // Leaving because another window took the focus (a message box, the
    // window closing) is not leaving the field.
    const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
    if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason)
        return;
    if (objet == mskdate) {
        // Going to "Fermer" must stay possible with an empty date.
        if (QApplication::focusWidget() == cmdanul)
            return;
        const QString t = mskdate->texte();
        // Both the untouched mask and any text that lireDate rejects are refused.
        if (t == QLatin1String("__/__/____") || !lireDate(t)) {
            BoiteMessage(QStringLiteral("Veuillez saisir une date correcte SVP"), BoutonOK | IconeExclamation);
            // Returning the focus keeps the user in the date field until it holds a valid date.
            mskdate->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    auto* w = qobject_cast<QWidget*>(objet);
    // Only the widgets in majuscules are upper-cased; any other field is left as typed.
    if (!w || !majuscules.contains(w))
        return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(e->text().toUpper());
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        const QString t = p->toPlainText();
        // The text is reset only when it changes, which avoids resetting the cursor and running
        // the width check for nothing.
        if (t != t.toUpper())
            p->setPlainText(t.toUpper());
    }
}

void ChampsSalarie::focaliser(ChampSalarie champ)
{
    QWidget* w = nullptr;
    switch (champ) {
    // Aucun returns before setFocus, so w is never used while still null.
    case ChampSalarie::Aucun: return;
    case ChampSalarie::NumeroSS: w = num_salmask; break;
    case ChampSalarie::DateNaissance: w = mskdate; break;
    case ChampSalarie::Commune: w = CmbCommune; break;
    case ChampSalarie::Profession: w = profesedit; break;
    case ChampSalarie::Nom: w = nomedit; break;
    case ChampSalarie::Prenom: w = prenomedit; break;
    case ChampSalarie::Sexe: w = CmbSexe; break;
    }
    w->setFocus(Qt::OtherFocusReason);
}

// --- What the checks read ------------------------------------------------------------------

QString ChampsSalarie::codeNationaliteChoisie() const
{
    const int i = CmbNationalite->currentIndex();
    // When no entry is chosen, the nationality code is empty.
    if (i < 0)
        return QString();
    const QVariant id = CmbNationalite->itemData(i);
    if (id.isValid() && !id.toString().isEmpty())
        return id.toString();
    // A list filled with labels alone: the code is that of the row bearing the
    // label, whatever its place in the list.
    if (principale_) {
        // When several rows bear the same trimmed label, the smallest ID is taken.
        const QVariant v = principale_->cn.valeur(
            QStringLiteral("select ID from Nationalite where trim(Libelle) = ? order by ID"),
            {CmbNationalite->itemText(i).trimmed()});
        if (v.isValid() && !v.isNull())
            return CompleterZeros3(v.toString().trimmed());
    }
    // The last resort is the entry's position plus one, so index 2 gives CompleterZeros3("3").
    // This path is used without a main window or without a matching row.
    return CompleterZeros3(QString::number(i + 1));
}

SaisieSalarie ChampsSalarie::saisie() const
{
    SaisieSalarie s;
    s.numSS = num_salmask->texte();
    s.cle = clemask->texte();
    s.dateNaissance = mskdate->texte();
    s.etranger = etrangerCheck->isChecked();
    s.numActeNaiss = MskNumActeNaiss->texte();
    s.codeNationalite = codeNationaliteChoisie();
    s.nin = MskNin->texte();
    // Here "chosen" only means that an entry of the list is selected.
    s.communeChoisie = CmbCommune->currentIndex() >= 0;
    s.profession = profesedit->text();
    s.nom = nomedit->text();
    s.prenom = prenomedit->text();
    s.nomMere = NomMere->text();
    s.prenomMere = PrenomMere->text();
    s.prenomPere = PrenomPere->text();
    s.adresse = adredit->toPlainText();
    s.email = TxtEmail->text();
    s.codePostal = c_postalEdit->text();
    s.sexeChoisi = CmbSexe->currentIndex() >= 0;
    s.telephone = MskNTel->texte();
    return s;
}

// --- Save ------------------------------------------------------------------------------------

bool ChampsSalarie::controlerComptesEtPiece(Connexion& cn, const MessagesComptes& messages,
                                            const std::optional<CleSalarie>& exclure)
{
    // The default is written back into the field before any check, so it stays there even when a
    // later step stops the save.
    num_cpt_bancedit->definirTexte(compteBancaireParDefaut(num_cpt_bancedit->texte()));

    // With no account at all, a national is asked and answering No stops the save. A foreigner is
    // only told, and the save goes on.
    if (num_cpt_ccpedit->text().trimmed().isEmpty() && num_cpt_bancedit->texte() == CompteBancaireVide) {
        if (!etrangerCheck->isChecked()) {
            if (BoiteMessage(messages.sansCompte, BoutonsOuiNon) == RepNon)
                return false;
        } else {
            BoiteMessage(QStringLiteral("Ce salarié ne possède pas de numéros de compte CCP ou bancaire"),
                         BoutonOK | IconeInformation);
        }
    }

    QString messageBanque;
    switch (controlerCompteBancaire(num_cpt_bancedit->texte())) {
    case DefautCompteBancaire::Aucun: break;
    case DefautCompteBancaire::Incomplet: messageBanque = messages.banqueIncomplete; break;
    case DefautCompteBancaire::Cle97: messageBanque = messages.banqueErronee; break;
    case DefautCompteBancaire::CompteRip:
        messageBanque = QStringLiteral("Il s'agit d'un compte RIP CCP, veuillez le saisir dans la bonne case SVP");
        break;
    }
    // Any bank account defect shows its message, puts the focus back in the bank field and stops
    // the save. The first two messages come from the caller.
    if (!messageBanque.isEmpty()) {
        BoiteMessage(messageBanque, BoutonOK | IconeExclamation);
        num_cpt_bancedit->setFocus(Qt::OtherFocusReason);
        return false;
    }

    const QString ccp = nettoyerCcp(num_cpt_ccpedit->text());
    // The cleaned number replaces the field only when it is non-empty and differs from the text,
    // and the user is told the new value.
    if (!ccp.isEmpty() && ccp != num_cpt_ccpedit->text()) {
        BoiteMessage(QStringLiteral("Numéro ccp modifié en: ") + ccp, BoutonOK | IconeInformation);
        num_cpt_ccpedit->setText(ccp);
    }

    QString messageCcp;
    // The check reads the field after any replacement made just above.
    switch (controlerCcp(num_cpt_ccpedit->text())) {
    case DefautCcp::Aucun: break;
    case DefautCcp::Format:
        messageCcp = QStringLiteral("Numéro de compte CCP incorrect !\r\nVerifiez le numéro ccp!");
        break;
    case DefautCcp::Rip: messageCcp = QStringLiteral("Compte RIP CCP Incorrecte, veuillez rectifiez SVP"); break;
    case DefautCcp::Cle: messageCcp = QStringLiteral("Compte CCP Incorrecte, veuillez rectifiez SVP"); break;
    }
    if (!messageCcp.isEmpty()) {
        BoiteMessage(messageCcp, BoutonOK | IconeExclamation);
        num_cpt_ccpedit->setFocus(Qt::OtherFocusReason);
        return false;
    }

    const QString ccpSaisi = num_cpt_ccpedit->text().trimmed();
    // An empty value or CompteBancaireVide is never looked up. The CCP account is checked before
    // the bank account, and the first one held elsewhere stops the save.
    if (!ccpSaisi.isEmpty() && ccpSaisi != CompteBancaireVide
        && compteAffecteAutre(cn, ColonneCompte::Ccp, ccpSaisi, nomedit->text(), prenomedit->text(), exclure)) {
        BoiteMessage(QStringLiteral("Ce compte CCP est affecté à un autre employé, vous ne pouvez l'affecter à cet "
                                    "employé !"),
                     BoutonOK | IconeExclamation);
        return false;
    }
    const QString banque = num_cpt_bancedit->texte().trimmed();
    if (!banque.isEmpty() && banque != CompteBancaireVide
        && compteAffecteAutre(cn, ColonneCompte::Bancaire, banque, nomedit->text(), prenomedit->text(), exclure)) {
        BoiteMessage(QStringLiteral("Ce compte bancaire est affecté à un autre employé, vous ne pouvez l'affecter à "
                                    "cet employé !"),
                     BoutonOK | IconeExclamation);
        return false;
    }

    // An identity card number that is not exactly 15 characters long is trimmed and padded to
    // fifteen; for example, "12345" becomes CompleterZeros15("12345").
    if (TxtPIN->text().size() != 15)
        TxtPIN->setText(CompleterZeros15(TxtPIN->text().trimmed()));
    return true;
}

ValeursSalarie ChampsSalarie::valeursAStocker(const QString& codeNat, VarianteControle variante) const
{
    const bool modification = variante == VarianteControle::Modification;
    const bool etranger = etrangerCheck->isChecked();
    // A foreigner, or a national with no commune chosen, gets an empty place of birth and an empty
    // commune code.
    const QString commune = !etranger && CmbCommune->currentIndex() >= 0 ? CmbCommune->currentText() : QString();
    // The commune entry is its code, three blanks and the name: the place of
    // birth keeps what follows the code, cut to the column's width.
    const QString lieu = commune.mid(4).toUpper().left(40);
    // The modification window stores the result of adresseAStocker. The creation window joins the
    // lines with texteSurUneLigne, upper-cases them and cuts the result to 50 characters.
    const QString adresse = modification ? adresseAStocker(adredit->toPlainText())
                                         : texteSurUneLigne(adredit->toPlainText()).toUpper().left(LongueurAdresse);
    // The parents' names are trimmed only when modifying.
    auto parent = [modification](const QLineEdit* e) { return modification ? e->text().trimmed() : e->text(); };
    // The pairs follow the order in which the columns are written. The name, first name, town and
    // profession are upper-cased, the bank and branch are stored empty, the telephone is cut to 10
    // characters and the email to 40.
    return {
        {QStringLiteral("nom"), nomedit->text().toUpper()},
        {QStringLiteral("prenom"), prenomedit->text().toUpper()},
        {QStringLiteral("sf"), sfedit->currentText()},
        {QStringLiteral("date_naiss"), mskdate->texte()},
        {QStringLiteral("adresse"), adresse},
        {QStringLiteral("ville"), villeEdit->text().toUpper()},
        {QStringLiteral("c_postal"), c_postalEdit->text()},
        {QStringLiteral("num_cpt_ccp"), num_cpt_ccpedit->text()},
        {QStringLiteral("num_cpt_banc"), num_cpt_bancedit->texte()},
        {QStringLiteral("profes"), profesedit->text().toUpper()},
        {QStringLiteral("banque"), QStringLiteral("")},
        {QStringLiteral("agence_banque"), QStringLiteral("")},
        {QStringLiteral("etranger"), etranger ? QStringLiteral("O") : QStringLiteral("N")},
        {QStringLiteral("lieu_naiss"), lieu},
        {QStringLiteral("CommuneNaiss"), commune.left(4)},
        {QStringLiteral("presume"), presumeCheck->isChecked() ? QStringLiteral("O") : QStringLiteral("N")},
        {QStringLiteral("sexe"), CmbSexe->currentIndex() == 0 ? QStringLiteral("M") : QStringLiteral("F")},
        {QStringLiteral("telephone"), MskNTel->texte().left(10)},
        {QStringLiteral("CinNumber"), TxtPIN->text()},
        {QStringLiteral("Email"), TxtEmail->text().left(40)},
        {QStringLiteral("IdNat"), codeNat},
        {QStringLiteral("NumActeNaiss"), MskNumActeNaiss->texte()},
        {QStringLiteral("NIN"), MskNin->texte()},
        {QStringLiteral("PrenomPere"), parent(PrenomPere)},
        {QStringLiteral("NomMere"), parent(NomMere)},
        {QStringLiteral("PrenomMere"), parent(PrenomMere)},
    };
}
