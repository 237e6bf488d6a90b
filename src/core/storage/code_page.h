#pragma once

#include <string>
#include <string_view>

namespace kavro {

// Analysis files hold single-byte text in the Windows-1252 code page (Latin-1 plus the
// typographic signs and the euro at 0x80..0x9F); the program works in UTF-8.

// UTF-8 to Windows-1252; a character the code page lacks, or a malformed byte, becomes "?".
std::string ToWindows1252(std::string_view utf8);

// Windows-1252 to UTF-8; the five unassigned bytes keep their C1 control code points.
std::string FromWindows1252(std::string_view bytes);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace kavro
