#pragma once

#include <string>
#include <string_view>

namespace kavro {

// Text put together by appending its parts. Written so rather than as "(" + text + ")" or
// "G" + std::to_string(3): GCC 12 warns wrongly (-Wrestrict) where a literal is put before a
// temporary string.
template <typename... Parts>
std::string Concat(const Parts&... parts) {
  std::string text;
  (text.append(parts), ...);
  return text;
}

// "G" and 3 give "G3": the names of numbered fields, check boxes and report objects.
inline std::string Numbered(std::string_view prefix, int number) {
  return Concat(prefix, std::to_string(number));
}

}  // namespace kavro
