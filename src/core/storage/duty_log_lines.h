#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace kavro {

enum class LogEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

// The encoding of a text file from its first bytes: a byte order mark, else the zero bytes of
// UTF-16 text, else UTF-8 when the bytes are valid UTF-8 (a sequence cut off at the end of `head`
// counts as valid), else Windows-1252.
LogEncoding DetectLogEncoding(std::string_view head);

// One line of a log, without its line end.
struct LogLine {
  std::string_view Text;  // valid until the next call of Next
  long Number = 0;        // 1-based, as an editor counts them
  bool TooLong = false;   // longer than kMaxLogLineBytes; Text is then empty
};

// Lines longer than this are no rows of a log; they are reported, not kept.
inline constexpr std::size_t kMaxLogLineBytes = 64 * 1024;

// Reads a text stream line by line in chunks, whatever its size: UTF-16 becomes UTF-8, UTF-8
// and Windows-1252 bytes pass unchanged (numbers and time stamps are ASCII in both); a byte
// order mark of the encoding is skipped. Lines end at LF, CR LF or a lone CR.
class LogLineSource {
 public:
  LogLineSource(std::istream& in, LogEncoding encoding);

  // The next line; false at the end of the stream.
  bool Next(LogLine& line);
  // Bytes taken from the stream so far.
  std::uint64_t BytesRead() const { return bytesRead_; }

 private:
  bool Fill();
  void DecodeUtf16(std::size_t size);

  std::istream& in_;
  LogEncoding encoding_;
  std::vector<char> raw_;
  std::string text_;  // decoded text of the current chunk
  std::size_t at_ = 0;
  std::string pending_;  // the start of a line that runs into the next chunk
  bool pendingTooLong_ = false;
  bool afterCr_ = false;  // the last line ended with CR: an LF next belongs to it
  bool started_ = false;
  bool ended_ = false;
  long number_ = 0;
  std::uint64_t bytesRead_ = 0;
  std::string carry_;  // an odd byte of UTF-16 left at the end of a chunk
  char16_t highSurrogate_ = 0;
};

}  // namespace kavro
