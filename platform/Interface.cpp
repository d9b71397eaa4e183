#include "platform/Interface.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QString>
#include <QTranslator>

namespace {
const QString FamilleConception = QStringLiteral("Tahoma");
constexpr double TaillePoints = 8.0;
// Where Debian's Wine fonts package puts its faces, outside fontconfig's
// folders.
const char* const FichiersWine[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

// Qt lets a focused push button take Enter only within a dialog; in a window
// shown inside the main window the key is lost and only Space presses it.
// The filter presses the button there, and stays out of every dialog, so
// that a dialog's default button keeps its role.
class ToucheEntree : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        auto* bouton = qobject_cast<QPushButton*>(objet);
        if (!bouton || dansUnDialogue(bouton))
            return false;
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        const Qt::KeyboardModifiers modificateurs = touche->modifiers() & ~Qt::KeypadModifier;
        if ((touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter) || modificateurs != Qt::NoModifier)
            return false;
        bouton->click();
        return true;
    }

private:
    static bool dansUnDialogue(const QWidget* w)
    {
        for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (qobject_cast<const QDialog*>(w))
                return true;
        return false;
    }
};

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

void installerToucheEntree()
{
    QCoreApplication::instance()->installEventFilter(new ToucheEntree(QCoreApplication::instance()));
}

void preparerInterface()
{
    installerPolice();
    installerTraductionsQt();
    installerToucheEntree();
}
