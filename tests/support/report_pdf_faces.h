#pragma once

#include "render/report_painter.h"
#include "support/embedded_fonts.h"
#include "support/report_fixture.h"

namespace kavro::test {

// The faces a PDF of the report embeds, found once per test run.
inline const EmbeddedFaces& ReportPdfFaces() {
  static const EmbeddedFaces faces = [] {
    ReportFixture f;
    const QString pdf = f.temp.filePath(QStringLiteral("faces.pdf"));
    return WriteReportPdf(f.Prepare(), pdf) ? EmbeddedFacesOf(pdf) : EmbeddedFaces{};
  }();
  return faces;
}

}  // namespace kavro::test
