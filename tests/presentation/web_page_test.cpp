#include "presentation/qt_text.h"
#include "presentation/web_page.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QTest>
#include <QUrl>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/opener_command.h"

namespace gas {
namespace {

// Stands in for the desktop's browser: takes every address opened with its scheme.
class BrowserStandIn : public QObject {
  Q_OBJECT

 public:
  // Registers this object's open slot for the scheme, so QDesktopServices delivers matching
  // addresses here instead of to a browser; Q_OBJECT lets the slot be found by name.
  explicit BrowserStandIn(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "open");
  }
  // Unregisters, so a later case or test does not deliver to a destroyed object.
  ~BrowserStandIn() override { QDesktopServices::unsetUrlHandler(scheme_); }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }

 private:
  QString scheme_;
};

TEST(OpenWebPage, HandsTheAddressToTheDesktopsBrowser) {
  struct Case {
    QString address;
    QUrl expected;
  };
  for (const Case& c :
       {Case{QStringLiteral("https://example.org/kinetic/gas.html"),
             QUrl(QStringLiteral("https://example.org/kinetic/gas.html"))},
        Case{QStringLiteral("www.example.org/gas"), QUrl(QStringLiteral("http://www.example.org/gas"))}}) {
    // Registered only for the expected scheme, so an address turned into any other scheme goes
    // unrecorded and the size check fails; the second case therefore needs the scheme-less address
    // to become http.
    BrowserStandIn browser(c.expected.scheme());
    bool failed = false;
    DesktopAddressOpener().open(coreText(c.address), [&failed] { failed = true; });
    EXPECT_FALSE(failed);
    ASSERT_EQ(browser.opened.size(), 1) << c.address.toStdString();
    EXPECT_EQ(browser.opened.front(), c.expected);
  }
}

// A folder goes to the opener command; nothing waits for it, and its exit status, when it comes, says whether
// the folder was opened.
struct FolderCase {
  const char* name;
  std::optional<int> exitStatus;  // none: there is no such command
  bool fails;
  friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class OpeningAFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(OpeningAFolder, TellsWhetherTheOpenerCommandTookIt) {
  // After the command has run: time for its exit status to come back.
  constexpr int kStatusMilliseconds = 300;
  constexpr int kRunMilliseconds = 5000;
  const FolderCase& c = GetParam();
  // With no exit status the command is still made, but the opener is given a path beside it that
  // does not exist.
  testing::OpenerCommand command(c.exitStatus.value_or(0));
  // A folder name with a blank, so the comparison below also covers the path surviving the trip to
  // a URL and back.
  const QString folder = QDir::tempPath() + QStringLiteral("/kinetic gas/");
  DesktopAddressOpener opener(c.exitStatus ? command.path() : command.path() + QStringLiteral(".missing"));
  bool failed = false;
  opener.open(coreText(QUrl::fromLocalFile(folder).toString()), [&failed] { failed = true; });
  EXPECT_FALSE(failed) << "the answer comes later";
  if (c.exitStatus) {
    ASSERT_TRUE(QTest::qWaitFor([&command] { return !command.given().isEmpty(); }, kRunMilliseconds));
    EXPECT_EQ(QUrl(command.given()).toLocalFile(), folder);
  }
  if (c.fails) {
    EXPECT_TRUE(QTest::qWaitFor([&failed] { return failed; }, kRunMilliseconds));
  } else {
    // Success sends no signal, so the test waits a fixed time for a failure that should not come.
    QTest::qWait(kStatusMilliseconds);
    EXPECT_FALSE(failed);
  }
}

INSTANTIATE_TEST_SUITE_P(OpenWebPage, OpeningAFolder,
                         ::testing::Values(FolderCase{"Opened", 0, false}, FolderCase{"NoFileManager", 3, true},
                                           FolderCase{"NoOpenerCommand", std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas

#include "web_page_test.moc"
