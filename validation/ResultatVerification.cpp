#include "validation/ResultatVerification.h"

namespace {
// A text that owns its characters: a field may view the characters of its
// line (see decouperChampsSurLigne), which the lists outlive.
QString proprietaire(const QString& texte)
{
    return texte.isNull() || texte.isDetached() ? texte : QString(texte.constData(), texte.size());
}
} // namespace

void ListesConstats::ajouter(const QString& message, const QString& ligne, const QString& numeroSS,
                             const QString& nomPrenom, const QString& texteCourt)
{
    messages.append(proprietaire(message));
    lignes.append(proprietaire(ligne));
    numerosSS.append(proprietaire(numeroSS));
    nomsPrenoms.append(proprietaire(nomPrenom));
    textesCourts.append(proprietaire(texteCourt));
}

void ListesConstats::ajouterMessage(const QString& message) { messages.append(proprietaire(message)); }

void ListesConstats::vider()
{
    messages.clear();
    lignes.clear();
    numerosSS.clear();
    nomsPrenoms.clear();
    textesCourts.clear();
}
