/*
 * Tests the help lookup and the help window. HelpTopicFile turns a topic into a file name, and
 * HelpPagePath finds that page under :/help/<set>/ with fallbacks. Every link in every page of
 * both sets must lead to an existing resource. GetHelp opens one HelpWindow under the given parent
 * and moves through its history with the Back, Forward and Contents buttons. The fixture owns that
 * parent widget and an AnalysisState whose HelpFileBase chooses the language set.
 */
#include "app/help.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>
#include <string>

#include "app/help_window.h"
#include "model/analysis_state.h"

namespace kavro {
namespace {

TEST(HelpTopicFile, AppendsHtmUnlessTheTopicHasAnHtmExtension) {
  const struct {
    const char* topic;
    const char* file;
  } cases[] = {
      {"STEP_2", "STEP_2.htm"}, {"Step_7", "Step_7.htm"},       {"x.HTML", "x.HTML"},
      {"page.htm", "page.htm"}, {"notes.txt", "notes.txt.htm"}, {"v1.5", "v1.5.htm"},
  };
  // Per the cases, .htm and .HTML endings are kept whatever their letter case, while other endings
  // still get .htm appended: notes.txt becomes notes.txt.htm and v1.5 becomes v1.5.htm.
  for (const auto& c : cases) EXPECT_EQ(HelpTopicFile(c.topic), c.file) << c.topic;
}

TEST(HelpPagePath, FindsEveryTopicOfTheWizardInTheEnglishSet) {
  for (const char* topic :
       {"HLP_CONTENTS", "STEP_2", "STEP_3", "STEP_4", "STEP_5", "STEP_6", "Step_7", "DUTY_LOG"}) {
    // Topics keep their exact case in the path, so STEP_2 and Step_7 map to differently cased file
    // names.
    EXPECT_EQ(HelpPagePath("ZOMRA32E", topic), QString(":/help/ZOMRA32E/") + topic + ".htm")
        << topic;
  }
}

TEST(HelpPagePath, FindsEveryTopicOfTheWizardInTheGermanSet) {
  for (const char* topic :
       {"HLP_CONTENTS", "STEP_2", "STEP_3", "STEP_4", "STEP_5", "STEP_6", "Step_7", "DUTY_LOG"}) {
    EXPECT_EQ(HelpPagePath("ZOMRA32G", topic), QString(":/help/ZOMRA32G/") + topic + ".htm")
        << topic;
  }
}

TEST(HelpPagePath, FallsBackToEnglishThenToTheContents) {
  const struct {
    const char* base;
    const char* topic;
    const char* path;
  } cases[] = {
      {"ZOMRA32X", "STEP_2", ":/help/ZOMRA32E/STEP_2.htm"},  // no such language set
      {"ZOMRA32E", "NO_SUCH_TOPIC", ":/help/ZOMRA32E/HLP_CONTENTS.htm"},
      {"ZOMRA32G", "NO_SUCH_TOPIC", ":/help/ZOMRA32G/HLP_CONTENTS.htm"},
      {"ZOMRA32X", "NO_SUCH_TOPIC", ":/help/ZOMRA32E/HLP_CONTENTS.htm"},
      {"ZOMRA32E", "STEP_7", ":/help/ZOMRA32E/HLP_CONTENTS.htm"},  // the page is "Step_7"
  };
  // Fallbacks per the cases: an unknown set gives way to ZOMRA32E, and an unknown topic gives way
  // to HLP_CONTENTS of the set in use. Matching is case-sensitive, so STEP_7 misses Step_7.htm.
  for (const auto& c : cases) EXPECT_EQ(HelpPagePath(c.base, c.topic), c.path) << c.topic;
}

TEST(HelpPages, EveryLinkBetweenPagesLeadsToAPageOfTheSameSet) {
  QTextBrowser browser;
  for (const std::string base : {"ZOMRA32E", "ZOMRA32G"}) {
    const QString set = QString::fromStdString(base);
    int links = 0;
    for (const char* topic :
         {"HLP_CONTENTS", "STEP_2", "STEP_3", "STEP_4", "STEP_5", "STEP_6", "Step_7", "DUTY_LOG"}) {
      const QString path = HelpPagePath(base, topic);
      // The qrc scheme lets QTextBrowser load a :/ resource path, and HtmlResource has it parse
      // the page as HTML so links become anchor char formats.
      browser.setSource(QUrl("qrc" + path), QTextDocument::HtmlResource);
      ASSERT_FALSE(browser.toPlainText().isEmpty()) << base << " " << topic;
      // Walks every fragment of every block; a non-empty anchorHref marks a link, which is checked
      // as a plain file name in the same set's folder.
      for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
          const QString href = it.fragment().charFormat().anchorHref();
          if (href.isEmpty()) continue;
          ++links;
          EXPECT_TRUE(QFile::exists(":/help/" + set + "/" + href))
              << base << " " << topic << " links to " << href.toStdString();
        }
      }
    }
    EXPECT_GE(links, 12) << base;  // the contents page alone links to every step twice
  }
}

class GetHelpTest : public testing::Test {
 protected:
  // Searches parent_'s subtree, so it returns nullptr until GetHelp has created the window under
  // parent_.
  HelpWindow* Window() { return parent_.findChild<HelpWindow*>(); }
  QPushButton* Button(const char* name) { return Window()->findChild<QPushButton*>(name); }

  // parent_ lives for the whole test and, as Qt parent, deletes the help window created under it.
  QWidget parent_;
  AnalysisState state_;
};

TEST_F(GetHelpTest, OpensOneWindowOnTheTopicAndReusesIt) {
  GetHelp("STEP_2", state_, &parent_);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->windowTitle(), "Help");
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_FALSE(Window()->isModal());
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32E/STEP_2.htm");
  EXPECT_TRUE(Window()->findChild<QTextBrowser*>()->toPlainText().contains("Step 2: System Data"));

  GetHelp("Step_7", state_, &parent_);
  // The second call must reuse the window: still one HelpWindow child, now showing Step_7.
  EXPECT_EQ(parent_.findChildren<HelpWindow*>().size(), 1);
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32E/Step_7.htm");
}

TEST_F(GetHelpTest, GermanHelpShowsTheGermanPageAndContents) {
  state_.HelpFileBase = "ZOMRA32G";
  GetHelp("STEP_6", state_, &parent_);
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32G/STEP_6.htm");
  EXPECT_TRUE(Window()->findChild<QTextBrowser*>()->toPlainText().contains(
      QString::fromUtf8("Schritt 6: Energieeinsparung")));
  // Contents must lead to HLP_CONTENTS of the German set, not the English one.
  QTest::mouseClick(Button("HelpContents"), Qt::LeftButton);
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32G/HLP_CONTENTS.htm");
  EXPECT_TRUE(Window()->findChild<QTextBrowser*>()->toPlainText().startsWith("Inhalt"));
}

TEST_F(GetHelpTest, BackForwardAndContentsButtonsMoveThroughTheHistory) {
  GetHelp("STEP_3", state_, &parent_);
  // Back starts disabled because the first page has no history; Forward becomes disabled again
  // once the end of the history is reached.
  EXPECT_FALSE(Button("HelpBack")->isEnabled());
  QTest::mouseClick(Button("HelpContents"), Qt::LeftButton);
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32E/HLP_CONTENTS.htm");
  ASSERT_TRUE(Button("HelpBack")->isEnabled());
  QTest::mouseClick(Button("HelpBack"), Qt::LeftButton);
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32E/STEP_3.htm");
  ASSERT_TRUE(Button("HelpForward")->isEnabled());
  QTest::mouseClick(Button("HelpForward"), Qt::LeftButton);
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32E/HLP_CONTENTS.htm");
  EXPECT_FALSE(Button("HelpForward")->isEnabled());
}

TEST_F(GetHelpTest, AFollowedLinkShowsTheLinkedPageAsHtml) {
  GetHelp(kContentsTopic, state_, &parent_);
  auto* browser = Window()->findChild<QTextBrowser*>();
  // What a click on the link does: the reference is resolved against the page shown.
  browser->setSource(browser->source().resolved(QUrl("STEP_4.htm")));
  // Following a relative link updates CurrentPage and enables Back, so it joins the history just
  // as the buttons do.
  EXPECT_EQ(Window()->CurrentPage(), ":/help/ZOMRA32E/STEP_4.htm");
  EXPECT_TRUE(browser->toPlainText().startsWith("Contents | Previous: Step 3"));
  // The page's style block must not show up in the visible text.
  EXPECT_FALSE(browser->toPlainText().contains("<style"));
  EXPECT_TRUE(Button("HelpBack")->isEnabled());
}

}  // namespace
}  // namespace kavro
