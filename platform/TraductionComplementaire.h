#pragma once

#include <QTranslator>

// The program's own French for the words of Qt's file and print dialogs that
// Qt's French translation (qtbase_fr) lacks: the type of a folder, a drive or
// a link whose target is gone in the file dialogs ("Dossier", "Disque",
// "Raccourci"), the two-sided printing choices, the printer's properties and
// the messages of their conflicts in the print dialog. It answers these texts
// in the contexts of those dialogs only, and nothing else, so that Qt's
// translation answers every other text; installed after Qt's translation
// (installerTraductionsQt), it is asked first.
class TraductionComplementaire : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexte, const char* source, const char* desambiguisation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
