#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavro {

// Cuts a UTF-8 text to its first `maxChars` characters (code points, not bytes).
std::string CutText(std::string_view text, std::size_t maxChars);

// A text of at most N characters; longer input is cut, never rejected.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedText() = default;
  FixedText(std::string_view text) : text_(CutText(text, N)) {}       // NOLINT: implicit by design
  FixedText(const char* text) : FixedText(std::string_view(text)) {}  // NOLINT
  FixedText(const std::string& text) : FixedText(std::string_view(text)) {}  // NOLINT

  FixedText& operator=(std::string_view text) {
    text_ = CutText(text, N);
    return *this;
  }
  FixedText& operator=(const char* text) { return *this = std::string_view(text); }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT: reads like a plain text
  bool empty() const { return text_.empty(); }
  void clear() { text_.clear(); }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const FixedText& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
};

}  // namespace kavro
