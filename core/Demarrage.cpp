// Start-up of the program and the window services of Main1.
#include <QApplication>
#include <QMdiSubWindow>
#include <QStringList>
#include <algorithm>
#include <csignal>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "platform/Chemins.h"
#include "platform/Dimensions.h"
#include "platform/Interface.h"
#include "platform/ParametresRegionaux.h"

MDI_princ* FenetreMdi = nullptr;
QString SepDecimalLocal;
QString SepDecimalAutre;
QString DebutPeriode;
QString FinPeriode;
QString DateReferenceJuin;

QString legendeAvecVersion(const QString& legende, const QString& version)
{
    QStringList nombres;
    for (const QString& n : version.split(QLatin1Char('.')))
        nombres << QString::number(n.trimmed().toInt());
    return legende + QLatin1Char(' ') + nombres.join(QLatin1Char('.'));
}

void DetecterSeparateur()
{
    SepDecimalLocal = QStringLiteral(".");
    SepDecimalAutre = QStringLiteral(",");
    if (!ParametresRegionaux::convertirMonnaie(QStringLiteral("25.23"))) {
        SepDecimalLocal = QStringLiteral(",");
        SepDecimalAutre = QStringLiteral(".");
    }
}

void CentrerForm(QWidget* frm)
{
    if (!frm)
        return;
    // Centred at the size it shows, which is never less than its controls need.
    agrandirAuContenu(frm);
    QWidget* cadre = frm;
    bool enfant = false;
    if (auto* sw = qobject_cast<QMdiSubWindow*>(frm->parentWidget())) {
        cadre = sw;
        enfant = true;
    }
    const QSize client = FenetreMdi ? FenetreMdi->tailleClientTwips() : QSize(0, 0);
    const QPoint p = positionCentree(client, pixelsEnTwips(cadre->size()), enfant);
    QPoint pixels(twipsEnPixels(p.x()), twipsEnPixels(p.y()));
    if (!enfant && FenetreMdi)
        pixels += FenetreMdi->geometry().topLeft();
    cadre->move(pixels);
}

QPoint positionCentree(QSize clientTwips, QSize fenetreTwips, bool enfant)
{
    float gauche = (float(clientTwips.width()) - float(fenetreTwips.width())) / 2.0f;
    float haut = (float(clientTwips.height()) - float(fenetreTwips.height())) / 2.0f;
    if (!enfant)
        haut += 1015.0f;
    // A child window larger than the area starts at its top left: its title
    // bar stays in sight and the area's scroll bars reach the rest.
    if (enfant) {
        gauche = std::max(gauche, 0.0f);
        haut = std::max(haut, 0.0f);
    }
    return QPoint(int(gauche), int(haut));
}

void preparerProcessus()
{
#ifdef Q_OS_UNIX
    // The system sends SIGXFSZ to a process that writes past the limit, and
    // its default action ends the process; ignored, the write fails with
    // EFBIG, which every writer reports.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

int Main(int argc, char* argv[])
{
    // First of all: making the application may already write files (caches).
    preparerProcessus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DAS TREVAQUIN"));
    preparerInterface();
    // The file dialogs given no folder (the exports' save, the file checks'
    // and the imports' open) open in the working folder: the root folder,
    // wherever the program was started from.
    Chemins::travaillerDansRacine();
    auto* principale = new MDI_princ;
    const MDI_princ::FinChargement fin = principale->charger();
    if (fin != MDI_princ::FinChargement::Complet) {
        // A created group asks for a restart; a load that stopped early has
        // already said why. Either way the program ends here.
        delete principale;
        return fin == MDI_princ::FinChargement::Redemarrage ? 0 : 1;
    }
    principale->show();
    DetecterSeparateur();
    const int code = app.exec();
    delete principale;
    return code;
}

void definirTailleTwips(QWidget* frm, int largeur, int hauteur)
{
    frm->resize(twipsEnPixels(QSize(largeur, hauteur)));
}
