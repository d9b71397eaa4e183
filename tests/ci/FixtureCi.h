#pragma once

// The CI windows on a loaded program: employers, headers, lines and
// employees written into the database, then the program started again as a
// clerk would find it.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "ci/FrmEntCi.h"
#include "ci/frm_mod_entci.h"
#include "ci/frmlnCi.h"
#include "core/AideFenetresReference.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"
#include "support/Environnement.h"

using namespace reference;

// A bank account of bank 001, agency 12345, whose digits 4 to 20 are a
// multiple of 97.
inline const QString kCompte = QStringLiteral("00112345678901234561");

// A date as the fields show it, some days before today.
inline QString joursAvant(int jours) { return QDate::currentDate().addDays(-jours).toString(QStringLiteral("dd/MM/yyyy")); }

class FixtureCi : public ::testing::Test {
protected:
    FixtureCi() { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    ~FixtureCi() override { ParametresRegionaux::definirLocale(QLocale::system()); }

    void employeur(const QString& num, const QString& tel = "0215512345", const QString& raison = "SARL BATIR",
                   const QString& adresse = "12 rue des Oliviers")
    {
        env.executer("insert into employeur (num_emp, rais_soc, adresse, tel) values (?, ?, ?, ?)",
                     {num, raison, adresse, tel});
    }
    // A header stopped on 1 February 2024 and resumed on 15 February 2024.
    void entete(const QString& reference, const QString& num, double montant = 0, int nombre = 0, int hts = 40)
    {
        env.executer("insert into Entete_CI (N_Identifiant, N_employeur, date_arret, date_reprise, effect_mis_arret, "
                     "montant_indemnise, ChargePat, ChargeCp, ChargeCi, HTS, NCompteBnq, LibAgBnq, Telephone) "
                     "values (?, ?, '2024-02-01', '2024-02-15', ?, ?, ?, ?, ?, ?, ?, 'BNA BIR MOURAD RAIS', "
                     "'0215512345')",
                     {reference, num, nombre, montant, montant * 0.26, montant * 0.1221, montant * 0.00375, hts, kCompte});
    }
    void ligne(const QString& reference, const QString& numero, double indemnite, int cptZ = 1)
    {
        env.executer("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z, Date_embauche, date_arret, Date_reprise, "
                     "Nb_Heure, Salaire_Horaire, Mt_Indemnise) values (?, ?, ?, '2020-01-01', '2024-02-01', "
                     "'2024-02-15', 8, 150, ?)",
                     {reference, numero, cptZ, indemnite});
    }
    void salarie(const QString& numero, const QString& nom, const QString& prenom, int cptZ = 1)
    {
        env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom) values (?, ?, ?, ?)",
                     {numero, cptZ, nom, prenom});
    }
    // The program started again on what was written.
    void demarrer()
    {
        ASSERT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString();
    }

    MDI_princ* p() { return env.principale(); }
    JeuEnregistrements* rs() { return p()->rsEnteteCi; }
    FrmEntCi* ouvrir()
    {
        p()->entree("wTraitCi")->trigger();
        return FrmEntCi::ouverte();
    }
    // Selects the header in the list as a click does.
    void selectionner(FrmEntCi* f, const QString& reference)
    {
        for (int i = 1; i <= rs()->nombre(); ++i) {
            rs()->allerA(i);
            if (rs()->texte("N_Identifiant") == reference) {
                f->grille()->cliquerLigne(i - 1);
                return;
            }
        }
        ADD_FAILURE() << "entête absente " << reference.toStdString();
    }
    QString courante() { return rs()->texte("N_Identifiant"); }

    EnvironnementTest env;
};
