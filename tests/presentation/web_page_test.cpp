#include "presentation/qt_text.h"
#include "presentation/web_page.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace gas {
namespace {

// Stands in for the desktop's browser: takes every address opened with its scheme.
class BrowserStandIn : public QObject {
  Q_OBJECT

 public:
  explicit BrowserStandIn(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "open");
  }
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
    BrowserStandIn browser(c.expected.scheme());
    bool failed = false;
    DesktopAddressOpener().open(coreText(c.address), [&failed] { failed = true; });
    EXPECT_FALSE(failed);
    ASSERT_EQ(browser.opened.size(), 1) << c.address.toStdString();
    EXPECT_EQ(browser.opened.front(), c.expected);
  }
}

}  // namespace
}  // namespace gas

#include "web_page_test.moc"
