#include "platform/TraductionComplementaire.h"

#include <QHash>
#include <QSet>

namespace {
// The contexts of Qt's file and print dialogs. A text is answered by its
// source whatever the context among them: the same text may be asked from
// the dialog or from one of its parts.
const QSet<QByteArray>& contextes()
{
    static const QSet<QByteArray> c{
        "QAbstractFileIconProvider", "QFileDialog",          "QFileSystemModel",       "QPrintDialog",
        "QPrintPropertiesDialog",    "QPrintPropertiesWidget", "QPrintSettingsOutput", "QUnixPrintWidget",
        "QPrintWidget",              "QPageSetupWidget",     "QPrintPreviewDialog",    "QCupsJobWidget",
    };
    return c;
}

const QHash<QByteArray, QString>& textes()
{
    static const QHash<QByteArray, QString> t{
        // The type column of the file dialogs' detailed view.
        {"Folder", QStringLiteral("Dossier")},
        {"Drive", QStringLiteral("Disque")},
        // A link whose target is gone.
        {"Shortcut", QStringLiteral("Raccourci")},
        {"Unknown", QStringLiteral("Inconnu")},
        // The print dialog's options.
        {"Double Sided Printing", QStringLiteral("Impression recto verso")},
        {"Off", QStringLiteral("Désactivée")},
        {"Long side binding", QStringLiteral("Reliure côté long")},
        {"Short side binding", QStringLiteral("Reliure côté court")},
        {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
         "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         QStringLiteral("Indiquez des pages ou des plages séparées par des virgules. Une plage s'écrit de deux "
                        "numéros séparés par un tiret. Exemple : 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9.")},
        {"Invalid Pages Definition", QStringLiteral("Pages mal définies")},
        {"%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges "
         "and make sure ranges do not intersect with each other.",
         QStringLiteral("%1 n'est pas écrit correctement. Séparez les plages et les pages par ',', écrivez une "
                        "plage avec '-' et veillez à ce que les plages ne se chevauchent pas.")},
        // The printer's properties.
        {"Printer Properties", QStringLiteral("Propriétés de l'imprimante")},
        {"Advanced", QStringLiteral("Avancé")},
        {"There are conflicts in some options. Please fix them.",
         QStringLiteral("Certaines options sont en conflit. Veuillez les corriger.")},
        {"Advanced Option Conflicts", QStringLiteral("Conflits entre options avancées")},
        {"There are conflicts in some advanced options. Do you want to fix them?",
         QStringLiteral("Certaines options avancées sont en conflit. Voulez-vous les corriger ?")},
        {"Page Setup Conflicts", QStringLiteral("Conflits de mise en page")},
        {"There are conflicts in page setup options. Do you want to fix them?",
         QStringLiteral("Certaines options de mise en page sont en conflit. Voulez-vous les corriger ?")},
        {"Duplex Settings Conflicts", QStringLiteral("Conflits d'impression recto verso")},
        {"There are conflicts in duplex settings. Do you want to fix them?",
         QStringLiteral("Les réglages de l'impression recto verso sont en conflit. Voulez-vous les corriger ?")},
    };
    return t;
}
} // namespace

// The file dialogs ask the type of a file from a thread of their own: the
// tables are only read.
QString TraductionComplementaire::translate(const char* contexte, const char* source, const char*, int) const
{
    if (!contexte || !source || !contextes().contains(QByteArray(contexte)))
        return QString();
    return textes().value(QByteArray(source));
}
