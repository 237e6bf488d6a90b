/*
 * Builds a version 3 compound file that holds one stream. The layout is the 512-byte header, then
 * the zero-padded stream sectors, then one directory sector, then the allocation table (FAT)
 * sectors, then any extension (DIFAT) sectors. Sector numbers are fixed in that order before
 * anything is written, and the bytes are appended in the same order, so every id in the header and
 * tables points at its own data.
 */
#include "output/export/compound_file.h"

#include <vector>

#include "output/export/little_endian.h"

namespace kavro {

namespace {

constexpr qsizetype kSectorSize = 512;
constexpr qsizetype kSmallestRegularStream = 4096;  // smaller streams would go to the mini stream
// A sector of 512 bytes holds 128 four-byte sector ids.
constexpr std::uint32_t kIdsPerSector = kSectorSize / 4;
constexpr std::uint32_t kHeaderFatIds = 109;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
// A directory entry is 128 bytes, so one 512-byte sector holds four of them: 64 name bytes, 4
// length, type and colour bytes, 12 link bytes, 36 id, state and time bytes, and 12 start, size
// and high-size bytes.
constexpr int kEntriesPerSector = 4;

// This is a ceiling division; for example, 130 ids at 128 per sector need 2 sectors.
std::uint32_t SectorsFor(std::uint32_t count, std::uint32_t perSector) {
  return (count + perSector - 1) / perSector;
}

void PutEntry(QByteArray& out, const QString& name, std::uint8_t type, std::uint32_t child,
              std::uint32_t start, std::uint32_t size) {
  QByteArray entry;
  PutUtf16(entry, name);
  entry.append(64 - entry.size(), '\0');
  // The name length is counted in bytes and includes the terminator, which comes from the zero
  // padding above; an unused entry with an empty name gets 0.
  PutU16(entry, name.isEmpty() ? 0 : static_cast<std::uint16_t>((name.size() + 1) * 2));
  PutU8(entry, type);
  PutU8(entry, type == 0 ? 0 : 1);  // black in the red-black tree of a storage's entries
  // No left or right sibling; each storage lists its entries only through its child link.
  PutU32(entry, kNoEntry);
  PutU32(entry, kNoEntry);
  PutU32(entry, child);
  entry.append(16 + 4 + 8 + 8, '\0');  // class id, state bits, creation and change times
  PutU32(entry, start);
  PutU32(entry, size);
  PutU32(entry, 0);
  out += entry;
}

}  // namespace

QByteArray CompoundFile(const QString& streamName, QByteArray stream) {
  // The stream is rounded up to whole sectors and to at least 4096 bytes; for example, 100 bytes
  // become 4096 (8 sectors), and 5000 become 5120 (10 sectors).
  const qsizetype padded = std::max(kSmallestRegularStream,
                                    (stream.size() + kSectorSize - 1) / kSectorSize * kSectorSize);
  stream.append(padded - stream.size(), '\0');
  const auto streamSectors = static_cast<std::uint32_t>(padded / kSectorSize);
  const std::uint32_t directorySector = streamSectors;

  // The allocation table must also list its own sectors and those of its extension.
  std::uint32_t fatSectors = 1;
  std::uint32_t difatSectors = 0;
  // Adding FAT or DIFAT sectors can raise the number of ids to list, so the counts are recomputed
  // until they stop changing. For example, 8 stream sectors need SectorsFor(8+1+1+0, 128) = 1 FAT
  // sector at once. Past 109 FAT sectors, each DIFAT sector lists 127 more, because its last id
  // links to the next one.
  for (;;) {
    const std::uint32_t needFat =
        SectorsFor(streamSectors + 1 + fatSectors + difatSectors, kIdsPerSector);
    const std::uint32_t needDifat =
        needFat > kHeaderFatIds ? SectorsFor(needFat - kHeaderFatIds, kIdsPerSector - 1) : 0;
    if (needFat == fatSectors && needDifat == difatSectors) break;
    fatSectors = needFat;
    difatSectors = needDifat;
  }
  const std::uint32_t firstFat = directorySector + 1;
  const std::uint32_t firstDifat = firstFat + fatSectors;

  std::vector<std::uint32_t> fat(fatSectors * kIdsPerSector, kFreeSector);
  // The stream occupies sectors 0 to streamSectors−1 in one consecutive chain, which the next line
  // ends.
  for (std::uint32_t s = 0; s < streamSectors; ++s) fat[s] = s + 1;
  fat[streamSectors - 1] = kEndOfChain;
  fat[directorySector] = kEndOfChain;
  for (std::uint32_t s = 0; s < fatSectors; ++s) fat[firstFat + s] = kFatSector;
  for (std::uint32_t s = 0; s < difatSectors; ++s) fat[firstDifat + s] = kDifatSector;

  QByteArray file;
  file.reserve((1 + streamSectors + 1 + fatSectors + difatSectors) * kSectorSize);
  file += QByteArray::fromHex("D0CF11E0A1B11AE1");
  file.append(16, '\0');
  PutU16(file, 0x003E);  // minor version
  PutU16(file, 0x0003);  // major version 3: 512-byte sectors
  PutU16(file, 0xFFFE);  // little-endian
  PutU16(file, 9);       // sector size 2^9
  PutU16(file, 6);       // mini sector size 2^6
  file.append(6, '\0');
  PutU32(file, 0);  // directory sectors (always 0 in version 3)
  PutU32(file, fatSectors);
  PutU32(file, directorySector);
  PutU32(file, 0);  // transactions
  // This is the cut-off below which streams would be kept in the mini stream; the padding above
  // keeps this stream at or above it.
  PutU32(file, static_cast<std::uint32_t>(kSmallestRegularStream));
  PutU32(file, kEndOfChain);  // no mini allocation table
  PutU32(file, 0);
  PutU32(file, difatSectors > 0 ? firstDifat : kEndOfChain);
  PutU32(file, difatSectors);
  for (std::uint32_t i = 0; i < kHeaderFatIds; ++i) {
    // The header holds the first 109 FAT sector ids; the rest go into the DIFAT sectors written
    // last.
    PutU32(file, i < fatSectors ? firstFat + i : kFreeSector);
  }

  file += stream;
  // Root storage (type 5) with child entry 1, the stream entry written next, and an empty mini
  // stream.
  PutEntry(file, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
  // The stream entry (type 2) starts at sector 0 and records the padded size.
  PutEntry(file, streamName, 2, kNoEntry, 0, static_cast<std::uint32_t>(padded));
  // Entries 2 and 3 are blank, so the directory fills exactly one sector.
  for (int unused = 2; unused < kEntriesPerSector; ++unused) PutEntry(file, {}, 0, kNoEntry, 0, 0);
  for (const std::uint32_t id : fat) PutU32(file, id);
  for (std::uint32_t d = 0; d < difatSectors; ++d) {
    for (std::uint32_t i = 0; i < kIdsPerSector - 1; ++i) {
      const std::uint32_t fatIndex = kHeaderFatIds + d * (kIdsPerSector - 1) + i;
      PutU32(file, fatIndex < fatSectors ? firstFat + fatIndex : kFreeSector);
    }
    // Each DIFAT sector ends with the id of the next one, and the last ends with kEndOfChain.
    PutU32(file, d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
  }
  return file;
}

}  // namespace kavro
