#pragma once

// The DAC windows on a loaded program: employers, periods, headers, lines and
// employees written into the database, then the program started again as a
// clerk would find it. The DAC entry's submenu is greyed in the menu
// definition: the windows are opened through the entry's opener, as the
// menu would run it.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/AideFenetresReference.h"
#include "dac/ChampsLigneDac.h"
#include "dac/frmDecNom.h"
#include "dac/frm_mod_Dec_Nom.h"
#include "dac/frmlndac.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"
#include "support/Environnement.h"

using namespace reference;

class FixtureDac : public ::testing::Test {
protected:
    FixtureDac() { ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France)); }
    ~FixtureDac() override { ParametresRegionaux::definirLocale(QLocale::system()); }

    void employeur(const QString& num, const QString& raison = "SARL BATIR", const QString& adresse = "12 rue des Oliviers")
    {
        env.executer("insert into employeur (num_emp, rais_soc, adresse) values (?, ?, ?)", {num, raison, adresse});
    }
    void periode(const QString& code) { env.executer("insert into Periode (Code, Etat) values (?, 'N')", {code}); }
    void entete(const QString& num, const QString& periode, int type, double assiette = 0, int effectif = 0)
    {
        env.executer("insert into Entete_Dac (NumEmployeur, Periode, Type_dac, Assiette, Effectif_Total, effectif_reel) "
                     "values (?, ?, ?, ?, ?, 0)",
                     {num, periode, type, assiette, effectif});
    }
    void ligne(const QString& numero, const QString& num, const QString& periode, int type, double assiette,
               const QString& es = "E", int cptZ = 1)
    {
        env.executer("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, NbJt, "
                     "type_Nbjt, date_es, type_es) values (?, ?, ?, ?, ?, ?, 22, 'J', '2020-01-02', ?)",
                     {numero, cptZ, periode, type, num, assiette, es});
    }
    void salarie(const QString& numero, const QString& nom, const QString& prenom, const QString& ccp = {},
                 const QString& banque = {})
    {
        env.executer("insert into salarie (num_salarie, cpt_z, nom, prenom, num_cpt_ccp, num_cpt_banc) "
                     "values (?, 1, ?, ?, ?, ?)",
                     {numero, nom, prenom, ccp, banque});
    }
    // The program started again on what was written.
    void demarrer() { ASSERT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString(); }

    MDI_princ* p() { return env.principale(); }
    JeuEnregistrements* rs() { return p()->rsEnteteDac; }
    frmDecNom* ouvrir()
    {
        ouvertureDe("wTraitDecNom")(p());
        return frmDecNom::ouverte();
    }
    // The key of the header the list stands on, "NumEmployeur|Periode|Type_dac".
    QString courante()
    {
        return rs()->texte("NumEmployeur") + '|' + rs()->texte("Periode") + '|' + rs()->texte("Type_dac");
    }
    // Selects the header with that key in the list, as a click does.
    void selectionner(frmDecNom* f, const QString& cle)
    {
        for (int i = 1; i <= rs()->nombre(); ++i) {
            rs()->allerA(i);
            if (courante() == cle) {
                f->grille()->cliquerLigne(i - 1);
                return;
            }
        }
        ADD_FAILURE() << "entête absente " << cle.toStdString();
    }
    // The lines of the header with that key ("NumEmployeur|Periode|Type_dac")
    // opened without waiting, as a double click in the header list does.
    frmlndac* lignesSansAttente(frmDecNom* f, const QString& cle)
    {
        selectionner(f, cle);
        f->grille()->doubleCliquerLigne(rs()->position() - 1);
        frmlndac* l = f->lignesDac();
        EXPECT_NE(l, nullptr);
        EXPECT_TRUE(l && l->isVisible());
        return l;
    }
    // The computed totals of a header, "assiette_calc|effectif_reel|Effectif_calc".
    QString totauxEnBase(const QString& periode, int type)
    {
        return rangees(env, "select assiette_calc, effectif_reel, Effectif_calc from Entete_Dac "
                            "where Periode = ? and Type_dac = ?",
                       {periode, type})
            .value(0);
    }

    // Types a line into the entry fields of a DAC line dialog: movement and
    // unit by their index in their lists (-1: none).
    static void saisir(ChampsLigneDac& c, int mouvement, const QString& date, const QString& assiette, int unite,
                       const QString& duree)
    {
        c.CmbES->setCurrentIndex(mouvement);
        c.MskDateES->definirTexte(date);
        c.TxtAssiette->setText(assiette);
        c.CmbDT->setCurrentIndex(unite);
        c.TxtNbJT->setText(duree);
    }
    // The entry fields as they show: "movement|date|wage base|unit|duration".
    static QString champs(const ChampsLigneDac& c)
    {
        return QStringList{c.CmbES->currentText(), c.MskDateES->texte(), c.TxtAssiette->text(), c.CmbDT->currentText(),
                           c.TxtNbJT->text()}
            .join('|');
    }

    EnvironnementTest env;
};
