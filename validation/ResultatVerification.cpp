#include "validation/ResultatVerification.h"

void ListesConstats::ajouter(const QString& message, const QString& ligne, const QString& numeroSS,
                             const QString& nomPrenom, const QString& texteCourt)
{
    messages.append(message);
    lignes.append(ligne);
    numerosSS.append(numeroSS);
    nomsPrenoms.append(nomPrenom);
    textesCourts.append(texteCourt);
}

void ListesConstats::vider()
{
    messages.clear();
    lignes.clear();
    numerosSS.clear();
    nomsPrenoms.clear();
    textesCourts.clear();
}
