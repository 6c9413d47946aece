/*
 * Checks where projectSourcesAddressOfProgramIn points for a program folder: always a local file
 * address, which for an installed layout under a temporary usr is usr/share/doc/kinetic-gas, and
 * for a build folder is the sources, found by their adiabatic/brisken_window.cpp. Each case has
 * its own temporary root.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <string>

#include "presentation/source_address.h"
#include "tests/support/installed_layout.h"

namespace gas {
namespace {

struct PlaceCase {
  std::string name;
  bool installed;
};

class SourceAddress : public ::testing::TestWithParam<PlaceCase> {
 protected:
  QTemporaryDir root;
};

TEST_P(SourceAddress, IsTheShippedArchivesFolderOnceInstalledAndTheSourcesOtherwise) {
  const QString programFolder = GetParam().installed
                                    ? layOutInstalledPrograms(root.filePath(QStringLiteral("usr")))
                                    : root.filePath(QStringLiteral("build/adiabatic"));
  // The program folder is made so that it exists when the address is looked up.
  QDir().mkpath(programFolder);
  const QUrl address(projectSourcesAddressOfProgramIn(programFolder));
  ASSERT_TRUE(address.isLocalFile()) << address.toString().toStdString();
  const QString folder = address.toLocalFile();
  if (GetParam().installed) {
    // cleanPath drops any ".." or doubled separators so equal folders compare equal.
    EXPECT_EQ(QDir::cleanPath(folder), root.filePath(QStringLiteral("usr/share/doc/kinetic-gas")));
  } else {
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("adiabatic/brisken_window.cpp"))))
        << folder.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Places, SourceAddress,
                         ::testing::Values(PlaceCase{"Installed", true}, PlaceCase{"InTheBuildFolder", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gas
