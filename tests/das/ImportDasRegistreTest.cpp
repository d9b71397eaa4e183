// The employees an older DAS file names, found in the register whether its
// numbers are read into memory (a register no larger than the file can have
// lines) or each looked up in it (a larger register): the same employees
// either way, found as the register compares its texts.
#include <gtest/gtest.h>

#include "das/ImportDas.h"
#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"
#include "support/BaseSansFenetre.h"
#include "LignesDasAnciennes.h"

using namespace lignes_das;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// An SS number holding a NUL character.
QString avecNul(const char* avant, const char* apres) { return q(avant) + QChar(0) + q(apres); }

class ImportDasRegistre : public BaseSansFenetre {
protected:
    ImportDasRegistre() : BaseSansFenetre(QStringLiteral("import_das_registre")) {}

    // The register before the import: numbers that differ from the file's
    // only by the case of an ASCII letter, by an accented letter's case, by a
    // final blank, by what follows a NUL, or that are stored as bytes.
    void remplirRegistre(int autres)
    {
        const QVariantList numeros = {q("abc123"), q("ÉCOLE1"), q("trail "), avecNul("AB", "D"),
                                      QByteArray("BLOB12"), q("801234567890")};
        for (const QVariant& n : numeros)
            executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values (?, 1, 'CONNU')"), {n});
        for (int i = 0; i < autres; ++i)
            executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values (?, 1, 'AUTRE')"),
                     {QStringLiteral("9%1").arg(i, 11, 10, QLatin1Char('0'))});
    }

    struct Issue {
        int ajoutes = 0;
        QStringList salaries;   // the employees added, in order
        QStringList lignes;     // every DAS line's employee
    };

    Issue importer()
    {
        const QList<Ligne> lignes = {ligne(q("ABC123")),       ligne(q("école1")), ligne(q("trail")),
                                     ligne(q("BLOB12")),       ligne(q("801234567890")),
                                     ligne(q("xyz9")),         ligne(q("XYZ9")), ligne(QString())};
        QByteArray octets;
        for (const QString& l : fichier(true, Entete{}, lignes))
            octets += encoderWindows1252(l) + "\r\n";
        LecteurLignes lecteur;
        lecteur.ouvrirOctets(octets);
        const ResultatImportDas r = importerFichierDas(cn, lecteur);
        EXPECT_EQ(r.issue, ResultatImportDas::Importe) << r.erreur.texte().toStdString();
        Issue issue;
        issue.ajoutes = r.salariesAjoutes;
        issue.salaries = rangs(QStringLiteral("select num_salarie, cpt_z from salarie where nom = 'BENALI' "
                                              "order by rowid"));
        issue.lignes = rangs(QStringLiteral("select num_salarie, cpt_z from ligne_das order by rowid"));
        return issue;
    }

    void vider()
    {
        for (const char* table : {"salarie", "ligne_das", "entete_das", "employeur", "annee"})
            executer(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
};

TEST_F(ImportDasRegistre, MemesSalariesRegistreEnMemoireOuCherchesUnParUn)
{
    // 6 employees for a file that can hold 11 lines: the register is read
    // into memory.
    remplirRegistre(0);
    const Issue enMemoire = importer();
    // Only the case of the 26 ASCII letters is left aside; a number met a
    // second time in the file with other capitals is the employee just added.
    ASSERT_GE(enMemoire.salaries.size(), 5);
    EXPECT_EQ(enMemoire.salaries.mid(0, 5), QStringList({q("école1|1"), q("trail|1"), q("BLOB12|1"), q("xyz9|1"),
                                                         q("000000000000|2")}));
    EXPECT_EQ(enMemoire.ajoutes, enMemoire.salaries.size());

    // 26 employees for the same file: each number is looked up.
    vider();
    remplirRegistre(20);
    const Issue unParUn = importer();
    EXPECT_EQ(unParUn.ajoutes, enMemoire.ajoutes);
    EXPECT_EQ(unParUn.salaries, enMemoire.salaries);
    EXPECT_EQ(unParUn.lignes, enMemoire.lignes);
}

} // namespace
