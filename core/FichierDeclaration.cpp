#include "core/FichierDeclaration.h"

#include "core/Zeros.h"
#include "platform/FichierTexte.h"
#include "platform/LectureTexte.h"

namespace {

bool estAbsent(const LigneDeclaration& l, const ChampFichier& c)
{
    if (l.estNul(c.colonne))
        return true;
    const QString texte = l.texte(c.colonne);
    if (!c.aussiAbsent.isEmpty() && texte == c.aussiAbsent)
        return true;
    switch (c.absence) {
    case Absence::Nul: return false;
    case Absence::NulOuVide: return texte.isEmpty();
    case Absence::NulVideOuBlancs: return rogner(texte).isEmpty();
    }
    return false;
}

// A present value in its field's form.
QString mettreEnForme(const LigneDeclaration& l, const ChampFichier& c)
{
    switch (c.forme) {
    case FormeChamp::Stocke: return l.texte(c.colonne);
    case FormeChamp::Rogne: return rogner(l.texte(c.colonne));
    case FormeChamp::Nombre: return l.nombre(c.colonne);
    // A date or an amount that does not read as one is written as it stands,
    // trimmed, for the fund's check to judge.
    case FormeChamp::Montant: return l.montant(c.colonne);
    case FormeChamp::Date: return l.date(c.colonne);
    case FormeChamp::NinSouligne: {
        const QString nin = l.texte(c.colonne);
        return nin.contains(QLatin1Char('_')) ? NinVide : nin;
    }
    }
    return QString();
}

QString refusChamp(const ChampFichier& c, const QString& qui, const QString& raison, const QString& genre)
{
    return QStringLiteral("Le champ « %1 » %2 %3 : le fichier %4 ne peut être exporté, veuillez le corriger SVP")
        .arg(c.libelle, qui, raison, genre);
}

} // namespace

QString designationSalarie(const QString& numero, const QString& nom, const QString& prenom)
{
    return QStringLiteral("Numéro SS : ") + numero + QStringLiteral("  de l'employé  ") + nom + QStringLiteral("    ")
        + prenom;
}

QString messageSalarieAbsent(const QString& numero, const QString& compteur, const QString& genre)
{
    return QStringLiteral("La ligne du salarié Numéro SS : %1 (compteur %2) n'a pas de salarié correspondant dans le "
                          "fichier des salariés : créez ce salarié ou supprimez sa ligne %3 SVP")
        .arg(numero, compteur, genre);
}

LigneFichier ligneFichier(const LigneDeclaration& l, const QList<ChampFichier>& champs, const QString& qui,
                          const QString& genre)
{
    LigneFichier r;
    QStringList valeurs;
    for (const ChampFichier& c : champs) {
        QString valeur;
        if (!estAbsent(l, c)) {
            valeur = mettreEnForme(l, c);
        } else if (c.siAbsent == SiAbsent::Defaut) {
            valeur = c.defaut;
        } else if (c.siAbsent == SiAbsent::Refus) {
            r.refus = refusChamp(c, qui, QStringLiteral("n'est pas renseigné"), genre);
            return r;
        }
        if (coupeLesChamps(valeur)) {
            r.refus = refusChamp(c, qui, QStringLiteral("contient un « ; » ou un retour à la ligne"), genre);
            return r;
        }
        valeurs << valeur;
    }
    r.texte = ligneDeChamps(valeurs);
    r.prete = true;
    return r;
}

bool ecrireLignesSalaries(const QList<LigneDeclaration>& lignes, const QList<ChampFichier>& champs,
                          const QString& colonneNumero, const QString& genre, const QString& fichier,
                          QStringList* sortie, QString* refus)
{
    for (const LigneDeclaration& l : lignes) {
        const QString numero = l.texte(colonneNumero);
        if (!l.salariePresent) {
            *refus = messageSalarieAbsent(numero, l.texte(QStringLiteral("cpt_z")), genre);
            return false;
        }
        const QString qui = QStringLiteral("du salarié ")
            + designationSalarie(numero, l.texte(QStringLiteral("nom")), l.texte(QStringLiteral("prenom")));
        const LigneFichier ligne = ligneFichier(l, champs, qui, fichier);
        if (!ligne.prete) {
            *refus = ligne.refus;
            return false;
        }
        *sortie << ligne.texte;
    }
    return true;
}

QString messageEnteteIncomplete(const QString& genre, const QString& fichier)
{
    return QStringLiteral("L'entête de cette %1 est incomplète : le fichier %2 ne peut être exporté, veuillez la "
                          "corriger SVP")
        .arg(genre, fichier);
}
