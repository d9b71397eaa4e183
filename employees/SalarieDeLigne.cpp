/*
 * Holds the rules and steps for taking the employee of a declaration line: checking his key,
 * turning a picker choice into number and key fields, looking him up in salarie, and offering his
 * creation. controlerCleSalarie and salarieDuChoix both rely on CalculCle, with NumeroSSVide
 * standing for an employee without number. chercherSalarieLigne and registreVide read the database
 * through the given Connexion. choisirSalarie and proposerCreationSalarie open their windows
 * modally.
 */
#include "employees/SalarieDeLigne.h"

#include "core/Main1.h"
#include "core/Zeros.h"
#include "employees/frm_add_sal.h"
#include "employees/frm_ins_num_sal.h"
#include "platform/BoiteMessage.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"

VerdictCleSalarie controlerCleSalarie(const QString& numero, const QString& cle, bool deLaListe)
{
    const QString n = rogner(numero);
    // An employee without number, picked: his key ("00") is not checked, as
    // CalculCle of ten zeros ("99") would refuse him.
    if (n == NumeroSSVide)
        return deLaListe ? VerdictCleSalarie::Correcte : VerdictCleSalarie::ABlanc;
    if (n.isEmpty())
        return VerdictCleSalarie::Incorrecte;
    const QString calculee = CalculCle(n);
    // The test for an empty result keeps an empty key field from matching a number for which
    // CalculCle gives no key.
    return !calculee.isEmpty() && calculee == cle ? VerdictCleSalarie::Correcte : VerdictCleSalarie::Incorrecte;
}

QString messageCleSalarie(VerdictCleSalarie verdict)
{
    switch (verdict) {
    case VerdictCleSalarie::Correcte: return QString();
    case VerdictCleSalarie::ABlanc:
        return QStringLiteral("Le numéro de sécurité sociale est à blanc, sélectionnez le salarié à partir de la "
                              "commande INSERER ");
    case VerdictCleSalarie::Incorrecte: return QStringLiteral("Le numéro de sécurité sociale est incorrecte ");
    }
    return QString();
}

SalarieChoisi salarieDuChoix(const QString& numSal, qint64 cptZ)
{
    SalarieChoisi s;
    s.numSalarie = rogner(numSal);
    // Drops the last two characters, the stored key: "123456789012" gives "1234567890". qMax stops
    // a number shorter than two characters from giving a negative length; such a number becomes
    // empty.
    QString numero = s.numSalarie.left(qMax<qsizetype>(0, s.numSalarie.size() - 2));
    s.numero = CompleterBlancs(numero);
    // The key is computed again from the number rather than taken from the two characters that
    // were dropped.
    s.cle = s.numero == NumeroSSVide ? QStringLiteral("00") : CalculCle(rogner(s.numero));
    s.cptZ = cptZ;
    return s;
}

std::optional<SalarieChoisi> choisirSalarie(QWidget* parent)
{
    frm_ins_num_sal picker(parent);
    picker.init();
    picker.exec();
    // Valide is read once exec returns, so a window closed without confirming gives nothing.
    if (!picker.Valide)
        return std::nullopt;
    return salarieDuChoix(picker.NumSal, picker.CptZ);
}

SalarieLigne chercherSalarieLigne(Connexion& cn, const QString& numSalarie, qint64 cptZ)
{
    SalarieLigne s;
    JeuEnregistrements rs(&cn);
    if (!rs.ouvrir(QStringLiteral("select nom, prenom, date_naiss from salarie where num_salarie = ? and cpt_z = ?"),
                   {numSalarie, cptZ})) {
        s.erreur = rs.derniereErreur();
        return s;
    }
    // lu true with trouve false means the query ran but no row matched: the employee is absent,
    // not unreadable.
    s.lu = true;
    if (rs.nombre() == 0)
        return s;
    s.trouve = true;
    s.nom = rs.texte(QStringLiteral("nom"));
    s.prenom = rs.texte(QStringLiteral("prenom"));
    s.dateNaissance = rs.texte(QStringLiteral("date_naiss"));
    return s;
}

std::optional<bool> registreVide(Connexion& cn)
{
    bool ok = false;
    // The limit 1 subquery keeps the count at 0 or 1, so a large register is not counted row by
    // row.
    const QVariant un = cn.valeur(QStringLiteral("select count(*) from (select 1 from salarie limit 1)"), {}, &ok);
    if (!ok)
        return std::nullopt;
    return un.toLongLong() == 0;
}

bool proposerCreationSalarie(QWidget* parent, const QString& numero, const QString& cle, bool registreSansSalarie)
{
    if (!registreSansSalarie)
        BoiteMessage(QStringLiteral("ce salarié n'existe pas! Nous vous invitons à le créer"), IconeExclamation);
    if (BoiteMessage(QStringLiteral("Ce salarié n'existe pas, voulez vous le créer?"), BoutonsOuiNon | IconeExclamation)
        != RepOui)
        return false;
    frm_add_sal f(parent);
    if (registreSansSalarie)
        f.preparerLigneDeclaration(rogner(numero), QString(), false);
    else
        f.preparerLigneDeclaration(numero, cle);
    // true is returned once the window closes, whatever the user did in it.
    f.afficherModal();
    return true;
}
