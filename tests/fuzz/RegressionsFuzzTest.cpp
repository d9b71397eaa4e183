#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

#include "fuzz/SupportFuzz.h"

// Every fuzzing harness of fuzz/ runs on the inputs that once made it fail,
// kept in tests/fuzz/<harness>/, and on the smallest inputs there are. A
// harness aborts when the code under test breaks one of its promises, so a
// fault that comes back fails its test here, in the ordinary run.

namespace {

class RegressionsFuzz : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> nomsHarnais()
{
    std::vector<std::string> noms;
    for (const QString& nom : harnaisEnregistres().keys())
        noms.push_back(nom.toStdString());
    return noms;
}

void executer(Harnais harnais, const QByteArray& entree)
{
    harnais(reinterpret_cast<const uint8_t*>(entree.constData()), size_t(entree.size()));
}

TEST_P(RegressionsFuzz, SesEntreesPassent)
{
    const QString nom = QString::fromStdString(GetParam());
    const Harnais harnais = harnaisEnregistres().value(nom);
    ASSERT_NE(harnais, nullptr);
    // No name, a name alone, an empty file, a bare line end.
    for (const QByteArray& entree : {QByteArray(), QByteArray("x.txt"), QByteArray("x.txt\n"), QByteArray("x.txt\n\r\n")})
        executer(harnais, entree);

    const QDir dossier(QStringLiteral(FIXTURES_FUZZ "/") + nom);
    for (const QString& fixture : dossier.entryList(QDir::Files, QDir::Name)) {
        QFile f(dossier.filePath(fixture));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fixture.toStdString();
        // Said before the run, so that a crash names its fixture.
        std::cerr << "fixture " << GetParam() << "/" << fixture.toStdString() << std::endl;
        executer(harnais, f.readAll());
    }
}

INSTANTIATE_TEST_SUITE_P(Harnais, RegressionsFuzz, ::testing::ValuesIn(nomsHarnais()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
