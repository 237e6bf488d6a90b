/*
 * Collects the workbook's distinct texts in first-use order and writes them as one shared string
 * table. Add hands back a text's number, reusing the number of an equal text, and counts every
 * call as a use. Records then writes both counts and each text as UTF-16, going on in further
 * records wherever one fills, plus an index giving the stream position of each bucket's first
 * text. Records reflects only the Adds made before it, so it must be called after the last one.
 */
#include "render/export/xls_strings.h"

#include <algorithm>
#include <vector>

#include "render/export/biff_records.h"
#include "render/export/little_endian.h"

namespace kavro {

namespace {

constexpr std::uint16_t kFewestPerBucket = 8;
constexpr std::uint16_t kMostBuckets = 128;
constexpr std::uint8_t kTwoByteCharacters = 1;

}  // namespace

std::uint32_t XlsStrings::Add(const QString& text) {
  ++uses_;
  const auto found = numbers_.constFind(text);
  if (found != numbers_.constEnd()) return *found;
  const auto number = static_cast<std::uint32_t>(texts_.size());
  texts_.append(text);
  numbers_.insert(text, number);
  return number;
}

QByteArray XlsStrings::Records(std::uint32_t at) const {
  // At least 8 texts per bucket, and more from 1024 texts on, so there are about 128 buckets at
  // most: 2000 texts give 2000 / 128 + 1 = 16 per bucket.
  const auto perBucket = static_cast<std::uint16_t>(
      std::max<qsizetype>(kFewestPerBucket, texts_.size() / kMostBuckets + 1));
  QByteArray out;
  QByteArray data;
  const auto flush = [&] {
    // The first record written is the SST and every later one is a CONTINUE.
    PutU16(out, out.isEmpty() ? biff::kSst : biff::kContinue);
    PutU16(out, static_cast<std::uint16_t>(data.size()));
    out += data;
    data.clear();
  };
  QByteArray index;
  PutU16(index, perBucket);

  PutU32(data, uses_);
  PutU32(data, static_cast<std::uint32_t>(texts_.size()));
  for (qsizetype n = 0; n < texts_.size(); ++n) {
    QByteArray characters;
    PutUtf16(characters, texts_[n]);
    // The length and flags of a text are never split from its first character.
    if (data.size() + 3 + std::min<qsizetype>(2, characters.size()) > biff::kMostRecordData) {
      flush();
    }
    if (n % perBucket == 0) {
      // The 4 counts the record header before the data, so the stream position is `at`, plus the
      // bytes already flushed, plus this offset within the record.
      const auto offset = static_cast<std::uint32_t>(4 + data.size());
      PutU32(index, at + static_cast<std::uint32_t>(out.size()) + offset);
      PutU16(index, static_cast<std::uint16_t>(offset));
      PutU16(index, 0);
    }
    PutU16(data, static_cast<std::uint16_t>(texts_[n].size()));
    PutU8(data, kTwoByteCharacters);
    // A text that does not fit goes on in a CONTINUE record, which repeats the flags byte.
    for (qsizetype done = 0;;) {
      // Room is rounded down to an even count so that no UTF-16 character is split between two
      // records.
      const qsizetype room = (biff::kMostRecordData - data.size()) & ~qsizetype{1};
      const qsizetype part = std::min(room, characters.size() - done);
      data += characters.mid(done, part);
      done += part;
      if (done == characters.size()) break;
      flush();
      PutU8(data, kTwoByteCharacters);
    }
  }
  flush();
  return out + BiffRecord(biff::kExtSst, index);
}

}  // namespace kavro
