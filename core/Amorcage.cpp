/*
 * Seeds the Banque, Commune and Wilaya tables from fixed-width text files. Each table is described
 * by a function-local static FichierReference built on first use. amorcerTable reads the data
 * lines through LecteurLignes and cuts each column out of the line by start and width. It adds one
 * row per line inside a single transaction, and any failure rolls back every row added so far.
 */
#include "core/Amorcage.h"

#include <QFileInfo>

#include "platform/ChampFixe.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LecteurLignes.h"
#include "platform/RaisonSysteme.h"

const FichierReference& referenceBanques()
{
    // Each column is given as name, start and width, here Code from position 1 for 3 characters
    // and Libelle from 14 for 50.
    static const FichierReference r{
        QStringLiteral("Banques.txt"), QStringLiteral("Banque"),
        {{QStringLiteral("Code"), 1, 3}, {QStringLiteral("Abreviat"), 4, 10}, {QStringLiteral("Libelle"), 14, 50}},
        QStringLiteral("Fichier Banques Inexistant! Veuillez réinstaller l'application DAS SVP!!")};
    return r;
}

const FichierReference& referenceCommunes()
{
    static const FichierReference r{
        QStringLiteral("Communes.txt"), QStringLiteral("Commune"),
        {{QStringLiteral("Code"), 1, 4}, {QStringLiteral("Libelle"), 5, 50}},
        QStringLiteral("Fichier Communes Inexistant! Veuillez réinstaller l'application DAS SVP!!")};
    return r;
}

const FichierReference& referenceWilayas()
{
    static const FichierReference r{
        QStringLiteral("Wilayas.txt"), QStringLiteral("Wilaya"),
        {{QStringLiteral("Code"), 1, 2}, {QStringLiteral("Libelle"), 3, 40}},
        QStringLiteral("Fichier Wilayas Inexistant! Veuillez réinstaller l'application DAS SVP!!")};
    return r;
}

ResultatAmorcage amorcerTable(Connexion& cn, JeuEnregistrements& rs, const FichierReference& ref,
                              const QString& chemin, QString* erreur)
{
    LecteurLignes lecteur;
    // A missing, unopenable or empty file is reported as absent before the table or the
    // transaction is touched.
    if (!QFileInfo(chemin).isFile() || !lecteur.ouvrir(chemin) || lecteur.finFichier())
        return ResultatAmorcage::FichierAbsent;

    rs.definirConnexion(&cn);
    if (!rs.ouvrirTable(ref.table)) {
        *erreur = enClause(rs.derniereErreur());
        return ResultatAmorcage::Echec;
    }
    if (!cn.commencerTransaction()) {
        *erreur = enClause(cn.derniereErreur());
        return ResultatAmorcage::Echec;
    }
    auto surLaLigne = [&] { return QStringLiteral("%1, ligne %2").arg(ref.fichier).arg(lecteur.numeroLigne()); };
    auto echec = [&](const QString& texte) {
        *erreur = texte;
        cn.annulerTransaction();
        // After the rollback, the set is re-opened so that it shows the table as restored.
        rs.ouvrirTable(ref.table);
        return ResultatAmorcage::Echec;
    };
    while (lireLigneDonnees(lecteur)) {
        rs.ajouter();
        bool ok = true;
        for (const ChampFixe& champ : ref.champs)
            ok = ok && rs.definir(champ.colonne, lireChampFixe(lecteur.ligne(), champ.debut, champ.largeur));
        ok = ok && rs.mettreAJour();
        if (!ok) {
            // The database's reason closes the parenthesis that names the
            // file and the line.
            const QString raison = rs.derniereErreur();
            rs.annulerModification();
            return echec(clauseSur(surLaLigne(), raison));
        }
    }
    // A read fault ends the loop like the end of the data, so it is told apart here and reported
    // with the line where reading stopped.
    if (lecteur.enFaute())
        return echec(clauseSur(surLaLigne(), lecteur.cause()));
    if (!cn.validerTransaction())
        return echec(clauseSur(ref.fichier, cn.derniereErreur()));
    return ResultatAmorcage::Fait;
}
