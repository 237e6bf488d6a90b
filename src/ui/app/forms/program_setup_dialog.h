#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "app/forms/company_logo_dialog.h"

class QCheckBox;
class QRadioButton;

namespace Ui {
class TMULTIP;
}

namespace kavro {

struct AnalysisState;
class LocaleProvider;
class ProgramSettings;
struct SetupChoices;
class TranslationTable;

// Program Setup: preferences, report layout, engineering units (with the CO2 emission factor),
// currency and number notation on five pages. "&Save and Exit" stores the choices and applies them
// at once; "&Cancel" keeps everything as it was.
class ProgramSetupDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPageCount = 5;
  static constexpr int kReportLayoutPage = 1;
  static constexpr int kUnitsPage = 2;

  // `logoHooks` answer the logo dialog's platform dialogs; their warning also carries this
  // dialog's own.
  explicit ProgramSetupDialog(QWidget* parent = nullptr,
                              LogoDialogHooks logoHooks = SystemLogoDialogHooks());
  ~ProgramSetupDialog() override;

  // The translation holder, whose language follows the options when the dialog reads the stored
  // language on show and when it saves them.
  void UseTranslationHolder(TranslationTable& holder) { holder_ = &holder; }

  // Applies the dialog's language, fills the controls from the state and the stored language,
  // locks the unit, currency, notation and language choices while an analysis is open, and
  // brings page `startPage` (0..4) to the front.
  void Prepare(AnalysisState& state, ProgramSettings& settings, LocaleProvider& locale,
               int startPage);
  // Prepare, then show modally; QDialog::Accepted when the choices were saved.
  int Run(AnalysisState& state, ProgramSettings& settings, LocaleProvider& locale, int startPage);

  // The choices as the controls show them.
  SetupChoices Choices() const;
  int CurrentPage() const;

 signals:
  void helpRequested();

 private:
  void ShowChoices(const SetupChoices& choices);
  void LockChoices(bool locked);
  void ShowPage(int page);
  void ShowLogoFile(const QString& path);
  void ViewLogo();
  void SaveAndExit();
  // Whether the CO2 factor field holds a factor; otherwise says so, shows the factor in use
  // again and leaves the focus in the field.
  bool Co2FactorAccepted();
  void LanguageComboChange();
  void ApplyDialogLanguage();
  void SelectHelpAndHolder();

  std::unique_ptr<Ui::TMULTIP> ui_;
  LogoDialogHooks logoHooks_;
  std::vector<QCheckBox*> reportOptions_;  // L1..L7
  std::vector<QRadioButton*> fanPressure_, fanFlow_, pumpHead_, pumpFlow_, power_, currency_,
      notation_;
  AnalysisState* state_ = nullptr;
  ProgramSettings* settings_ = nullptr;
  LocaleProvider* locale_ = nullptr;
  TranslationTable* holder_ = nullptr;
};

}  // namespace kavro
