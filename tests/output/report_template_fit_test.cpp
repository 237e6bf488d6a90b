#include <gtest/gtest.h>

#include <QString>

#include "render/report_template_file.h"
#include "support/report_pdf_faces.h"

namespace kavro::test {
namespace {

// Every caption of a template that does not widen with its text fits its box, measured with
// the faces the PDF embeds; a caption that does not fit is clipped in print.
class TemplateCaptions : public testing::TestWithParam<int> {};

TEST_P(TemplateCaptions, FitTheirBoxes) {
  const EmbeddedFaces& faces = ReportPdfFaces();
  ASSERT_TRUE(faces.Regular.IsValid() && faces.Bold.IsValid());
  const ReportTemplate report = LoadReportTemplate(KAVRO_REPORT_TEMPLATE_DIR, GetParam());
  ASSERT_FALSE(report.Pages.empty());
  int measured = 0;
  for (const ReportTemplatePage& page : report.Pages) {
    for (const ReportTemplateObject& object : page.Objects) {
      if (object.Kind != ReportObjectKind::Text || object.AutoWidth || object.Text.empty()) {
        continue;
      }
      // The widest page number a report prints.
      const QString text = QString::fromStdString(object.Text).replace("[Page#]", "5");
      const QStringList lines = text.split('\r');
      const MeasuringFont& face = faces.Of(object.Bold);
      const double points = ReportFontPoints(object.FontPx);
      for (const QString& line : lines) {
        EXPECT_LE(face.WidthMm(line, points), object.W)
            << object.Name << " \"" << line.toStdString() << "\"";
      }
      EXPECT_LE(face.LineSpacingMm(points) * lines.size(), object.H + 0.05) << object.Name;
      ++measured;
    }
  }
  EXPECT_GT(measured, 60);
}

INSTANTIATE_TEST_SUITE_P(Languages, TemplateCaptions, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& language) {
                           return language.param == 1 ? "German" : "English";
                         });

}  // namespace
}  // namespace kavro::test
