/*
 * Detects a text file's encoding and reads it as lines in bounded memory. Fill reads 256 KiB
 * chunks into text_, skipping a byte order mark in the first chunk and decoding UTF-16 to UTF-8,
 * carrying an odd byte and a high surrogate from chunk to chunk. Next scans text_ for line ends. A
 * line inside one chunk comes back as a view into text_, while one that crosses chunks is joined
 * in pending_, so a line's text lasts only until the next call.
 */
#include "storage/duty_log_lines.h"

#include <algorithm>

#include "storage/code_page.h"

namespace kavro {

namespace {

constexpr std::size_t kChunkBytes = 256 * 1024;

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// Whether `bytes` are UTF-8; a sequence cut off at the very end passes.
bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int follow = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
    } else {
      // C0, C1, F5 to FF and lone continuation bytes cannot begin a sequence.
      return false;
    }
    for (int k = 1; k <= follow; ++k) {
      if (i + k >= bytes.size()) return true;
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

LogEncoding DetectLogEncoding(std::string_view head) {
  if (StartsWith(head, kUtf8Mark)) return LogEncoding::Utf8;
  if (StartsWith(head, kUtf16LEMark)) return LogEncoding::Utf16LE;
  if (StartsWith(head, kUtf16BEMark)) return LogEncoding::Utf16BE;
  // Text of UTF-16 without a mark: the zero high bytes of its ASCII characters all on one side.
  const std::size_t pairs = std::min<std::size_t>(head.size(), 4096) / 2;
  std::size_t evenZeros = 0, oddZeros = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    evenZeros += head[2 * i] == '\0';
    oddZeros += head[2 * i + 1] == '\0';
  }
  if (pairs > 0 && oddZeros * 10 >= pairs * 3 && evenZeros * 20 < pairs) {
    return LogEncoding::Utf16LE;
  }
  if (pairs > 0 && evenZeros * 10 >= pairs * 3 && oddZeros * 20 < pairs) {
    return LogEncoding::Utf16BE;
  }
  return IsUtf8(head) ? LogEncoding::Utf8 : LogEncoding::Windows1252;
}

LogLineSource::LogLineSource(std::istream& in, LogEncoding encoding)
    : in_(in), encoding_(encoding), raw_(kChunkBytes) {}

void LogLineSource::DecodeUtf16(std::size_t size) {
  text_.clear();
  std::string_view bytes(raw_.data(), size);
  std::string joined;
  // Bytes carried from the last chunk come first, so a unit split between chunks is read whole.
  if (!carry_.empty()) {
    joined = carry_ + std::string(bytes);
    carry_.clear();
    bytes = joined;
  }
  const bool little = encoding_ == LogEncoding::Utf16LE;
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    const char16_t unit =
        little ? static_cast<char16_t>(a | (b << 8)) : static_cast<char16_t>((a << 8) | b);
    // The high surrogate may come from the previous chunk. Paired with a low one, D83D DE00 gives
    // U+1F600; unpaired it becomes U+FFFD, and the current unit is then decoded on its own.
    if (highSurrogate_ != 0) {
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        AppendUtf8(text_, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
        highSurrogate_ = 0;
        continue;
      }
      AppendUtf8(text_, kReplacement);
      highSurrogate_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      // A low surrogate with no high one before it becomes U+FFFD.
      AppendUtf8(text_, kReplacement);
    } else {
      AppendUtf8(text_, unit);
    }
  }
  // An odd last byte waits for the next chunk.
  carry_.assign(bytes.substr(i));
}

bool LogLineSource::Fill() {
  if (ended_) return false;
  in_.read(raw_.data(), static_cast<std::streamsize>(raw_.size()));
  std::size_t size = static_cast<std::size_t>(in_.gcount());
  bytesRead_ += size;
  // A short read marks the end, so later calls read nothing more.
  if (size < raw_.size()) ended_ = true;
  std::size_t skip = 0;
  if (!started_) {
    started_ = true;
    const std::string_view head(raw_.data(), size);
    if (encoding_ == LogEncoding::Utf8 && StartsWith(head, kUtf8Mark)) skip = kUtf8Mark.size();
    if (encoding_ == LogEncoding::Utf16LE && StartsWith(head, kUtf16LEMark)) skip = 2;
    if (encoding_ == LogEncoding::Utf16BE && StartsWith(head, kUtf16BEMark)) skip = 2;
  }
  if (encoding_ == LogEncoding::Utf16LE || encoding_ == LogEncoding::Utf16BE) {
    // Moving out the mark lets DecodeUtf16 read from the start of raw_.
    if (skip > 0) std::copy(raw_.data() + skip, raw_.data() + size, raw_.data());
    DecodeUtf16(size - skip);
  } else {
    text_.assign(raw_.data() + skip, size - skip);
  }
  at_ = 0;
  return size > 0;
}

bool LogLineSource::Next(LogLine& line) {
  pending_.clear();
  pendingTooLong_ = false;
  for (;;) {
    if (at_ == text_.size() && !Fill()) {
      // At the end of the stream, a line without a line end is still returned; a too-long one
      // comes back empty and flagged.
      if (pending_.empty() && !pendingTooLong_) return false;
      // The last line has no line end.
      line = {pendingTooLong_ ? std::string_view() : std::string_view(pending_), ++number_,
              pendingTooLong_};
      return true;
    }
    // A chunk can decode to no text, such as one UTF-16 byte being carried; the loop then reads
    // on.
    if (at_ == text_.size()) continue;
    // An LF at the start of a chunk after a CR ending the last line belongs to that CR, so CR LF
    // split across chunks is one line end.
    if (afterCr_) {
      afterCr_ = false;
      if (text_[at_] == '\n') ++at_;
      continue;
    }
    std::size_t end = at_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    const std::string_view segment(text_.data() + at_, end - at_);
    if (!pendingTooLong_) {
      // Once a line passes kMaxLogLineBytes its pieces are dropped and the rest is skipped up to
      // its line end. There it is reported as too long, with empty text but still numbered.
      if (pending_.size() + segment.size() > kMaxLogLineBytes) {
        pendingTooLong_ = true;
        pending_.clear();
      } else if (end == text_.size() || !pending_.empty()) {
        pending_ += segment;
      }
    }
    if (end == text_.size()) {
      at_ = end;
      continue;
    }
    afterCr_ = text_[end] == '\r';
    at_ = end + 1;
    if (pendingTooLong_) {
      line = {std::string_view(), ++number_, true};
    } else {
      line = {pending_.empty() ? segment : std::string_view(pending_), ++number_, false};
    }
    return true;
  }
}

}  // namespace kavro
