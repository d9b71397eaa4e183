#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt texts: the text itself, with its carriage
// returns shown as \r.
inline void PrintTo(const QString& texte, std::ostream* os)
{
    *os << '"' << QString(texte).replace(QLatin1Char('\r'), QStringLiteral("\\r")).toStdString() << '"';
}

inline void PrintTo(const QStringList& textes, std::ostream* os)
{
    *os << "{";
    for (qsizetype i = 0; i < textes.size(); ++i) {
        *os << (i ? ",\n  " : "\n  ");
        PrintTo(textes[i], os);
    }
    *os << " }";
}
