/*
 * Checks that installedDocumentFolder finds a documents folder only when the program sits inside
 * an installed layout. Each PlaceCase builds a directory tree inside a fresh temporary root and
 * returns the program's folder. It also gives the expected documents path relative to that root,
 * or nullopt when nothing should be found. The test compares the result with the root joined to
 * that relative path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "presentation/installation.h"
#include "tests/support/installed_layout.h"

namespace gas {
namespace {

struct PlaceCase {
  std::string name;
  // Lays a program's surroundings out under the root; returns its folder.
  std::function<QString(const QString& root)> layOut;
  // nullopt means installedDocumentFolder must return no folder for this layout.
  std::optional<QString> documents;  // relative to the root
};

class ProgramPlace : public ::testing::TestWithParam<PlaceCase> {
 protected:
  // Each test gets its own temporary root, which QTemporaryDir removes when the fixture is
  // destroyed.
  QTemporaryDir root;
};

TEST_P(ProgramPlace, TellsWhereTheInstallationsDocumentsAre) {
  const QString programFolder = GetParam().layOut(root.path());
  const std::optional<QString> found = installedDocumentFolder(programFolder);
  if (GetParam().documents) {
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, QDir(root.path()).filePath(*GetParam().documents));
  } else {
    // The streamed message is built only when the expectation fails, that is when a value is
    // present, so dereferencing found there is guarded.
    EXPECT_FALSE(found.has_value()) << found->toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramPlace,
    ::testing::Values(
        PlaceCase{"InstalledUnderAPrefix",
                  [](const QString& root) { return layOutInstalledPrograms(root + QStringLiteral("/usr")); },
                  QStringLiteral("usr/share/doc/kinetic-gas")},
        PlaceCase{"InTheBuildFolder",
                  [](const QString& root) {
                    // A build tree has no share/doc beside it, so no documents should be found.
                    const QString folder = root + QStringLiteral("/build/adiabatic");
                    QDir().mkpath(folder);
                    return folder;
                  },
                  std::nullopt},
        PlaceCase{"BesideAFileWhereTheDocumentsWouldBe",
                  [](const QString& root) {
                    QDir().mkpath(root + QStringLiteral("/usr/bin"));
                    QDir().mkpath(root + QStringLiteral("/usr/share/doc"));
                    // A plain file takes the name the documents folder would have, so a lookup
                    // that wants a folder must not accept it.
                    QFile file(root + QStringLiteral("/usr/share/doc/kinetic-gas"));
                    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                    return root + QStringLiteral("/usr/bin");
                  },
                  std::nullopt},
        PlaceCase{"Unknown", [](const QString&) { return QString(); }, std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gas
