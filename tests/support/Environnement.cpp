/*
 * Builds a throwaway installation for one test and takes it down again. The constructor points
 * DAS_TREVAQUIN_RACINE at a temporary folder, makes that folder the working folder, writes the
 * reference files and creates the database, then loads the main window if asked. The database
 * helpers use the main window's connection while it is open, and otherwise a private connection on
 * the same file that is opened on first use. The destructor undoes this in reverse order: it
 * closes the windows, drops the main window, runs the deferred deletes, closes the private
 * connection, and gives back the working folder and the variable.
 */
#include "support/Environnement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QEventLoop>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "core/Schema.h"
#include "platform/Chemins.h"
#include "platform/FichierTexte.h"
#include "support/Graines.h"

namespace {
// The three reference files that preparer writes when options.fichiersReference is set; each list
// ends with an "End" line.
const QStringList banques = {
    QStringLiteral("001BNA       Banque Nationale d'Algérie"),
    QStringLiteral("007CCP       Algérie Poste"),
    QStringLiteral("End"),
};
const QStringList communes = {
    QStringLiteral("0101Adrar"),       QStringLiteral("0102Tamest"),
    QStringLiteral("1601Alger Centre"), QStringLiteral("1602Sidi M'Hamed"),
    QStringLiteral("End"),
};
const QStringList wilayas = {
    QStringLiteral("01Adrar"),
    QStringLiteral("02Chlef"),
    QStringLiteral("16Alger"),
    QStringLiteral("End"),
};
} // namespace

EnvironnementTest::EnvironnementTest() : EnvironnementTest(Options{}) {}

EnvironnementTest::EnvironnementTest(const Options& options)
{
    preparer(options);
}

void EnvironnementTest::preparer(const Options& options)
{
    // Both the old value and whether it was set are kept, so the destructor can tell a variable
    // that was empty from one that was absent.
    avaitRacine_ = qEnvironmentVariableIsSet("DAS_TREVAQUIN_RACINE");
    ancienneRacine_ = qgetenv("DAS_TREVAQUIN_RACINE");
    qputenv("DAS_TREVAQUIN_RACINE", dossier_.path().toLocal8Bit());
    // The program works in its root folder from the start on, as here.
    dossierDeDepart_ = QDir::currentPath();
    // A failure here is reported, but the setup goes on so that the destructor still runs on a
    // complete object.
    if (!Chemins::travaillerDansRacine())
        ADD_FAILURE() << "dossier de travail non changé : " << racine().toStdString();
    QDir().mkpath(chemin(QStringLiteral("Data")));
    QDir().mkpath(chemin(QStringLiteral("expor")));
    if (options.fichiersReference) {
        ecrireFichier(QStringLiteral("Banques.txt"), banques);
        ecrireFichier(QStringLiteral("Communes.txt"), communes);
        ecrireFichier(QStringLiteral("Wilayas.txt"), wilayas);
    }
    {
        // The block ends this connection before the main window opens its own on the same file.
        Connexion cn(QStringLiteral("preparation"));
        // A complete base has the fourteen tables; otherwise only the five delivered ones are
        // made. A failure to open skips the creation.
        const bool creee = cn.ouvrirOuCreer(Chemins::base())
            && (options.baseComplete ? Schema::creerBaseComplete(cn) : Schema::creerBaseLivree(cn));
        if (!creee)
            ADD_FAILURE() << "base non créée : " << cn.derniereErreur().toStdString();
    }
    if (options.charger) {
        // On any end other than Complet, the texts of the boxes shown are joined by '|' into the
        // failure message.
        const auto fin = redemarrer();
        if (fin != MDI_princ::FinChargement::Complet)
            ADD_FAILURE() << "chargement incomplet : " << boites.textes().join(QLatin1Char('|')).toStdString();
    }
}

EnvironnementTest::~EnvironnementTest()
{
    // Other parentless windows are closed while the main window still exists. After it is dropped,
    // what remains is deleted through deleteLater, except menus.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != principale_.get() && w->isWindow() && w->parentWidget() == nullptr)
            w->close();
    principale_.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->parentWidget() == nullptr && !w->inherits("QMenu"))
            w->deleteLater();
    // Runs the deferred deletes queued just above, before the connection goes and the working
    // folder changes back.
    traiterEvenements();
    cnTest_.reset();
    // dossier_ is destroyed after this body as a member, so the temporary folder is removed only
    // after it has stopped being the working folder.
    QDir::setCurrent(dossierDeDepart_);
    if (avaitRacine_)
        qputenv("DAS_TREVAQUIN_RACINE", ancienneRacine_);
    else
        qunsetenv("DAS_TREVAQUIN_RACINE");
}

QString EnvironnementTest::racine() const { return dossier_.path(); }

QString EnvironnementTest::chemin(const QString& relatif) const { return dossier_.path() + QLatin1Char('/') + relatif; }

MDI_princ::FinChargement EnvironnementTest::redemarrer()
{
    // The old window and the private connection are dropped first, so no connection from the
    // previous run stays open while the new one loads.
    principale_.reset();
    cnTest_.reset();
    principale_ = std::make_unique<MDI_princ>();
    // The end of the program closes it but leaves the test running.
    principale_->definirSortie([] {});
    return principale_->charger();
}

namespace {
// Returns the main window's connection while it is open; otherwise propre, which is created and
// opened on the first call and kept until redemarrer or the destructor resets it.
Connexion& connexionDe(const std::unique_ptr<MDI_princ>& p, std::unique_ptr<Connexion>& propre)
{
    if (p && p->cn.estOuverte())
        return p->cn;
    if (!propre) {
        propre = std::make_unique<Connexion>(QStringLiteral("test"));
        propre->ouvrirOuCreer(Chemins::base());
    }
    return *propre;
}
} // namespace

bool EnvironnementTest::executer(const QString& sql, const QVariantList& valeurs)
{
    Connexion& cn = connexionDe(principale_, cnTest_);
    const bool ok = cn.executer(sql, valeurs);
    // The SQL and the connection's last error go into the failure; false is still returned, so the
    // caller can check it.
    if (!ok)
        ADD_FAILURE() << sql.toStdString() << " : " << cn.derniereErreur().toStdString();
    return ok;
}

QVariant EnvironnementTest::valeur(const QString& sql, const QVariantList& valeurs)
{
    return connexionDe(principale_, cnTest_).valeur(sql, valeurs);
}

QList<QStringList> EnvironnementTest::lignes(const QString& sql, const QVariantList& valeurs)
{
    QList<QStringList> resultat;
    QSqlQuery q(connexionDe(principale_, cnTest_).db());
    q.prepare(sql);
    // Values are bound by position, in the order given.
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    if (!q.exec()) {
        ADD_FAILURE() << sql.toStdString();
        return resultat;
    }
    while (q.next()) {
        QStringList l;
        for (int i = 0; i < q.record().count(); ++i)
            l << (q.value(i).isNull() ? QString() : q.value(i).toString().trimmed());
        resultat << l;
    }
    return resultat;
}

void EnvironnementTest::relireJeux()
{
    // Does nothing without a main window; of the fourteen sets below, only the open ones are
    // re-read.
    if (!principale_)
        return;
    MDI_princ* p = principale_.get();
    for (JeuEnregistrements* rs : {p->rsSalarie, p->rsNationalite, p->rsBanque, p->rsLigneDas, p->rsDetailCi,
                                   p->rsEnteteDas, p->rsEnteteCi, p->rsAnnee, p->rsEmployeur, p->rsPeriode,
                                   p->rsEnteteDac, p->rsLigneDac, p->rsCommune, p->rsWilaya})
        if (rs->estOuvert())
            rs->relire();
}

QString EnvironnementTest::ecrireFichier(const QString& relatif, const QStringList& lignesFichier)
{
    const QString c = chemin(relatif);
    // Makes any missing parent folders, so "Data/x.txt" creates Data first.
    QDir().mkpath(QFileInfo(c).absolutePath());
    if (!ecrireFixture(c, lignesFichier))
        ADD_FAILURE() << "écriture impossible : " << c.toStdString();
    return c;
}

QString EnvironnementTest::ecrireOctets(const QString& relatif, const QByteArray& octets)
{
    const QString c = chemin(relatif);
    QDir().mkpath(QFileInfo(c).absolutePath());
    QFile f(c);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        ADD_FAILURE() << "écriture impossible : " << c.toStdString();
    // The seed is kept under the bare file name even when the write failed.
    garderGraine(QFileInfo(c).fileName(), octets);
    return c;
}

QWidget* EnvironnementTest::trouverFenetre(const QString& nom) const
{
    // Returns the first visible match, with the main window's children searched before the
    // top-level widgets. When no match is visible, it returns the first match found, and nullptr
    // only when no widget has that name.
    QWidget* trouve = nullptr;
    if (principale_)
        for (QWidget* w : principale_->findChildren<QWidget*>(nom)) {
            if (w->isVisible())
                return w;
            trouve = trouve ? trouve : w;
        }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nom) {
            if (w->isVisible())
                return w;
            trouve = trouve ? trouve : w;
        }
    return trouve;
}

void EnvironnementTest::traiterEvenements()
{
    // Deferred deletes are sent before and after the event pass, so deletes queued earlier and
    // deletes queued by the events both run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray lireOctets(const QString& chemin)
{
    QFile f(chemin);
    // An empty file and a file that cannot be opened both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
