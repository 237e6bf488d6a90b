#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/widget_form.h"
#include "model/analysis_state.h"
#include "platform/program_settings.h"
#include "support/fake_locale.h"
#include "support/recording_feedback.h"

namespace kavro {

// The real main window on the offscreen platform, with its own stored options and scripted
// message boxes.
struct MainWindowTest : ::testing::Test {
  QTemporaryDir folder;
  QSettings store{folder.filePath("VADEZO.conf"), QSettings::IniFormat};
  ProgramSettings settings{store};
  test::FakeLocale locale{NumberSeparators{".", ","}};
  test::RecordingFeedback feedback;
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  std::unique_ptr<MainWindow> window;

  // What the window is given; a test may change the dialogs and the document opener.
  FileDialogs dialogs = SystemFileDialogs();
  std::function<void(const QString&)> openDocument = OpenWithDesktop;
  bool realMessageBoxes = false;  // the program's own boxes instead of the recording
  MainWindowServices Services() {
    return MainWindowServices{settings, locale, realMessageBoxes ? nullptr : &feedback, dialogs,
                              openDocument};
  }

  void Open(bool firstRun = false) {
    store.setValue("SETUP/PRG/MC", firstRun);
    store.setValue("SETUP/PROGRAM/L8", false);  // no guide panel
    store.setValue("SETUP/PROGRAM/L9", false);  // no units overview
    window = std::make_unique<MainWindow>(*state, Services());
    window->show();
    QApplication::setActiveWindow(window.get());
  }
  WidgetForm& form() { return window->Form(); }
  QTabWidget* calcPanel() { return window->findChild<QTabWidget*>("CalcPanel"); }
  void Click(const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(form().Find(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
    button->click();
  }
  // Types into a field as the user does and leaves it with the Tab key.
  void Type(const char* name, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(form().Find(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    edit->clearFocus();
    QApplication::processEvents();
  }
  // Runs `inside` on the modal window the next command opens, then lets the command run.
  void WithModal(const std::function<void(QWidget&)>& inside,
                 const std::function<void()>& command) {
    bool seen = false;
    QTimer::singleShot(0, window.get(), [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      seen = true;
      inside(*modal);
    });
    command();
    EXPECT_TRUE(seen);
  }
  void StartFanAnalysis() {
    Click("FanAnalysisButton");
    ASSERT_TRUE(form().IsVisible("CalcPanel"));
  }
  void TypeFanSystemData() {
    calcPanel()->setCurrentIndex(1);
    Type("A105", "60");
    Type("A125", "60");
    Type("A122", "50");
    Type("A104", "0.10");
    Type("A109", "5000");
    Type("A174", "86");
  }
};

}  // namespace kavro
