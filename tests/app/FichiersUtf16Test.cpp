// A file saved as "Unicode" by a common editor (UTF-16, opened by its
// byte-order mark, low bytes first or last), given to each reader of the
// program that reads a file the clerk supplies: the message names UTF-16,
// and nothing is stored.

#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

#include "das/FrmImpLigne.h"
#include "employees/FrmImpNat.h"
#include "employees/FrmImpSal.h"
#include "support/Environnement.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Windows-1252 text written again in UTF-16, its mark first.
QByteArray utf16(const QByteArray& texte, bool grandBoutiste)
{
    QByteArray o = grandBoutiste ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const char c : texte)
        o += grandBoutiste ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return o;
}

// An import window of the main window, shown, its "Importer..." clicked.
template <class Fenetre> void importerPar(EnvironnementTest& env)
{
    auto* fenetre = new Fenetre(env.principale());
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    fenetre->template findChild<QPushButton*>(q("CmdImport"))->click();
    fenetre->close();
}

TEST(FichiersUtf16, LeMessageNommeUtf16)
{
    const QString cause = q("le fichier est enregistré en UTF-16 ; il doit l'être en Windows-1252");
    struct Cas {
        const char* nom;
        QByteArray texte;   // the file's text in Windows-1252
        std::function<void(EnvironnementTest&, const QByteArray&)> lire;
        QString message;
        const char* reste;   // what counts the rows stored
    };
    const Cas cas[] = {
        {"fichier de référence au démarrage", "007CCP       Alg\xE9rie Poste\r\nEnd\r\n",
         [](EnvironnementTest& env, const QByteArray& octets) {
             env.executer(q("delete from Banque"));
             env.ecrireOctets(q("Banques.txt"), octets);
             EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Arrete);
         },
         q("Le chargement de la table Banque a échoué et a été annulé (Banques.txt, ligne 1 : ") + cause
             + q(").\nL'application va se fermer."),
         "select count(*) from Banque"},
        {"fichier de salariés", "TREVAQUIN SALARIE VER 1.0\r\n12345678SOCI\xC9T\xC9\r\n",
         [](EnvironnementTest& env, const QByteArray& octets) {
             env.dialogues.choisirFichier(env.ecrireOctets(q("salaries.txt"), octets));
             importerPar<FrmImpSal>(env);
         },
         q("Fichier incorrect! Importation échouée!!\r\nLigne 1 : ") + cause + q("."), "select count(*) from employeur"},
        {"fichier des nationalités", "001AFGHANE\r\n003ALG\xC9RIENNE\r\nEnd\r\n",
         [](EnvironnementTest& env, const QByteArray& octets) {
             env.ecrireOctets(q("Country.txt"), octets);
             importerPar<FrmImpNat>(env);
         },
         q("Importation de la table nationalité échouée, rien n'a été enregistré.\r\nCountry.txt, ligne 1 : ") + cause + q("."),
         "select count(*) from Nationalite"},
        {"ancien fichier DAS", "DAS TREVAQUIN VER 1.0\r\n12345678;2019;\r\n",
         [](EnvironnementTest& env, const QByteArray& octets) {
             env.dialogues.choisirFichier(env.ecrireOctets(q("das.txt"), octets));
             importerPar<FrmImpLigne>(env);
         },
         q("Fichier incorrect! Importation échouée!!\r\nLigne 1 : ") + cause + q("."),
         "select count(*) from entete_das"},
    };
    for (const Cas& c : cas) {
        for (const bool grandBoutiste : {false, true}) {
            EnvironnementTest env;
            env.boites.vider();
            c.lire(env, utf16(c.texte, grandBoutiste));
            // Joined, so that a failure shows the texts.
            EXPECT_EQ(env.boites.textes().join(q(" | ")).toStdString(), c.message.toStdString())
                << c.nom << " " << grandBoutiste;
            EXPECT_EQ(env.valeur(q(c.reste)).toInt(), 0) << c.nom << " " << grandBoutiste;
        }
    }
}

} // namespace
