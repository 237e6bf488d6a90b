#include "render/export/xls_styles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "render/export/biff_records.h"
#include "render/export/little_endian.h"

namespace kavro {

namespace {

constexpr std::uint16_t kDefaultFontTwips = 200;  // Arial 10
constexpr int kBuiltInFonts = 4;
constexpr std::uint16_t kFirstCustomFormat = 164;
constexpr int kStyleXfs = 15;
constexpr std::uint16_t kStyleXfFlags = 0xFFF5;  // locked, a style, no parent
constexpr std::uint16_t kCellXfFlags = 0x0001;   // locked, the Normal style as parent
constexpr std::uint8_t kAlignBottom = 0x20;
constexpr std::uint16_t kAutomaticColours = 0x20C0;

using FontKey = std::tuple<std::uint16_t, bool, bool>;  // height in twips, bold, underlined

QByteArray Font(const FontKey& font) {
  const auto& [twips, bold, underline] = font;
  QByteArray data;
  PutU16(data, twips);
  PutU16(data, bold ? 0x0001 : 0);  // the old bold flag, which readers still look at
  PutU16(data, 0x7FFF);             // automatic colour
  PutU16(data, bold ? 700 : 400);
  PutU16(data, 0);  // neither superscript nor subscript
  PutU8(data, underline ? 1 : 0);
  PutU8(data, 2);  // a sans-serif family
  PutU8(data, 0);  // ANSI character set
  PutU8(data, 0);
  data += ShortUnicodeString(QStringLiteral("Arial"));
  return BiffRecord(biff::kFont, data);
}

QByteArray Xf(std::uint16_t font, std::uint16_t format, std::uint16_t flags, std::uint8_t align,
              std::uint8_t used) {
  QByteArray data;
  PutU16(data, font);
  PutU16(data, format);
  PutU16(data, flags);
  PutU8(data, align);
  PutU8(data, 0);  // no rotation
  PutU8(data, 0);  // no indent
  PutU8(data, used);
  PutU32(data, 0);  // no borders
  PutU32(data, 0);  // no border colours, no fill pattern
  PutU16(data, kAutomaticColours);
  return BiffRecord(biff::kXf, data);
}

std::uint8_t Alignment(const SheetCellStyle& style) {
  std::uint8_t align = 1;  // left
  if (style.Align == ReportAlign::Center) align = 2;
  if (style.Align == ReportAlign::Right) align = 3;
  if (style.Wrap) align |= 0x08;
  return align;  // vertically at the top
}

// Font numbers skip 4, which Excel 97-2003 never uses.
std::uint16_t FontNumber(int index) {
  return static_cast<std::uint16_t>(index < 4 ? index : index + 1);
}

}  // namespace

QByteArray XlsStyleRecords(const std::vector<SheetCellStyle>& styles) {
  std::vector<FontKey> fonts(kBuiltInFonts, FontKey{kDefaultFontTwips, false, false});
  QStringList formats;
  QByteArray cellXfs;
  for (const SheetCellStyle& style : styles) {
    const FontKey font{static_cast<std::uint16_t>(std::lround(style.Points * 20)), style.Bold,
                       style.Underline};
    auto place = std::find(fonts.begin() + kBuiltInFonts, fonts.end(), font);
    if (place == fonts.end()) place = fonts.insert(fonts.end(), font);
    std::uint16_t format = 0;  // General
    if (!style.NumberFormat.isEmpty()) {
      if (!formats.contains(style.NumberFormat)) formats.append(style.NumberFormat);
      format = static_cast<std::uint16_t>(kFirstCustomFormat + formats.indexOf(style.NumberFormat));
    }
    // All of font, format, alignment, border, fill and protection are the cell's own.
    cellXfs += Xf(FontNumber(static_cast<int>(place - fonts.begin())), format, kCellXfFlags,
                  Alignment(style), 0xFC);
  }

  QByteArray out;
  for (const FontKey& font : fonts) out += Font(font);
  for (qsizetype f = 0; f < formats.size(); ++f) {
    QByteArray data;
    PutU16(data, static_cast<std::uint16_t>(kFirstCustomFormat + f));
    data += UnicodeString(formats[f]);
    out += BiffRecord(biff::kFormat, data);
  }
  out += Xf(0, 0, kStyleXfFlags, kAlignBottom, 0x00);
  for (int xf = 1; xf < kStyleXfs; ++xf) out += Xf(0, 0, kStyleXfFlags, kAlignBottom, 0xF4);
  out += Xf(0, 0, kCellXfFlags, kAlignBottom, 0x00);
  out += cellXfs;
  QByteArray normal;
  PutU16(normal, 0x8000);  // built-in style on XF 0
  PutU8(normal, 0);        // Normal
  PutU8(normal, 0xFF);
  return out + BiffRecord(biff::kStyle, normal);
}

}  // namespace kavro
