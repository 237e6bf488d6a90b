/*
 * Converts text between UTF-8 and Windows-1252, one character at a time. Bytes below 0x80 and from
 * 0xA0 to 0xFF are the same number as the code point. Only 0x80..0x9F go through kHighControls:
 * indexed when decoding, searched linearly when encoding. NextCodePoint reads UTF-8 and AppendUtf8
 * writes it.
 */
#include "storage/code_page.h"

#include <array>
#include <cstdint>

namespace kavro {

namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones map to their C1 controls.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
  // For example, byte 0x80 is index 0 and gives 0x20AC.
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

char ByteOf(char32_t codePoint) {
  // Code points 0x80..0x9F are not in these ranges, so only the C1 controls listed in the table
  // round-trip.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  // This also covers 0xFFFD from malformed input.
  return '?';
}

// Decodes one UTF-8 character at `i` and advances past it; 0xFFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  // The lead byte is always consumed, so i advances on every call and the loop in ToWindows1252
  // ends.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    c = lead & 0x07;
  } else {
    // A stray continuation byte, or a lead of 0xF8 or above, gives 0xFFFD after consuming that one
    // byte.
    return 0xFFFD;
  }
  for (int k = 0; k < length; ++k) {
    // A cut-off sequence stops at the offending byte without consuming it, so the next call starts
    // there.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

// The encoding depends on the range. For example, 0xE9 becomes 0xC0|3 = C3, then 0x80|0x29 = A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // The output never has more bytes than the input, so this reserve is enough.
  for (std::size_t i = 0; i < utf8.size();) out += ByteOf(NextCodePoint(utf8, i));
  return out;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // A byte can grow to three UTF-8 bytes (the euro sign), so the reserve is only a starting size.
  for (const char byte : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
  return out;
}

}  // namespace kavro
