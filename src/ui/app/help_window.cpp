/*
 * Builds the help viewer: a QTextBrowser under Back, Forward and Contents buttons. ShowPage turns
 * a resource path into a qrc URL and loads it, and it remembers the contents path for the Contents
 * button. The browser's history signals drive the enabled state of Back and Forward. CurrentPage
 * converts the browser's URL back into the resource-path form that ShowPage takes.
 */
#include "app/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kavro {
namespace {

QUrl ResourceUrl(const QString& resourcePath) {
  // ":/help/..." becomes "qrc:/help/...", so relative links resolve inside the same help set.
  return QUrl(QStringLiteral("qrc") + resourcePath);
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      back_(new QPushButton("&Back", this)),
      forward_(new QPushButton("&Forward", this)),
      contents_(new QPushButton("&Contents", this)) {
  setObjectName("HelpWindow");
  setWindowTitle("Help");
  browser_->setObjectName("HelpBrowser");
  back_->setObjectName("HelpBack");
  forward_->setObjectName("HelpForward");
  contents_->setObjectName("HelpContents");
  // QTextBrowser hands links with other schemes, such as http or mailto, to QDesktopServices
  // instead of loading them itself.
  browser_->setOpenExternalLinks(true);
  // Both start disabled; backwardAvailable and forwardAvailable enable them once the browser has
  // history.
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contents_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(640, 560);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(contents_, &QPushButton::clicked, this, [this] {
    // Before the first ShowPage there is no contents path, and the button does nothing.
    if (!contentsPath_.isEmpty()) browser_->setSource(ResourceUrl(contentsPath_));
  });
}

void HelpWindow::ShowPage(const QString& pagePath, const QString& contentsPath) {
  contentsPath_ = contentsPath;
  // The type is given explicitly, so the browser loads the resource as HTML.
  browser_->setSource(ResourceUrl(pagePath), QTextDocument::HtmlResource);
}

QString HelpWindow::CurrentPage() const {
  const QUrl source = browser_->source();
  // Example: the URL "qrc:/help/ZOMRA32E/A.htm" has the path "/help/ZOMRA32E/A.htm", which gives
  // ":/help/ZOMRA32E/A.htm". Other schemes are returned as the full URL text.
  return source.scheme() == "qrc" ? ":" + source.path() : source.toString();
}

}  // namespace kavro
