/*
 * Writes a version 3 compound file in one pass. It writes the header sector, then the streams,
 * each padded to whole sectors of at least 4096 bytes, then the directory, the allocation table
 * and its extension sectors. Streams are sorted into directory order first, so stream sectors,
 * directory entries and tree links follow the same order. Sector numbers count from the sector
 * after the header.
 */
#include "render/export/compound_file.h"

#include <algorithm>
#include <vector>

#include "render/export/little_endian.h"

namespace kavro {

namespace {

constexpr qsizetype kSectorSize = 512;
constexpr qsizetype kSmallestRegularStream = 4096;  // smaller streams would go to the mini stream
constexpr std::uint32_t kIdsPerSector = kSectorSize / 4;
// The header lists the first 109 allocation-table sectors; more table sectors need extension
// sectors.
constexpr std::uint32_t kHeaderFatIds = 109;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr int kEntriesPerSector = 4;

// Rounds up; for example, 5 entries at 4 per sector need 2 sectors.
std::uint32_t SectorsFor(std::uint32_t count, std::uint32_t perSector) {
  return (count + perSector - 1) / perSector;
}

constexpr std::uint8_t kRed = 0;
constexpr std::uint8_t kBlack = 1;

// A directory entry and its place in the red-black tree of its storage's entries.
struct Entry {
  std::uint32_t Left = kNoEntry;
  std::uint32_t Right = kNoEntry;
  std::uint8_t Colour = kBlack;
};

void PutEntry(QByteArray& out, const QString& name, std::uint8_t type, const Entry& tree,
              std::uint32_t child, std::uint32_t start, std::uint32_t size) {
  QByteArray entry;
  PutUtf16(entry, name);
  // The name field is zero-padded to 64 bytes. The stored length is in bytes and counts the
  // terminating zero.
  entry.append(64 - entry.size(), '\0');
  PutU16(entry, name.isEmpty() ? 0 : static_cast<std::uint16_t>((name.size() + 1) * 2));
  PutU8(entry, type);
  // Unused entries (type 0) are written red; the others take their colour in the tree.
  PutU8(entry, type == 0 ? kRed : tree.Colour);
  PutU32(entry, tree.Left);
  PutU32(entry, tree.Right);
  PutU32(entry, child);
  entry.append(16 + 4 + 8 + 8, '\0');  // class id, state bits, creation and change times
  PutU32(entry, start);
  PutU32(entry, size);
  PutU32(entry, 0);
  out += entry;
}

// Storages order their entries by name length, then by the upper-case names.
bool NameBefore(const QString& a, const QString& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a.toUpper() < b.toUpper();
}

// A balanced tree over entries first .. last (in name order, numbered from 1 as in the
// directory), its deepest level red where it is not full, so every path has as many black
// entries. Returns the root.
std::uint32_t Balance(std::vector<Entry>& tree, std::uint32_t first, std::uint32_t last, int depth,
                      int redDepth) {
  if (first > last) return kNoEntry;
  // Taking the middle entry as the root keeps the two halves within one entry of each other in
  // size.
  const std::uint32_t middle = first + (last - first) / 2;
  tree[middle].Colour = depth == redDepth ? kRed : kBlack;
  tree[middle].Left =
      middle > first ? Balance(tree, first, middle - 1, depth + 1, redDepth) : kNoEntry;
  tree[middle].Right = Balance(tree, middle + 1, last, depth + 1, redDepth);
  return middle;
}

}  // namespace

QByteArray CompoundFile(std::vector<CompoundStream> streams) {
  // After sorting, stream s is directory entry s + 1, so Balance can work on one contiguous range.
  std::sort(streams.begin(), streams.end(), [](const CompoundStream& a, const CompoundStream& b) {
    return NameBefore(a.Name, b.Name);
  });
  std::vector<std::uint32_t> starts;
  std::uint32_t streamSectors = 0;
  for (CompoundStream& stream : streams) {
    // For example, 5000 bytes round up to 5120 (10 sectors), while 100 bytes are padded to 4096 (8
    // sectors).
    const qsizetype padded = std::max(
        kSmallestRegularStream, (stream.Data.size() + kSectorSize - 1) / kSectorSize * kSectorSize);
    stream.Data.append(padded - stream.Data.size(), '\0');
    starts.push_back(streamSectors);
    streamSectors += static_cast<std::uint32_t>(padded / kSectorSize);
  }
  const auto count = static_cast<std::uint32_t>(streams.size());
  // One more entry is needed for the root storage; for example, one stream needs 2 entries, which
  // fit in one sector.
  const std::uint32_t directorySectors = SectorsFor(count + 1, kEntriesPerSector);
  const std::uint32_t directorySector = streamSectors;

  // The allocation table must also list its own sectors and those of its extension.
  std::uint32_t fatSectors = 1;
  std::uint32_t difatSectors = 0;
  // The loop repeats to a fixed point, because added table sectors may themselves need table
  // space, and the counts only grow. For example, 8 stream sectors, 1 directory sector and 1 table
  // sector make 10 ids, which fit in 1 sector, so the loop stops at once.
  for (;;) {
    const std::uint32_t needFat =
        SectorsFor(streamSectors + directorySectors + fatSectors + difatSectors, kIdsPerSector);
    // An extension sector holds 127 table-sector ids, because its last slot points to the next
    // extension sector.
    const std::uint32_t needDifat =
        needFat > kHeaderFatIds ? SectorsFor(needFat - kHeaderFatIds, kIdsPerSector - 1) : 0;
    if (needFat == fatSectors && needDifat == difatSectors) break;
    fatSectors = needFat;
    difatSectors = needDifat;
  }
  const std::uint32_t firstFat = directorySector + directorySectors;
  const std::uint32_t firstDifat = firstFat + fatSectors;

  std::vector<std::uint32_t> fat(fatSectors * kIdsPerSector, kFreeSector);
  for (std::uint32_t s = 0; s < streamSectors; ++s) fat[s] = s + 1;
  for (std::uint32_t s = 1; s <= count; ++s) {
    // Each stream's chain ends at the sector before the next stream's start, or at the last stream
    // sector. For example, starts 0 and 8 with 18 sectors end chains at sectors 7 and 17.
    fat[(s < count ? starts[s] : streamSectors) - 1] = kEndOfChain;
  }
  for (std::uint32_t s = 0; s < directorySectors; ++s) fat[directorySector + s] = s + 1;
  fat[directorySector + directorySectors - 1] = kEndOfChain;
  for (std::uint32_t s = 0; s < fatSectors; ++s) fat[firstFat + s] = kFatSector;
  for (std::uint32_t s = 0; s < difatSectors; ++s) fat[firstDifat + s] = kDifatSector;

  QByteArray file;
  file.reserve((1 + streamSectors + directorySectors + fatSectors + difatSectors) * kSectorSize);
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
  // Streams of this size or more live in regular sectors, which the padding above ensures for
  // every stream.
  PutU32(file, static_cast<std::uint32_t>(kSmallestRegularStream));
  PutU32(file, kEndOfChain);  // no mini allocation table
  PutU32(file, 0);
  PutU32(file, difatSectors > 0 ? firstDifat : kEndOfChain);
  PutU32(file, difatSectors);
  for (std::uint32_t i = 0; i < kHeaderFatIds; ++i) {
    PutU32(file, i < fatSectors ? firstFat + i : kFreeSector);
  }

  for (const CompoundStream& stream : streams) file += stream.Data;
  std::vector<Entry> tree(count + 1);
  // depth grows until a full tree of depth + 1 levels holds all entries; for example, 5 entries
  // give depth 2 (7 places).
  int depth = 0;
  while ((1u << (depth + 1)) - 1 < count) ++depth;
  // Only a full tree is all black, since redDepth -1 matches no depth. Otherwise the partly filled
  // bottom level is red.
  const bool full = (1u << (depth + 1)) - 1 == count;
  const std::uint32_t root = Balance(tree, 1, count, 0, full ? -1 : depth);
  // The root storage is entry 0, and its child is the root of the stream tree.
  PutEntry(file, QStringLiteral("Root Entry"), 5, Entry{}, root, kEndOfChain, 0);
  for (std::uint32_t s = 0; s < count; ++s) {
    PutEntry(file, streams[s].Name, 2, tree[s + 1], kNoEntry, starts[s],
             static_cast<std::uint32_t>(streams[s].Data.size()));
  }
  for (std::uint32_t unused = count + 1; unused < directorySectors * kEntriesPerSector; ++unused) {
    PutEntry(file, {}, 0, Entry{}, kNoEntry, 0, 0);
  }
  for (const std::uint32_t id : fat) PutU32(file, id);
  // Extension sectors carry on the list of table sectors past the header's 109. Each ends with the
  // next extension sector or with end of chain.
  for (std::uint32_t d = 0; d < difatSectors; ++d) {
    for (std::uint32_t i = 0; i < kIdsPerSector - 1; ++i) {
      const std::uint32_t fatIndex = kHeaderFatIds + d * (kIdsPerSector - 1) + i;
      PutU32(file, fatIndex < fatSectors ? firstFat + fatIndex : kFreeSector);
    }
    PutU32(file, d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
  }
  return file;
}

}  // namespace kavro
