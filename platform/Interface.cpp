#include "platform/Interface.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace {
const QString FamilleConception = QStringLiteral("Tahoma");
constexpr double TaillePoints = 8.0;
// Where Debian's Wine fonts package puts its faces, outside fontconfig's
// folders.
const char* const FichiersWine[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

bool familleDisponible()
{
    return QFontDatabase::families().contains(FamilleConception, Qt::CaseInsensitive);
}
} // namespace

QString installerPolice()
{
    if (!familleDisponible())
        for (const char* fichier : FichiersWine)
            QFontDatabase::addApplicationFont(QString::fromLatin1(fichier));
    if (familleDisponible()) {
        QFont police(FamilleConception);
        police.setPointSizeF(TaillePoints);
        QApplication::setFont(police);
    }
    return QApplication::font().family();
}

bool installerTraductionsQt()
{
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

void preparerInterface()
{
    installerPolice();
    installerTraductionsQt();
}
