#pragma once

// A small prepared report as the generator hands it to the export engines: captions with
// values beside them, a grouped number, a German caption, a multi-line block, a bold heading,
// a framed rectangle, a rule and a chart picture. Positions are mm on a US-letter sheet.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

#include "render/prepared_report.h"

namespace kavro::test {

inline PreparedObject SampleText(std::string name, QRectF rect, QString text,
                                 ReportAlign align = ReportAlign::Left, bool bold = false) {
  PreparedObject object;
  object.Name = std::move(name);
  object.Kind = ReportObjectKind::Text;
  object.Rect = rect;
  object.Text = std::move(text);
  object.Align = align;
  object.Bold = bold;
  return object;
}

inline PreparedObject SampleShape(std::string name, ReportObjectKind kind, QRectF rect) {
  PreparedObject object;
  object.Name = std::move(name);
  object.Kind = kind;
  object.Rect = rect;
  object.Frame = kind == ReportObjectKind::Rectangle;
  return object;
}

// A bar chart of 600 x 300 pixels: wider than tall, narrower in shape than its 191 x 100 mm
// place, so a picture that keeps its aspect ratio is centred left to right.
inline QImage SampleChart() {
  QImage chart(600, 300, QImage::Format_ARGB32);
  chart.fill(Qt::white);
  QPainter painter(&chart);
  painter.setPen(Qt::black);
  painter.drawLine(40, 260, 580, 260);
  painter.drawLine(40, 20, 40, 260);
  const QColor colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e)};
  for (int bar = 0; bar < 10; ++bar) {
    painter.fillRect(60 + bar * 52, 260 - (bar + 1) * 22, 36, (bar + 1) * 22, colours[bar % 2]);
  }
  return chart;
}

inline PreparedReport SampleReport() {
  PreparedReport report;
  report.DecimalSeparator = '.';
  report.GroupSeparator = ',';

  PreparedPage first;
  first.Name = "Page1";
  first.Objects = {
      SampleShape("Shape1", ReportObjectKind::Rectangle, QRectF(11, 109, 70, 89)),
      SampleText("APPLICATION_TYPE", QRectF(12, 102, 37, 5), "Fan Analysis", ReportAlign::Left,
                 true),
      SampleText("CUSTOMER_INFO_FIELD", QRectF(27, 72, 70, 28),
                 "Brevik Facilities\n12 Harbour Road\nSpringfield"),
      SampleText("Memo2", QRectF(12, 110, 42, 5), "System Data", ReportAlign::Left, true),
      SampleText("COMPARE_SYSTEM_01", QRectF(12, 148, 42, 5), "Motor Power:"),
      SampleText("MOTOR_POWER_FIELD", QRectF(55, 148, 24, 5), "7.50 HP", ReportAlign::Right),
      SampleText("HOURS_CAPTION", QRectF(12, 153.4, 42, 5), "Operating Hours:"),
      SampleText("HOURS_OF_OPERATION", QRectF(55, 153, 24, 5), "12,345", ReportAlign::Right),
      SampleText("Memo84", QRectF(126, 192, 57, 5), "Jährliche Kosteneinspar.:", ReportAlign::Left,
                 true),
      SampleText("ANNUAL_POWER_SAVINGS_FIELD", QRectF(185, 192, 19, 5), "€ 1,234",
                 ReportAlign::Right, true),
      SampleShape("Line1", ReportObjectKind::Line, QRectF(126, 186, 11, 0)),
  };
  report.Pages.push_back(first);

  PreparedPage graphs;
  graphs.Name = "GRAPH_PAGE1";
  PreparedObject chart;
  chart.Name = "ENERGY_PICTURE1";
  chart.Kind = ReportObjectKind::Picture;
  chart.Rect = QRectF(12, 17, 191, 100);
  chart.Picture = SampleChart();
  chart.Stretch = false;
  graphs.Objects = {
      SampleShape("Shape2", ReportObjectKind::Rectangle, QRectF(10, 15, 196, 243)),
      chart,
      SampleText("PRODUCT_NAME", QRectF(90, 267, 30, 5), "Kavro® Tallowin", ReportAlign::Left,
                 true),
      SampleText("PAGE_CAPTION", QRectF(170, 267, 15.1, 6), "Seite:", ReportAlign::Right),
      SampleText("PAGE_NUMBER", QRectF(185.8, 267, 13.2, 6), "2"),
  };
  report.Pages.push_back(graphs);
  return report;
}

}  // namespace kavro::test
