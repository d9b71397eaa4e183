#include "employees/ImportNationalites.h"

#include <QFileInfo>

#include "platform/ChampFixe.h"
#include "platform/Connexion.h"
#include "platform/LecteurLignes.h"
#include "platform/RaisonSysteme.h"
#include "platform/RequetePreparee.h"

const QString FichierNationalites = QStringLiteral("Country.txt");

NationaliteImportee lireNationalite(const QString& ligne, qsizetype numero)
{
    return {numero, lireChampFixe(ligne, 1, 3), lireChampFixe(ligne, 4, 43).left(40).trimmed()};
}

ResultatImportNationalites importerNationalites(Connexion& cn, const QString& chemin)
{
    ResultatImportNationalites r;
    // The file is looked at before the table, so that a missing file is
    // reported even when the table is already filled.
    LecteurLignes lecteur;
    if (!QFileInfo(chemin).isFile() || !lecteur.ouvrir(chemin) || lecteur.finFichier()) {
        r.etat = ResultatImportNationalites::FichierAbsent;
        return r;
    }
    bool lu = false;
    const QVariant nombre = cn.valeur(QStringLiteral("SELECT count(*) FROM Nationalite"), {}, &lu);
    if (!lu) {
        r.etat = ResultatImportNationalites::FichierAbsent;
        return r;
    }
    if (nombre.toLongLong() > 0) {
        r.etat = ResultatImportNationalites::TableRemplie;
        return r;
    }

    auto echec = [&](qsizetype ligne, const QString& cause) {
        cn.annulerTransaction();
        r.etat = ResultatImportNationalites::Echec;
        r.ajoutees = 0;
        r.ligne = ligne;
        r.cause = cause;
        return r;
    };
    if (!cn.commencerTransaction())
        return echec(0, enClause(cn.derniereErreur()));
    RequetePreparee ajout(cn, QStringLiteral("INSERT INTO Nationalite (ID, Libelle) VALUES (?, ?)"));
    // Blank lines would become rows with an empty code, listed first by the
    // employee windows and shifting every nationality after them.
    while (lireLigneDonnees(lecteur)) {
        const NationaliteImportee n = lireNationalite(lecteur.ligne(), lecteur.numeroLigne());
        if (!ajout.executer({n.id, texteStocke(n.libelle)}))
            return echec(n.ligne, enClause(ajout.erreur()));
        ++r.ajoutees;
    }
    if (lecteur.enFaute())
        return echec(lecteur.numeroLigne(), lecteur.cause());
    if (!cn.validerTransaction())
        return echec(0, enClause(cn.derniereErreur()));
    r.etat = ResultatImportNationalites::Fait;
    return r;
}
