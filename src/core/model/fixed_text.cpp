/*
 * Counts UTF-8 code points by skipping continuation bytes, and cuts just before the first lead
 * byte past maxChars, so no character is split.
 */
#include "model/fixed_text.h"

namespace kavro {

namespace {
bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }
}  // namespace

std::string CutText(std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(static_cast<unsigned char>(text[i]))) continue;
    if (chars == maxChars) return std::string(text.substr(0, i));
    ++chars;
  }
  return std::string(text);
}

}  // namespace kavro
