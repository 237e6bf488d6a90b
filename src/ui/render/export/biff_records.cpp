/*
 * Builds BIFF8 records, splitting long data into CONTINUE records, and encodes texts as a length
 * followed by UTF-16 with the flag byte set to 1.
 */
#include "render/export/biff_records.h"

#include "render/export/little_endian.h"

namespace kavro {

QByteArray BiffRecord(std::uint16_t type, const QByteArray& data) {
  QByteArray out;
  qsizetype at = 0;
  // The do-loop makes empty data still yield one record of length 0. For example, 10000 bytes give
  // the typed record with 8224 bytes and one CONTINUE record with 1776.
  do {
    const QByteArray part = data.mid(at, biff::kMostRecordData);
    PutU16(out, at == 0 ? type : biff::kContinue);
    PutU16(out, static_cast<std::uint16_t>(part.size()));
    out += part;
    at += part.size();
  } while (at < data.size());
  return out;
}

QByteArray ShortUnicodeString(const QString& text) {
  const QString kept = text.left(255);
  QByteArray out;
  PutU8(out, static_cast<std::uint8_t>(kept.size()));
  PutU8(out, 1);  // two bytes per character
  PutUtf16(out, kept);
  return out;
}

QByteArray UnicodeString(const QString& text) {
  const QString kept = text.left(0xFFFF);
  QByteArray out;
  PutU16(out, static_cast<std::uint16_t>(kept.size()));
  PutU8(out, 1);
  PutUtf16(out, kept);
  return out;
}

}  // namespace kavro
