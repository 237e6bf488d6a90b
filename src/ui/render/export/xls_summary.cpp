#include "render/export/xls_summary.h"

#include <utility>
#include <vector>

#include "render/export/little_endian.h"

namespace kavro {

namespace {

constexpr std::uint16_t kCodePageProperty = 1;
constexpr std::uint16_t kTitleProperty = 2;
constexpr std::uint16_t kAuthorProperty = 4;
constexpr std::uint16_t kApplicationProperty = 18;
constexpr std::uint16_t kTypeShort = 0x0002;
constexpr std::uint16_t kTypeString = 0x001E;
constexpr std::uint16_t kWindowsLatin = 1252;
// The summary information property set's format id, in its stored byte order.
constexpr char kSummaryFormat[] = "E0859FF2F94F6810AB9108002B27B3D9";

void PadToFour(QByteArray& out) {
  while (out.size() % 4 != 0) PutU8(out, 0);
}

// A text in Windows Latin, characters it lacks as "?", with its terminating zero.
QByteArray StringValue(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    bytes.append(code < 0x80 || (code >= 0xA0 && code <= 0xFF) ? static_cast<char>(code) : '?');
  }
  bytes.append('\0');
  QByteArray value;
  PutU32(value, kTypeString);
  PutU32(value, static_cast<std::uint32_t>(bytes.size()));
  value += bytes;
  PadToFour(value);
  return value;
}

}  // namespace

QByteArray XlsSummaryInformation(const PreparedReport& report) {
  QByteArray codePage;
  PutU32(codePage, kTypeShort);
  PutU16(codePage, kWindowsLatin);
  PutU16(codePage, 0);
  const std::vector<std::pair<std::uint32_t, QByteArray>> properties{
      {kCodePageProperty, codePage},
      {kTitleProperty, StringValue(report.Title)},
      {kAuthorProperty, StringValue(report.Author)},
      {kApplicationProperty, StringValue(report.Author)},
  };

  const auto count = static_cast<std::uint32_t>(properties.size());
  std::uint32_t offset = 8 + 8 * count;  // size, count and the table of offsets
  QByteArray table;
  QByteArray values;
  for (const auto& [id, value] : properties) {
    PutU32(table, id);
    PutU32(table, offset);
    values += value;
    offset += static_cast<std::uint32_t>(value.size());
  }
  QByteArray section;
  PutU32(section, offset);
  PutU32(section, count);
  section += table + values;

  QByteArray stream;
  PutU16(stream, 0xFFFE);      // byte order
  PutU16(stream, 0);           // version
  PutU32(stream, 0x00020006);  // written on 32-bit Windows
  stream.append(16, '\0');     // no class id
  PutU32(stream, 1);           // one property set
  stream += QByteArray::fromHex(kSummaryFormat);
  PutU32(stream, static_cast<std::uint32_t>(stream.size() + 4));
  return stream + section;
}

}  // namespace kavro
