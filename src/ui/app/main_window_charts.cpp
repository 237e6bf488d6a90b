// The main window's charts: refilled from the analysis after every event and drawn where they
// are seen, the graph panel, the enlarged curve view, printing a chart and the matrix view of
// the curve fit.
#include <QAbstractButton>
#include <QComboBox>
#include <QTabWidget>
#include <QtCharts/QChartView>
#include <vector>

#include "app/baseline_comparison_view.h"
#include "app/click_filter.h"
#include "app/component_lookup.h"
#include "app/forms/graph_panel.h"
#include "app/forms/matrix_view_dialog.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "model/analysis_state.h"
#include "output/baseline_comparison.h"
#include "output/chart_filling.h"
#include "output/chart_wording.h"
#include "output/platform_messages.h"
#include "render/chart_printing.h"
#include "render/print_dialog.h"
#include "workflow/advanced_panel.h"
#include "workflow/analysis_window.h"
#include "workflow/co2_savings.h"
#include "workflow/duty_panel.h"
#include "workflow/wizard.h"

namespace kavro {

namespace {

constexpr std::pair<const char*, ControlMethod> kMethods[] = {
    {"R1", ControlMethod::ConstantVolume},
    {"R2", ControlMethod::Cycling},
    {"R3", ControlMethod::TwoSpeedMotor},
    {"R4", ControlMethod::OutletDampers},
    {"R5", ControlMethod::InletGuideVanes}};

// Graph panel tabs.
constexpr int kPowerTab = 0;
constexpr int kEnergyTab = 1;
constexpr int kPaybackTab = 2;
constexpr int kBaselinesTab = 5;

}  // namespace

// Fills the model only: every event that recalculates ends in RefreshCharts, which draws.
void MainWindow::DrawCurves(const PerformanceCurveLines& curve, const ControlCurveLines& control) {
  DrawCurveCharts(charts_, state_, *form_, curve, control);
}

void MainWindow::ApplyChartWording(Application application) {
  ApplyMethodButtonWording(state_, *form_);
  if (application == Application::Pump) {
    ApplyPumpChartWording(charts_, state_, *form_, messages_);
  } else {
    ApplyFanChartWording(charts_, state_, *form_, messages_);
  }
  ApplyLegendWording();
}

// The legend entries and the payback chart's years, worded from the tables like the titles.
void MainWindow::ApplyLegendWording() {
  if (!state_.AnalysisActive()) return;
  const std::pair<const char*, std::vector<const char*>> legends[] = {
      {"Control_Word", {"PointSeries1", "PointSeries1A", "PointSeries3", "PointSeries5"}},
      {"Surge_Word", {"SurgeSeries1", "SurgeSeries2", "SurgeSeries3", "SurgeSeries4"}},
      {"Drive_Word", {"PowerRequired_Drive", "PowerRequired_Anu_Drive"}}};
  for (const auto& [word, series] : legends) {
    for (const char* name : series) charts_.Series(name).Title = form_->Text(word);
  }
  charts_.Named("PayBackChart1").Bottom.Title = messages_.LookUpText("IDS_89");
}

void MainWindow::RefreshCharts() {
  FillDutyCharts(charts_, state_, *form_);
  if (state_.AnalysisActive()) {
    FillDriveCharts(charts_, state_);
    for (const auto& [button, method] : kMethods) {
      if (form_->IsChecked(button)) FillComparisonCharts(charts_, state_, *form_, method);
    }
    FillPaybackChart(charts_, state_);
    ShowCo2Savings(state_, *form_);
    // Only while it can be seen: opening the panel fills it.
    if (form_->IsVisible("GraphPanel")) ShowBaselineComparison();
  }
  views_.Render();
}

void MainWindow::ShowBaselineComparison() {
  if (auto* panel = FindComponent<GraphPanel>(*this, QStringLiteral("GraphPanel"))) {
    panel->Baselines().Show(CompareBaselines(state_, *form_, messages_));
  }
}

void MainWindow::ShowGraphPanel(int tab) {
  if (calcPanel_->currentIndex() == kEnergySavingsPage) tab = kPaybackTab;
  OpenGraphTab(tab);
}

void MainWindow::OpenGraphTab(int tab) {
  form_->SetVisible("CalcPanel", false);
  form_->SetVisible("GraphPanel", true);
  if (auto* tabs = form_->Find<QTabWidget>("GraphControl")) tabs->setCurrentIndex(tab);
  if (state_.AnalysisActive()) ShowBaselineComparison();
}

// A row of the comparison chooses its baseline as its button on the comparison step does, then
// the page change recalculates and shows the savings against it. The comparison stays in view
// unless the page change sends the user to a step that needs attention.
void MainWindow::ChooseBaseline(const QString& button) {
  auto* method = form_->Find<QAbstractButton>(button.toStdString());
  if (method == nullptr || method->isChecked()) {
    ShowBaselineComparison();
    return;
  }
  method->click();
  const int page = calcPanel_->currentIndex();
  CalcPanelChange(page);
  if (calcPanel_->currentIndex() == page) {
    OpenGraphTab(kBaselinesTab);
  } else {
    form_->SetVisible("GraphPanel", false);
    form_->SetVisible("CalcPanel", true);
  }
}

// Without a printer the user is told, and where the print dialog can still print into a PDF
// file it follows, as for the report. A failed print is not reported.
void MainWindow::PrintChartClick(std::string_view chart) {
  if (!PrinterAvailable()) {
    feedback_->ShowMessage(NoPrinterMessage(chart), MessageKind::Information);
    if (!PrintDialogWithoutPrinter()) return;
  }
  // The comparison's chart is drawn by its own view, named like the others.
  QWidget* view = views_.View(chart);
  if (view == nullptr) {
    const QString name = QString::fromUtf8(chart.data(), static_cast<qsizetype>(chart.size()));
    view = FindComponent<QWidget>(*this, name + QStringLiteral("View"));
  }
  if (view == nullptr) return;
  PrintWithDialog(fileDialogs_.PrintSetup, this,
                  [view](QPrinter& printer) { return PaintChartPage(view, printer); });
}

void MainWindow::ConnectCharts() {
  views_.Attach(this, charts_);
  // The forms keep a frame for every chart.
  for (const Chart& chart : charts_.Charts()) {
    if (views_.View(chart.Name) == nullptr) ReportMissingComponent(chart.Name, "QFrame");
  }
  const auto onClick = [this](const char* name, auto handler) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::clicked, this, handler);
    }
  };
  for (const char* name : {"GraphButton", "BitBtn29", "GraphStep6"}) {
    onClick(name, [this] { ShowGraphPanel(kPowerTab); });
  }
  onClick("GraphStep5", [this] { ShowGraphPanel(kEnergyTab); });
  onClick("AllMethodsStep6", [this] { OpenGraphTab(kBaselinesTab); });
  onClick("BitBtn8", [this] {
    form_->SetVisible("GraphPanel", false);
    form_->SetVisible("CalcPanel", true);
  });
  onClick("BitBtn37", [this] {
    form_->SetVisible("FanAdvanced", false);
    form_->SetVisible("ADVANCEDGRAPH", true);
  });
  onClick("BitBtn36", [this] {
    form_->SetVisible("ADVANCEDGRAPH", false);
    form_->SetVisible("FanAdvanced", true);
  });
  const std::pair<const char*, const char*> prints[] = {{"Print_Button", "CurveChart"},
                                                        {"BitBtn18", "DutyCycleChart"},
                                                        {"BitBtn26", "Chart1"},
                                                        {"BitBtn35", "Chart2"}};
  for (const auto& [button, chart] : prints) {
    const std::string name = chart;
    onClick(button, [this, name] { PrintChartClick(name); });
  }
  // Clicking the small curve chart opens the curve panel, the small duty chart the duty panel,
  // and the curve panel's chart its enlarged view.
  const std::pair<const char*, std::function<void()>> clickable[] = {
      {"CurveChart",
       [this] {
         AdvancedClick(*analysis_);
         RefreshCharts();
       }},
      {"DutyChart",
       [this] {
         DutyScreenClick(*analysis_);
         RefreshCharts();
       }},
      {"Chart1", [this] {
         form_->SetVisible("FanAdvanced", false);
         form_->SetVisible("ADVANCEDGRAPH", true);
       }}};
  for (const auto& [chart, action] : clickable) {
    const QString view = QString::fromLatin1(chart) + QStringLiteral("View");
    if (auto* found = FindComponent<QChartView>(*this, view)) {
      new ClickFilter(found->viewport(), action);
    }
  }
  // The hidden "Matrix" button of the curve panel opens the fit's diagnostic view.
  onClick("BitBtn14", [this] {
    MatrixViewDialog view(this);
    view.Fill(state_.Curve);
    view.exec();
  });
  if (auto* panel = FindComponent<GraphPanel>(*this, QStringLiteral("GraphPanel"))) {
    onClick("BitBtn15", [this, panel] { PrintChartClick(panel->ActiveChart()); });
    connect(&panel->Baselines(), &BaselineComparisonView::Chosen, this,
            &MainWindow::ChooseBaseline);
  }
  if (auto* years = form_->Find<QComboBox>("YearsCombo")) {
    connect(years, &QComboBox::currentIndexChanged, this, [this](int item) {
      SetPaybackHorizon(charts_, item);
      views_.Render();
    });
  }
}

}  // namespace kavro
