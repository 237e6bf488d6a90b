#pragma once

// A Program Setup dialog over stored options in a temporary file, with the logo dialog's file
// chooser and warning answered by the test.

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/forms/company_logo_dialog.h"
#include "app/forms/program_setup_dialog.h"
#include "model/analysis_state.h"
#include "platform/program_settings.h"
#include "support/fake_locale.h"

namespace kavro::test {

class SetupDialogTest : public testing::Test {
 protected:
  // The answers of the logo dialog's platform dialogs.
  LogoDialogHooks Hooks() {
    return {[this](QWidget*) { return chosenPicture; },
            [this](QWidget*, const QString& text) { warnings.push_back(text); }};
  }

  // A picture file of the given size in the temporary folder.
  QString Picture(const char* name, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QString path = folder.filePath(QLatin1String(name));
    EXPECT_TRUE(picture.save(path));
    return path;
  }

  // A file that is no picture.
  QString NotAPicture() {
    const QString path = folder.filePath(QStringLiteral("broken.png"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    return path;
  }

  template <typename T>
  T* Find(const QString& name) {
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  template <typename T>
  void Click(const char* name) {
    Find<T>(QLatin1String(name))->click();
  }

  // Opens the logo dialog from page 2, picks `picture` (none: cancels the file choice) and
  // confirms with "&Ok".
  void ChooseLogo(const QString& picture) {
    chosenPicture = picture;
    QTimer::singleShot(0, &dialog, [this] {
      auto* chooser = dialog.findChild<CompanyLogoDialog*>();
      ASSERT_NE(chooser, nullptr);
      chooser->findChild<QPushButton*>("SelectFileButton")->click();
      chooser->findChild<QPushButton*>("LogoOkButton")->click();
    });
    Click<QPushButton>("VIEWLOGO");
  }

  QTemporaryDir folder;
  QSettings store{folder.filePath(QStringLiteral("VADEZO.conf")), QSettings::IniFormat};
  ProgramSettings settings{store};
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  FakeLocale locale{NumberSeparators{",", " "}};
  QString chosenPicture;
  std::vector<QString> warnings;
  ProgramSetupDialog dialog{nullptr, Hooks()};
};

}  // namespace kavro::test
