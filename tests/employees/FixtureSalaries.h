#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "employees/frmsalarie.h"
#include "platform/GrilleDonnees.h"
#include "support/Environnement.h"

// Texts shown as texts when an expectation fails.
static inline void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }

// The register and declaration lines the employee list and modification
// tests work on, with the list opened from its menu entry.
class FixtureSalaries : public ::testing::Test {
protected:
    // A national born in 1980 whose entry passes every check: SS number
    // "80" + "1234" + four digits, birth certificate "01234", NIN carrying
    // it, commune of birth 1601, a CCP account with its key.
    static QString numeroValide(const QString& quatreDerniers = QStringLiteral("5678"))
    {
        const QString dix = QStringLiteral("801234") + quatreDerniers;
        return dix + CalculCle(dix);
    }

    void SetUp() override
    {
        for (const auto& [id, libelle] : QList<QPair<QString, QString>>{
                 {QStringLiteral("001"), QStringLiteral("AFGHANE")},
                 {QStringLiteral("002"), QStringLiteral("ALLEMANDE")},
                 {QStringLiteral("003"), QStringLiteral("AMERICAINE")},
                 {QStringLiteral("004"), QStringLiteral("ALGERIENNE")},
                 {QStringLiteral("012"), QStringLiteral("TUNISIENNE")}})
            env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values (?, ?)"), {id, libelle});
    }

    void TearDown() override
    {
        if (frmsalarie* l = frmsalarie::ouverte())
            l->cmdclose_Click();
        EnvironnementTest::traiterEvenements();
    }

    // A complete employee row; the values not given are those of a valid
    // national.
    void salarie(const QString& numero, int cpt, const QString& nom, const QVariantMap& autres = {})
    {
        QVariantMap v = {
            {QStringLiteral("num_salarie"), numero},
            {QStringLiteral("cpt_z"), cpt},
            {QStringLiteral("nom"), nom},
            {QStringLiteral("prenom"), QStringLiteral("AHMED")},
            {QStringLiteral("sf"), QStringLiteral("M")},
            {QStringLiteral("date_naiss"), QStringLiteral("1980-05-01")},
            {QStringLiteral("lieu_naiss"), QStringLiteral("   ALGER CENTRE")},
            {QStringLiteral("adresse"), QStringLiteral("12 RUE DES FRERES BOUZID")},
            {QStringLiteral("profes"), QStringLiteral("MACON")},
            {QStringLiteral("ville"), QStringLiteral("ALGER")},
            {QStringLiteral("c_postal"), QStringLiteral("16000")},
            {QStringLiteral("presume"), QStringLiteral("N")},
            {QStringLiteral("etranger"), QStringLiteral("N")},
            {QStringLiteral("num_cpt_ccp"), QStringLiteral("123456768")},
            {QStringLiteral("SEXE"), QStringLiteral("M")},
            {QStringLiteral("Telephone"), QStringLiteral("0550123456")},
            {QStringLiteral("CinNumber"), QStringLiteral("000000000012345")},
            {QStringLiteral("IdNat"), QStringLiteral("004")},
            {QStringLiteral("NumActeNaiss"), QStringLiteral("01234")},
            // Each employee his own NIN, carrying the birth certificate.
            {QStringLiteral("NIN"), QStringLiteral("123456789") + QStringLiteral("01234")
                                        + QStringLiteral("%1").arg(++ninSuivant_, 4, 10, QLatin1Char('0'))},
            {QStringLiteral("CommuneNaiss"), QStringLiteral("1601")},
            {QStringLiteral("PrenomPere"), QStringLiteral("MOHAMED")},
            {QStringLiteral("NomMere"), QStringLiteral("SAIDI")},
            {QStringLiteral("PrenomMere"), QStringLiteral("FATIMA")},
        };
        for (auto it = autres.begin(); it != autres.end(); ++it)
            v.insert(it.key(), it.value());
        QStringList marques(v.size(), QStringLiteral("?"));
        ASSERT_TRUE(env.executer(QStringLiteral("insert into salarie (%1) values (%2)")
                                     .arg(v.keys().join(QLatin1Char(',')), marques.join(QLatin1Char(','))),
                                 v.values()));
    }

    // One line of each declaration naming the employee, in the declaration
    // of employer `emp`.
    void lignes(const QString& numero, int cpt, const QString& emp = QStringLiteral("11111111"))
    {
        ASSERT_TRUE(env.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das) "
                                                "values (?, ?, 2020, ?, 1)"),
                                 {numero, cpt, emp}));
        ASSERT_TRUE(env.executer(QStringLiteral("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z) values (?, ?, ?)"),
                                 {emp, numero, cpt}));
        ASSERT_TRUE(env.executer(QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur) "
                                                "values (?, ?, '202001', 1, ?)"),
                                 {numero, cpt, emp}));
    }

    // "numero/cpt" of the lines of each declaration table, sorted.
    QStringList lignesDe(const QString& table, const QString& numero, const QString& compteur)
    {
        QStringList l;
        for (const QStringList& r :
             env.lignes(QStringLiteral("select %1, %2 from %3").arg(numero, compteur, table)))
            l << r.value(0) + QLatin1Char('/') + r.value(1);
        l.sort();
        return l;
    }
    QStringList lignesDas() { return lignesDe(QStringLiteral("ligne_das"), QStringLiteral("num_salarie"), QStringLiteral("cpt_z")); }
    QStringList lignesCi() { return lignesDe(QStringLiteral("Detail_CI"), QStringLiteral("N_SecSoc"), QStringLiteral("Cpt_z")); }
    QStringList lignesDac() { return lignesDe(QStringLiteral("Ligne_Dac"), QStringLiteral("NumSalarie"), QStringLiteral("cpt_z")); }

    // The list as the menu opens it, on the register as the tests filled it.
    frmsalarie* ouvrirListe()
    {
        env.relireJeux();
        env.principale()->entree(QStringLiteral("wsal"))->trigger();
        return frmsalarie::ouverte();
    }

    MDI_princ* p() const { return env.principale(); }
    JeuEnregistrements* rs() const { return env.principale()->rsSalarie; }

    // Runs `pendant` once the modal window that `ouvrir` shows is up.
    static void pendantModal(const std::function<void()>& ouvrir, const std::function<void()>& pendant)
    {
        bool fait = false;
        // Tied to a local object: a window that is not shown leaves no call
        // behind once this returns.
        QObject contexte;
        QTimer::singleShot(0, &contexte, [&] {
            fait = true;
            pendant();
            // A window left open (a failed expectation, a refused save)
            // must not keep the test waiting.
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->close();
        });
        ouvrir();
        EXPECT_TRUE(fait) << "la fenêtre modale n'a pas été montrée";
    }

    EnvironnementTest env;

private:
    int ninSuivant_ = 0;
};
