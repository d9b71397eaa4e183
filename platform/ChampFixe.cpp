#include "platform/ChampFixe.h"

#include <array>

namespace {
// A text of one character. Those of the 256 first characters are made once
// and shared, so that the one-column fields of a large file hold no text of
// their own.
QString unCaractere(QChar c)
{
    static const std::array<QString, 256> premiers = [] {
        std::array<QString, 256> t;
        for (char16_t u = 0; u < 256; ++u)
            t[u] = QString(QChar(u));
        return t;
    }();
    return c.unicode() < premiers.size() ? premiers[c.unicode()] : QString(c);
}
} // namespace

QString lireChampFixe(QStringView ligne, int debut, int largeur)
{
    if (debut < 1 || debut > ligne.size())
        return QString();
    // Trimmed before it is copied: the field holds only its own characters.
    // The blanks that fill a column out are dropped first, at little cost.
    QStringView champ = ligne.mid(debut - 1, largeur);
    while (!champ.isEmpty() && champ.back() == u' ')
        champ.chop(1);
    champ = champ.trimmed();
    return champ.size() == 1 ? unCaractere(champ.front()) : champ.toString();
}
