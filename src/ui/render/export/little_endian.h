/*
 * Byte writers that append values low byte first; each wider writer is built from two calls to the
 * narrower one.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace kavro {

// Appends numbers and texts in the little-endian layout of the Office binary formats.
inline void PutU8(QByteArray& out, std::uint8_t value) { out.append(static_cast<char>(value)); }

inline void PutU16(QByteArray& out, std::uint16_t value) {
  PutU8(out, value & 0xFF);
  PutU8(out, value >> 8);
}

inline void PutU32(QByteArray& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

inline void PutF64(QByteArray& out, double value) {
  std::uint64_t bits = 0;
  // memcpy copies the double's bit pattern into an integer, and the low 32 bits go out first.
  std::memcpy(&bits, &value, sizeof bits);
  PutU32(out, static_cast<std::uint32_t>(bits));
  PutU32(out, static_cast<std::uint32_t>(bits >> 32));
}

inline void PutUtf16(QByteArray& out, const QString& text) {
  // Writes one 16-bit unit per QChar with no length or terminator, so a character outside the BMP
  // goes out as its two surrogate units.
  for (const QChar c : text) PutU16(out, c.unicode());
}

}  // namespace kavro
