#pragma once

// The DAS export and printouts on a loaded program: employees with every
// column of the register, lines with every column, the export folder of the
// temporary root folder.

#include <QDate>
#include <QDir>
#include <QFile>
#include <map>

#include "FixtureDas.h"
#include "LignesDasEnMemoire.h"
#include "das/FichierDas.h"

class FixtureExportDas : public FixtureDas {
protected:
    using Changements = das_memoire::Changements;

    // An employee of the register: the columns of the valid national of
    // das_memoire::ligne, with those changes (a Null QVariant stores Null).
    void salarieComplet(const Changements& changements = {})
    {
        const LigneDas modele = das_memoire::ligne(changements);
        QStringList colonnes = {"num_salarie", "cpt_z"};
        colonnes << colonnesSalarieDas();
        QVariantList valeurs;
        for (const QString& c : colonnes)
            valeurs << modele.valeur(c);
        env.executer(QStringLiteral("insert into salarie (%1) values (%2)")
                         .arg(colonnes.join(", "), QStringList(colonnes.size(), "?").join(", ")),
                     valeurs);
    }
    // A line of the employee of das_memoire::ligne (with those changes) in
    // the header 12345678, 2019, type.
    void ligneComplete(const Changements& changements = {}, int type = 1)
    {
        const LigneDas modele = das_memoire::ligne(changements);
        QVariantList valeurs;
        for (const QString& c : colonnesLigneDas())
            valeurs << modele.valeur(c);
        valeurs << QStringLiteral("12345678") << 2019 << type;
        env.executer(QStringLiteral("insert into ligne_das (%1, num_emp, annee, type_das) values (%2)")
                         .arg(colonnesLigneDas().join(", "), QStringList(colonnesLigneDas().size() + 3, "?").join(", ")),
                     valeurs);
    }

    QString cheminExport(const QString& nom = QStringLiteral("12345678_DAS_2019.txt"))
    {
        return env.chemin(QStringLiteral("expor/") + nom);
    }
    // Exports the selected header into the export folder.
    void exporter(frmentdas* f)
    {
        f->chkChemin->setChecked(true);
        f->cmdexpor->click();
    }
};
