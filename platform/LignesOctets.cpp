#include "platform/LignesOctets.h"

#include <cstring>

#include "platform/FichierTexte.h"

LignesOctets::LignesOctets(const QByteArray& octets) : octets_(octets)
{
    // CR and LF are the same bytes in Windows-1252 as in the text it decodes
    // to, and no other byte decodes to either: the lines are cut on the bytes,
    // from one LF to the next, each stretch cut again at its CRs.
    const char* const d = octets_.constData();
    const qsizetype n = octets_.size();
    auto chercher = [d](char c, qsizetype de, qsizetype a) {
        const void* p = std::memchr(d + de, c, size_t(a - de));
        return p ? static_cast<const char*>(p) - d : a;
    };
    qsizetype debut = 0;
    while (debut < n) {
        const qsizetype lf = chercher('\n', debut, n);
        qsizetype cr = chercher('\r', debut, lf);
        while (cr < lf) {
            bornes_.append({debut, cr - debut});
            debut = cr + 1;
            if (debut == lf && lf < n) {
                // CR LF: one line end.
                ++debut;
                break;
            }
            cr = chercher('\r', debut, lf);
        }
        if (debut > lf)
            continue;
        // The line that the LF ends, or the last line when no LF follows it.
        if (lf < n || debut < n)
            bornes_.append({debut, lf - debut});
        debut = lf + 1;
    }
}

QStringView LignesOctets::ligne(qsizetype i)
{
    if (i < 0 || i >= bornes_.size())
        return QStringView();
    const Borne& b = bornes_[i];
    decoderWindows1252(QByteArrayView(octets_.constData() + b.debut, b.longueur), ligne_);
    return ligne_;
}

QString LignesOctets::texte(qsizetype i) const
{
    if (i < 0 || i >= bornes_.size())
        return QString();
    const Borne& b = bornes_[i];
    return decoderWindows1252(QByteArray::fromRawData(octets_.constData() + b.debut, b.longueur));
}

qsizetype LignesOctets::nombreSansBlanchesFinales(qsizetype gardees)
{
    qsizetype n = bornes_.size();
    while (n > gardees && ligne(n - 1).trimmed().isEmpty())
        --n;
    return n;
}
