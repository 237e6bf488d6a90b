#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kavro {

// Record types of the Excel 97-2003 (BIFF8) workbook stream.
namespace biff {
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kWindow1 = 0x003D;
constexpr std::uint16_t kDateMode = 0x0022;
constexpr std::uint16_t kFont = 0x0031;
constexpr std::uint16_t kFormat = 0x041E;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kStyle = 0x0293;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kExtSst = 0x00FF;
constexpr std::uint16_t kDrawingGroup = 0x00EB;
constexpr std::uint16_t kDrawing = 0x00EC;
constexpr std::uint16_t kObj = 0x005D;
constexpr std::uint16_t kDefaultRowHeight = 0x0225;
constexpr std::uint16_t kDefColWidth = 0x0055;
constexpr std::uint16_t kColInfo = 0x007D;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kRow = 0x0208;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kWindow2 = 0x023E;
constexpr std::uint16_t kMergeCells = 0x00E5;
constexpr std::uint16_t kWsBool = 0x0081;
constexpr std::uint16_t kLeftMargin = 0x0026;
constexpr std::uint16_t kRightMargin = 0x0027;
constexpr std::uint16_t kTopMargin = 0x0028;
constexpr std::uint16_t kBottomMargin = 0x0029;
constexpr std::uint16_t kSetup = 0x00A1;

constexpr qsizetype kMostRecordData = 8224;
}  // namespace biff

// One record; data past the largest record size goes on in CONTINUE records.
QByteArray BiffRecord(std::uint16_t type, const QByteArray& data);

// A text of at most 255 characters with a one-byte length, stored as UTF-16.
QByteArray ShortUnicodeString(const QString& text);

// A text with a two-byte length, stored as UTF-16.
QByteArray UnicodeString(const QString& text);

}  // namespace kavro
