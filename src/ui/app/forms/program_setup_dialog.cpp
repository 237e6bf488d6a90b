/*
 * Fills, locks, reads and stores the Program Setup choices. The constructor gathers the report
 * checkboxes and each unit group's radio buttons into lists ordered by object name, and it wires
 * the page, logo, CO2, help and language controls. Prepare must run before the dialog is shown,
 * because it sets the state, settings and locale pointers that ShowChoices, Choices, SaveAndExit
 * and the language code dereference. Saving checks the CO2 text first. It then reads the controls,
 * stores the choices, applies them to the state, and lets the help file, the holder and the dialog
 * follow the language.
 */
#include "app/forms/program_setup_dialog.h"

#include <QRadioButton>
#include <algorithm>

#include "app/window_language.h"
#include "i18n/language.h"
#include "model/analysis_state.h"
#include "platform/program_settings.h"
#include "storage/setup_choices.h"
#include "ui_program_setup_dialog.h"

namespace kavro {

namespace {

// The radio buttons of one choice, in the order of their names (FP001, FP002, ...).
std::vector<QRadioButton*> Choice(const QWidget* box) {
  std::vector<QRadioButton*> buttons;
  // findChildren gives no order the code relies on, so sorting by object name is what ties a
  // button's position to the stored index.
  for (QRadioButton* button : box->findChildren<QRadioButton*>()) buttons.push_back(button);
  std::sort(buttons.begin(), buttons.end(), [](const QRadioButton* a, const QRadioButton* b) {
    return a->objectName() < b->objectName();
  });
  return buttons;
}

// An index outside the choice leaves none checked.
void Check(const std::vector<QRadioButton*>& buttons, int index) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QRadioButton* button = buttons[i];
    // A checked auto-exclusive button cannot be unchecked by setChecked(false), so exclusivity is
    // lifted around each change. This lets an out-of-range index leave every button unchecked.
    button->setAutoExclusive(false);
    button->setChecked(static_cast<int>(i) == index);
    button->setAutoExclusive(true);
  }
}

// The first checked button, 0 when none is.
int CheckedIndex(const std::vector<QRadioButton*>& buttons) {
  const auto checked = std::find_if(buttons.begin(), buttons.end(),
                                    [](const QRadioButton* button) { return button->isChecked(); });
  // Example: with buttons FP001..FP003 and FP002 checked, the result is 1. With none checked, the
  // result is 0, so a blank group reads back as its first unit.
  return checked == buttons.end() ? 0 : static_cast<int>(checked - buttons.begin());
}

}  // namespace

ProgramSetupDialog::ProgramSetupDialog(QWidget* parent, LogoDialogHooks logoHooks)
    : QDialog(parent), ui_(std::make_unique<Ui::TMULTIP>()), logoHooks_(std::move(logoHooks)) {
  ui_->setupUi(this);
  // L1, L4 and L5 are never shown; they carry their stored values through a save unchanged.
  reportOptions_ = {ui_->L1, ui_->L2, ui_->L3, ui_->L4, ui_->L5, ui_->L6, ui_->L7};
  // Each list's position is the unit index used by SetupChoices, in object-name order as Choice
  // sorts it.
  fanPressure_ = Choice(ui_->FanPressureBox);
  fanFlow_ = Choice(ui_->FanFlowBox);
  pumpHead_ = Choice(ui_->PumpHeadBox);
  pumpFlow_ = Choice(ui_->PumpFlowBox);
  power_ = Choice(ui_->PowerBox);
  currency_ = Choice(ui_->CurrencyBox);
  notation_ = Choice(ui_->NotationBox);

  // The pages wrap around. From page 0, Previous gives (0 + 5 - 1) % 5 = 4, and from page 4, Next
  // gives 0.
  connect(ui_->PreviousPage, &QPushButton::clicked, this,
          [this] { ShowPage((CurrentPage() + kPageCount - 1) % kPageCount); });
  connect(ui_->NextPage, &QPushButton::clicked, this,
          [this] { ShowPage((CurrentPage() + 1) % kPageCount); });
  // The custom currency text is editable only while CUR004 is checked. LockChoices repeats this
  // rule for the locked case.
  connect(ui_->CUR004, &QRadioButton::toggled, ui_->CURRCUSTOM, &QWidget::setEnabled);
  // The tooltip and logo picture follow every edit of the file name, including those made by
  // ViewLogo.
  connect(ui_->LOGOFILEN, &QLineEdit::textChanged, this, &ProgramSetupDialog::ShowLogoFile);
  connect(ui_->VIEWLOGO, &QPushButton::clicked, this, &ProgramSetupDialog::ViewLogo);
  connect(ui_->SelectB, &QPushButton::clicked, this, &ProgramSetupDialog::SaveAndExit);
  connect(ui_->CancelB, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->HelpB, &QPushButton::clicked, this, &ProgramSetupDialog::helpRequested);
  connect(ui_->LanguageCombo, &QComboBox::currentIndexChanged, this,
          &ProgramSetupDialog::LanguageComboChange);
}

ProgramSetupDialog::~ProgramSetupDialog() = default;

void ProgramSetupDialog::Prepare(AnalysisState& state, ProgramSettings& settings,
                                 LocaleProvider& locale, int startPage) {
  // These pointers are set before anything else, because ApplyDialogLanguage and ShowChoices read
  // through state_.
  state_ = &state;
  settings_ = &settings;
  locale_ = &locale;
  ApplyDialogLanguage();
  // Shows the state's current choices, not the stored ones. Only the language is taken from the
  // settings below.
  ShowChoices(CurrentChoices(state));
  // While an analysis is active, the unit, currency, notation and language controls are disabled
  // and the lock notes are shown.
  LockChoices(state.AnalysisActive());
  // The stored language is the one the box offers, and the one the holder and help follow.
  state.LanguageIndex = settings.StoredLanguage();
  // The combo box can emit currentIndexChanged here. Its handler then re-applies the state's
  // language, which has just been set to the stored one.
  ui_->LanguageCombo->setCurrentIndex(state.LanguageIndex);
  SelectHelpAndHolder();
  // An out-of-range start page falls back to page 0.
  ShowPage(startPage >= 0 && startPage < kPageCount ? startPage : 0);
}

int ProgramSetupDialog::Run(AnalysisState& state, ProgramSettings& settings, LocaleProvider& locale,
                            int startPage) {
  Prepare(state, settings, locale, startPage);
  return exec();
}

int ProgramSetupDialog::CurrentPage() const { return ui_->PageControl->currentIndex(); }

void ProgramSetupDialog::ShowPage(int page) {
  ui_->PageControl->setCurrentIndex(page);
  // The title shown above the pages is the current page widget's window title. ApplyDialogLanguage
  // calls ShowPage again after a translation so the title is refreshed.
  ui_->PageTitle->setText(ui_->PageControl->currentWidget()->windowTitle());
}

void ProgramSetupDialog::ShowChoices(const SetupChoices& choices) {
  for (int i = 0; i < kReportOptionCount; ++i)
    reportOptions_[i]->setChecked(choices.ReportOptions[i]);
  ui_->L8->setChecked(choices.ShowIntroScreen);
  ui_->L9->setChecked(choices.ShowUnitsOverview);
  ui_->LE1->setChecked(choices.ShowExportSelection);
  ui_->RE1->setChecked(choices.ShowPreviewThumbnails);
  ui_->LAM->setChecked(choices.ShowAllMethodsPage);
  ui_->LCO2->setChecked(choices.ShowCo2InSavingsBox);
  ui_->CO2FACTOR->setText(
      QString::fromStdString(Co2FactorText(choices.Co2FactorKgPerKWh, state_->Separators)));
  // This box is filled from the state's options, and Choices does not read it back.
  ui_->OutlookActive->setChecked(state_->Options.UseOutlook);
  ui_->PRBY->setPlainText(QString::fromStdString(choices.PreparedBy));
  ui_->CompanyInfo->setPlainText(QString::fromStdString(choices.CompanyInfo));
  ui_->LOGOFILEN->setText(QString::fromStdString(choices.LogoFile));
  // Called directly so the tooltip and picture match this text whether or not setText emitted
  // textChanged.
  ShowLogoFile(ui_->LOGOFILEN->text());

  Check(fanPressure_, choices.FanPressureUnit);
  Check(fanFlow_, choices.FanFlowUnit);
  Check(pumpHead_, choices.PumpHeadUnit);
  Check(pumpFlow_, choices.PumpFlowUnit);
  Check(power_, choices.PowerUnit);
  Check(currency_, choices.CurrencyIndex);
  ui_->CURRCUSTOM->setText(QString::fromStdString(choices.CustomCurrency));
  Check(notation_, choices.NumberFormat);
  // Any language index other than 1 shows entry 0.
  ui_->LanguageCombo->setCurrentIndex(choices.LanguageIndex == 1 ? 1 : 0);
}

void ProgramSetupDialog::LockChoices(bool locked) {
  for (const auto* choice :
       {&fanPressure_, &fanFlow_, &pumpHead_, &pumpFlow_, &power_, &currency_, &notation_}) {
    for (QRadioButton* button : *choice) button->setEnabled(!locked);
  }
  // This matches the CUR004 toggled connection: the custom currency field is enabled only when the
  // dialog is unlocked and CUR004 is checked.
  ui_->CURRCUSTOM->setEnabled(!locked && ui_->CUR004->isChecked());
  ui_->LanguageCombo->setEnabled(!locked);
  for (QLabel* note : {ui_->LockNote1, ui_->LockNote3, ui_->LockNote4, ui_->LockNote5}) {
    note->setVisible(locked);
  }
}

SetupChoices ProgramSetupDialog::Choices() const {
  SetupChoices choices;
  for (int i = 0; i < kReportOptionCount; ++i)
    choices.ReportOptions[i] = reportOptions_[i]->isChecked();
  choices.ShowIntroScreen = ui_->L8->isChecked();
  choices.ShowUnitsOverview = ui_->L9->isChecked();
  choices.ShowExportSelection = ui_->LE1->isChecked();
  choices.ShowPreviewThumbnails = ui_->RE1->isChecked();
  choices.ShowAllMethodsPage = ui_->LAM->isChecked();
  choices.ShowCo2InSavingsBox = ui_->LCO2->isChecked();
  // A text that is no factor keeps the factor in use; "&Save and Exit" refuses it first.
  choices.Co2FactorKgPerKWh =
      Co2FactorFromText(ui_->CO2FACTOR->text().toStdString(), state_->Separators)
          .value_or(state_->Options.Co2FactorKgPerKWh);
  choices.PreparedBy = ui_->PRBY->toPlainText().toStdString();
  choices.CompanyInfo = ui_->CompanyInfo->toPlainText().toStdString();
  choices.LogoFile = ui_->LOGOFILEN->text().toStdString();
  // A group with no checked button reads as index 0; see CheckedIndex.
  choices.FanPressureUnit = CheckedIndex(fanPressure_);
  choices.FanFlowUnit = CheckedIndex(fanFlow_);
  choices.PumpHeadUnit = CheckedIndex(pumpHead_);
  choices.PumpFlowUnit = CheckedIndex(pumpFlow_);
  choices.PowerUnit = CheckedIndex(power_);
  choices.CurrencyIndex = CheckedIndex(currency_);
  choices.CustomCurrency = ui_->CURRCUSTOM->text().toStdString();
  choices.NumberFormat = CheckedIndex(notation_);
  // Any combo index other than 1 maps to language 0.
  choices.LanguageIndex = ui_->LanguageCombo->currentIndex() == 1 ? 1 : 0;
  return choices;
}

void ProgramSetupDialog::ShowLogoFile(const QString& path) {
  ui_->LOGOFILEN->setToolTip(path);
  // Shows the picture at this path in Image1, also when the path is empty or cannot be loaded,
  // whatever ShowLogoPicture does then.
  ShowLogoPicture(*ui_->Image1, path);
}

void ProgramSetupDialog::ViewLogo() {
  CompanyLogoDialog logoDialog(this, logoHooks_);
  // Before Prepare, state_ is null, so the logo dialog keeps its own language.
  if (state_ != nullptr) FollowLanguage(logoDialog, *state_);
  const QString previous = ui_->LOGOFILEN->text();
  // An empty result leaves the file name unchanged.
  if (const auto chosen = logoDialog.Run(previous)) {
    ui_->LOGOFILEN->setText(*chosen);
    // A logo chosen anew is meant for the report.
    if (*chosen != previous) ui_->L3->setChecked(true);
  }
}

void ProgramSetupDialog::SaveAndExit() {
  // The CO2 text is validated first, because Choices would otherwise silently keep the old factor
  // for an unreadable text.
  if (!Co2FactorAccepted()) return;
  const SetupChoices choices = Choices();
  // The choices are stored before they are applied to the state. After this, the state's language
  // is the saved one, which the next two calls use.
  settings_->SaveOptions(choices);
  ApplyChoices(*state_, choices, *locale_);
  SelectHelpAndHolder();
  ApplyDialogLanguage();
  accept();
}

bool ProgramSetupDialog::Co2FactorAccepted() {
  const NumberSeparators& separators = state_->Separators;
  if (Co2FactorFromText(ui_->CO2FACTOR->text().toStdString(), separators)) return true;
  const QString factor =
      QString::fromStdString(Co2FactorText(state_->Options.Co2FactorKgPerKWh, separators));
  // IDS_1 receives two arguments: the largest accepted factor, kMostCo2Factor, and the factor in
  // use, both written with the state's separators.
  const QString message =
      QString::fromStdString(WindowTable(*this).LookUpText("IDS_1"))
          .arg(QString::fromStdString(Co2FactorText(kMostCo2Factor, separators)), factor);
  // The field is reset to the factor in use before the warning, so the text the user sees is valid
  // again.
  ui_->CO2FACTOR->setText(factor);
  // Switches to the units page, where the CO2 field lives, so the focus and selection below land
  // on a visible field.
  ShowPage(kUnitsPage);
  // The warning is shown only if the hooks provide one. The field is reset and focused in either
  // case.
  if (logoHooks_.Warn) logoHooks_.Warn(this, message);
  ui_->CO2FACTOR->setFocus();
  ui_->CO2FACTOR->selectAll();
  return false;
}

// The choice in the box takes effect only when saved: the dialog keeps the stored language.
void ProgramSetupDialog::LanguageComboChange() {
  // The guard covers index changes that arrive before Prepare has set state_. ApplyDialogLanguage
  // reads state_->LanguageIndex, not the combo box, so the dialog stays in the stored language.
  if (state_ != nullptr) ApplyDialogLanguage();
}

void ProgramSetupDialog::ApplyDialogLanguage() {
  // The page title copies the page's caption.
  if (ApplyLanguage(*this, LanguageColumn(state_->LanguageIndex))) ShowPage(CurrentPage());
}

void ProgramSetupDialog::SelectHelpAndHolder() {
  // With a holder, SelectLanguage is called with both the state and the holder. Without one, only
  // the help file is selected.
  if (holder_ != nullptr) {
    SelectLanguage(*state_, *holder_);
  } else {
    SelectHelpFile(*state_);
  }
}

}  // namespace kavro
