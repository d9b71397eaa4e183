#include "core/FichierDeclaration.h"

#include <algorithm>

#include "core/Zeros.h"
#include "platform/FichierTexte.h"
#include "platform/LectureTexte.h"

const QList<qsizetype>& PlacesChamps::de(const ValeursLigne& v)
{
    if (!trouvees_ || v.colonnes() != colonnes_) {
        places_.clear();
        for (const ChampFichier& c : champs_)
            places_.append(v.place(c.colonne));
        colonnes_ = v.colonnes();
        trouvees_ = true;
    }
    return places_;
}

namespace {

// A present value's text and its trimmed text, each made once whatever
// the absence rule and the form ask of them.
class TexteChamp {
public:
    explicit TexteChamp(const QVariant& v) : v_(v) {}
    const QString& texte()
    {
        if (!texteLu_) {
            texte_ = LigneDeclaration::texteDe(v_);
            texteLu_ = true;
        }
        return texte_;
    }
    const QString& rogne()
    {
        if (!rogneLu_) {
            rogne_ = rogner(texte());
            rogneLu_ = true;
        }
        return rogne_;
    }

private:
    const QVariant& v_;
    QString texte_, rogne_;
    bool texteLu_ = false, rogneLu_ = false;
};

bool estAbsent(const QVariant& v, TexteChamp& t, const ChampFichier& c)
{
    if (v.isNull())
        return true;
    if (!c.aussiAbsent.isEmpty() && t.texte() == c.aussiAbsent)
        return true;
    switch (c.absence) {
    case Absence::Nul: return false;
    case Absence::NulOuVide: return t.texte().isEmpty();
    case Absence::NulVideOuBlancs: return t.rogne().isEmpty();
    }
    return false;
}

// A present value in its field's form.
QString mettreEnForme(const QVariant& v, TexteChamp& t, const ChampFichier& c)
{
    switch (c.forme) {
    case FormeChamp::Stocke: return t.texte();
    case FormeChamp::Rogne: return t.rogne();
    case FormeChamp::Nombre: return LigneDeclaration::nombreDe(v);
    // A date or an amount that does not read as one is written as it stands,
    // trimmed, for the fund's check to judge.
    case FormeChamp::Montant: return LigneDeclaration::montantDe(v);
    case FormeChamp::Date: return LigneDeclaration::dateDe(v);
    case FormeChamp::NinSouligne: return t.texte().contains(QLatin1Char('_')) ? NinVide : t.texte();
    }
    return QString();
}

QString refusChamp(const ChampFichier& c, const QString& qui, const QString& raison, const QString& genre)
{
    return QStringLiteral("Le champ « %1 » %2 %3 : le fichier %4 ne peut être exporté, veuillez le corriger SVP")
        .arg(c.libelle, qui, raison, genre);
}

// The declaration files are in Windows-1252, and the program's readers take
// back only its text: a character that the code page cannot hold would reach
// the fund as "?", and a control character or a code point that the code
// page leaves undefined would give a file that the readers refuse, so such a
// value refuses the export. The refusal shows the character and its code,
// the code telling apart a character that shows nothing (a direction mark
// pasted with a name, for one); a control character or an undefined code
// point, which show nothing either, are given by their code alone.
QString caractereRefuse(const QString& valeur, const HorsTexte& hors)
{
    const qsizetype place = hors.place;
    const qsizetype longueur =
        valeur[place].isHighSurrogate() && place + 1 < valeur.size() && valeur[place + 1].isLowSurrogate() ? 2 : 1;
    const char32_t code = longueur == 2 ? QChar::surrogateToUcs4(valeur[place], valeur[place + 1])
                                        : char32_t(valeur[place].unicode());
    const QString codeTexte = QStringLiteral("U+") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    switch (hors.raison) {
    case HorsTexte::Controle:
        return QStringLiteral("contient un caractère de contrôle (%1), que le fichier ne peut pas contenir").arg(codeTexte);
    case HorsTexte::Indefini:
        return QStringLiteral("contient le caractère %1, que Windows-1252 ne définit pas").arg(codeTexte);
    case HorsTexte::Aucune:
    case HorsTexte::HorsCodePage: break;
    }
    return QStringLiteral("contient le caractère « %1 » (%2), que le fichier ne peut pas contenir")
        .arg(valeur.mid(place, longueur), codeTexte);
}

// ligneFichier, the fields found through places and whose line it is told
// only when a field refuses it.
template <class Qui>
LigneFichier ecrireLigne(const LigneDeclaration& l, const QList<ChampFichier>& champs, PlacesChamps& places,
                         Qui qui, const QString& genre, qsizetype capacite)
{
    static const QVariant nul;
    LigneFichier r;
    const QList<qsizetype>& p = places.de(l.valeurs);
    r.texte.reserve(capacite);
    for (qsizetype i = 0; i < champs.size(); ++i) {
        const ChampFichier& c = champs[i];
        const QVariant& v = p[i] < 0 ? nul : l.valeurs.enPlace(p[i]);
        TexteChamp texte(v);
        QString valeur;
        if (!estAbsent(v, texte, c)) {
            valeur = mettreEnForme(v, texte, c);
        } else if (c.siAbsent == SiAbsent::Defaut) {
            valeur = c.defaut;
        } else if (c.siAbsent == SiAbsent::Refus) {
            r.texte.clear();
            r.refus = refusChamp(c, qui(), QStringLiteral("n'est pas renseigné"), genre);
            return r;
        }
        if (coupeLesChamps(valeur)) {
            r.texte.clear();
            r.refus = refusChamp(c, qui(), QStringLiteral("contient un « ; » ou un retour à la ligne"), genre);
            return r;
        }
        if (const HorsTexte hors = horsWindows1252(valeur); hors.raison != HorsTexte::Aucune) {
            r.texte.clear();
            r.refus = refusChamp(c, qui(), caractereRefuse(valeur, hors), genre);
            return r;
        }
        ajouterChamp(r.texte, valeur);
    }
    r.prete = true;
    return r;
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
    PlacesChamps places(champs);
    return ecrireLigne(l, champs, places, [&qui] { return qui; }, genre, 0);
}

EcritureLignesSalaries::EcritureLignesSalaries(const QList<ChampFichier>& champs, const QString& colonneNumero,
                                               const QString& genre, const QString& fichier, QStringList* sortie)
    : champs_(champs), places_(champs), colonneNumero_(colonneNumero), genre_(genre), fichier_(fichier), sortie_(sortie)
{
}

bool EcritureLignesSalaries::ajouter(const LigneDeclaration& l)
{
    if (refusee_)
        return false;
    if (!l.salariePresent) {
        refus_ = messageSalarieAbsent(l.texte(colonneNumero_), l.texte(QStringLiteral("cpt_z")), genre_);
        refusee_ = true;
        return false;
    }
    auto qui = [&l, this] {
        return QStringLiteral("du salarié ")
            + designationSalarie(l.texte(colonneNumero_), l.texte(QStringLiteral("nom")),
                                 l.texte(QStringLiteral("prenom")));
    };
    LigneFichier ligne = ecrireLigne(l, champs_, places_, qui, fichier_, capacite_);
    if (!ligne.prete) {
        refus_ = ligne.refus;
        refusee_ = true;
        return false;
    }
    // Each line is made in room for the longest line so far and a little
    // more, which spares it most of its growth.
    capacite_ = std::max(capacite_, ligne.texte.size() + 16);
    sortie_->append(std::move(ligne.texte));
    return true;
}

bool EcritureLignesSalaries::ajouterToutes(const QList<LigneDeclaration>& lignes)
{
    sortie_->reserve(sortie_->size() + lignes.size());
    for (const LigneDeclaration& l : lignes)
        if (!ajouter(l))
            return false;
    return true;
}

ContenuFichier contenuFichier(QStringList lignes, EcritureLignesSalaries (*ecriture)(QStringList*),
                              const QList<LigneDeclaration>& lignesDeclaration)
{
    ContenuFichier c;
    EcritureLignesSalaries e = ecriture(&lignes);
    if (!e.ajouterToutes(lignesDeclaration)) {
        c.refus = e.refus();
        return c;
    }
    c.lignes = std::move(lignes);
    c.pret = true;
    return c;
}

QString messageEnteteIncomplete(const QString& genre, const QString& fichier)
{
    return QStringLiteral("L'entête de cette %1 est incomplète : le fichier %2 ne peut être exporté, veuillez la "
                          "corriger SVP")
        .arg(genre, fichier);
}
