/*
 * Runs an export in a real program started in a child process and brings back the message boxes it
 * showed. The child prints the boxes as one compact JSON line after a marker. The parent finds
 * that line in the child's merged output and parses it. verifierExportSelonPlace ties the two
 * together: it writes an earlier file, lists the folder, runs the child under the case's size
 * limit, then checks the box, the file's bytes and the folder listing.
 */
#include "support/ExportEnfant.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <iostream>
#include <memory>

#include "core/FenetreEntetes.h"
#include "core/MDI_princ.h"
#include "platform/DialoguesFichier.h"
#include "platform/FichierTexte.h"
#include "platform/GrilleDonnees.h"
#include "support/Environnement.h"
#include "support/ProcessusEnfant.h"

namespace {
const QByteArray MarqueBoites = "<<boites>>";
} // namespace

int exporterDansLEnfant(int argc, char** argv, const std::function<FenetreEntetes*(MDI_princ*)>& ouvrir)
{
    ScriptBoites boites;
    ScriptDialogues dialogues;
    // A missing or unparsable first argument gives 0, which means no limit.
    const qint64 limite = argc > 1 ? QByteArray(argv[1]).toLongLong() : 0;
    // code stays 2 when the action never runs, since a load that stops early returns before any
    // action.
    int code = 2;
    const int fin = lancerProgramme(argc, argv, [&](MDI_princ* principale) {
        FenetreEntetes* fenetre = ouvrir(principale);
        if (!fenetre) {
            code = 3;
            return;
        }
        fenetre->grille()->cliquerLigne(0);
        fenetre->findChild<QCheckBox*>(QStringLiteral("chkChemin"))->setChecked(true);
        // The limit is set only just before the click, so loading and opening the window write
        // without it.
        if (limite > 0 && !limiterTailleFichiers(limite)) {
            code = 4;
            return;
        }
        // Drops the boxes of the load, so the report holds only those of the export.
        boites.vider();
        fenetre->findChild<QPushButton*>(QStringLiteral("cmdexpor"))->click();
        rapporterBoites(boites);
        code = 0;
    });
    if (code == 2)
        std::cerr << "chargement incomplet : " << boites.textes().join(QLatin1Char('|')).toStdString() << std::endl;
    else if (code == 0 && fin != 0)
        code = 5;
    return code;
}

void rapporterBoites(const ScriptBoites& boites)
{
    QJsonArray montrees;
    for (const BoiteMontree& b : boites.boites())
        montrees.append(QJsonObject{{"texte", b.texte}, {"style", b.style}, {"titre", b.titre}});
    // std::endl flushes, so the line reaches the parent before the program goes on to end.
    std::cout << MarqueBoites.constData() << QJsonDocument(montrees).toJson(QJsonDocument::Compact).constData()
              << std::endl;
}

IssueExportEnfant exporterDansUnEnfant(const QString& routine, qint64 limite, const QStringList& autres)
{
    IssueExportEnfant issue;
    // The limit is always the first argument: limite 200 with autres {"x"} gives "200", "x".
    ProcessusEnfant enfant(routine, QStringList{QString::number(limite)} + autres);
    issue.code = enfant.terminer();
    issue.sortie = enfant.sortie();
    // The boxes are the rest of the line of the mark.
    const qsizetype debut = issue.sortie.indexOf(QLatin1String(MarqueBoites));
    if (debut < 0)
        return issue;
    const qsizetype apres = debut + MarqueBoites.size();
    // With "…<<boites>>[{…}]\n…", the JSON runs from just after the marker to the newline; without
    // a newline it runs to the end. Invalid JSON gives an empty array and no boxes.
    const qsizetype fin = issue.sortie.indexOf(QLatin1Char('\n'), apres);
    const QByteArray json = issue.sortie.mid(apres, fin < 0 ? -1 : fin - apres).toUtf8();
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject b = v.toObject();
        issue.boites << BoiteMontree{b.value("texte").toString(), b.value("style").toInt(), b.value("titre").toString()};
    }
    return issue;
}

const std::vector<CasPlace>& casPlace()
{
    // Limits of 200 and 32768 bytes make the export fail; 0 leaves room.
    static const std::vector<CasPlace> cas = {
        {"petit_fichier", false, 200},
        {"grand_fichier", true, 32768},
        {"petit_fichier_avec_la_place", false, 0},
        {"grand_fichier_avec_la_place", true, 0},
    };
    return cas;
}

// Uses the case's name as the suffix of the parameterised test's name.
std::string nomCasPlace(const ::testing::TestParamInfo<CasPlace>& info) { return info.param.nom; }

void verifierExportSelonPlace(const CasPlace& cas, const QString& routine, const QString& chemin, const QString& echec,
                              const QString& succes, qsizetype lignes, const QString& titre)
{
    const QByteArray ancien("fichier d'un export précédent\r\n");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(ancien), ancien.size());
    }
    const QDir dossier = QFileInfo(chemin).absoluteDir();
    // The listing is compared at the end, so any extra file left beside the export fails the test.
    const QStringList fichiers = dossier.entryList(QDir::Files);

    const IssueExportEnfant issue = exporterDansUnEnfant(routine, cas.limite);
    ASSERT_EQ(issue.code, 0) << issue.sortie.toStdString();
    ASSERT_EQ(issue.boites.size(), 1) << issue.sortie.toStdString();
    const BoiteMontree& boite = issue.boites[0];
    const QByteArray octets = lireOctets(chemin);
    if (cas.limite == 0) {
        EXPECT_EQ(boite.texte, succes);
        EXPECT_EQ(decouperLignes(octets).size(), lignes);
        // With room, the file goes past 64 KiB exactly for the large case.
        EXPECT_EQ(octets.size() > 64 * 1024, cas.grand);
    } else {
        // Without room, the box reads echec, a CR LF, the native path, then the reason.
        EXPECT_EQ(boite.texte, echec + QStringLiteral("\r\n") + QDir::toNativeSeparators(chemin)
                                   + QStringLiteral(" : le fichier dépasserait la taille permise."));
        EXPECT_EQ(boite.icone(), IconeCritique);
        EXPECT_EQ(boite.titre, titre);
        EXPECT_EQ(octets, ancien);
    }
    EXPECT_EQ(dossier.entryList(QDir::Files), fichiers);
}
