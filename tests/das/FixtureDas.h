#pragma once

// The DAS windows on a loaded program: employers, campaigns, headers, lines
// and employees written into the database, then the program started again
// as a clerk would find it.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/AideFenetresReference.h"
#include "das/frm_mod_ent.h"
#include "das/frmentdas.h"
#include "das/frmlndas.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"
#include "support/Environnement.h"

using namespace reference;

class FixtureDas : public ::testing::Test {
protected:
    FixtureDas() { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    ~FixtureDas() override { ParametresRegionaux::definirLocale(QLocale::system()); }

    void employeur(const QString& num, const QString& raison = "SARL BATIR", const QString& adresse = "12 rue des Oliviers")
    {
        env.executer("insert into employeur (num_emp, rais_soc, adresse) values (?, ?, ?)", {num, raison, adresse});
    }
    void campagne(int annee) { env.executer("insert into annee (annee, compagne) values (?, 'c')", {annee}); }
    void entete(const QString& num, int annee, int type, double somme = 0, int total = 0)
    {
        env.executer("insert into entete_das (num_emp, annee, Type, sum_annuel, total_salarie) values (?, ?, ?, ?, ?)",
                     {num, annee, type, somme, total});
    }
    void ligne(const QString& numero, const QString& num, int annee, int type, double salaire, int cptZ = 1)
    {
        env.executer("insert into ligne_das (num_salarie, cpt_z, num_emp, annee, type_das, sal_annuel, nbj_travail, "
                     "type_dure, type_date_es) values (?, ?, ?, ?, ?, ?, 12, 'M', 'E')",
                     {numero, cptZ, num, annee, type, salaire});
    }
    void salarie(const QString& numero, const QString& nom, const QString& prenom, const QString& ccp = {},
                 const QString& banque = {}, int cptZ = 1)
    {
        env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom, num_cpt_ccp, num_cpt_banc) "
                     "values (?, ?, ?, ?, ?, ?)",
                     {numero, cptZ, nom, prenom, ccp, banque});
    }
    // The program started again on what was written.
    void demarrer() { ASSERT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString(); }

    MDI_princ* p() { return env.principale(); }
    JeuEnregistrements* rs() { return p()->rsEnteteDas; }
    frmentdas* ouvrir()
    {
        p()->entree("wdas")->trigger();
        return frmentdas::ouverte();
    }
    // Selects the header in the list as a click does.
    void selectionner(frmentdas* f, const QString& num, int annee, int type)
    {
        for (int i = 1; i <= rs()->nombre(); ++i) {
            rs()->allerA(i);
            if (rs()->texte("num_emp") == num && rs()->entier("annee") == annee && rs()->entier("Type") == type) {
                f->grille()->cliquerLigne(i - 1);
                return;
            }
        }
        ADD_FAILURE() << "entête absente " << num.toStdString() << ' ' << annee << ' ' << type;
    }
    void choisir(frmentdas* f, const QString& annee, const QString& num)
    {
        f->cmbannee->setCurrentIndex(f->cmbannee->findText(annee));
        f->cmbemp->setCurrentIndex(f->cmbemp->findText(num));
    }
    // The key of the header the list stands on, "num|annee|Type".
    QString courante()
    {
        return rs()->texte("num_emp") + '|' + rs()->texte("annee") + '|' + rs()->texte("Type");
    }

    // The lines of a header opened without waiting, as a double click in the
    // header list does.
    frmlndas* lignesSansAttente(frmentdas* f, const QString& num, int annee, int type)
    {
        selectionner(f, num, annee, type);
        f->grille()->doubleCliquerLigne(rs()->position() - 1);
        frmlndas* l = f->lignesDas();
        EXPECT_NE(l, nullptr);
        EXPECT_TRUE(l && l->isVisible());
        return l;
    }

    // The boxes of a line dialog's accepted save: the question on the monthly
    // average wage (Yes/No, no icon), then the confirmation (information).
    void questionPuisConfirmation(const QString& question, const QString& confirmation)
    {
        ASSERT_EQ(env.boites.textes(), QStringList({question, confirmation}));
        EXPECT_EQ(env.boites.boites()[0].style, BoutonsOuiNon);
        EXPECT_EQ(env.boites.boites()[1].style, BoutonOK | IconeInformation);
    }

    EnvironnementTest env;
};
