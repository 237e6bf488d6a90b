// Pictures of an Excel 97-2003 workbook are Office Drawing shapes: the workbook keeps one
// store of pictures, each sheet a drawing of picture frames anchored to cells.
#include "render/export/xls_drawing.h"

#include <QCryptographicHash>
#include <algorithm>

#include "render/export/biff_records.h"
#include "render/export/little_endian.h"

namespace kavro {

namespace {

constexpr std::uint16_t kDggContainer = 0xF000;
constexpr std::uint16_t kBStoreContainer = 0xF001;
constexpr std::uint16_t kDgContainer = 0xF002;
constexpr std::uint16_t kSpgrContainer = 0xF003;
constexpr std::uint16_t kSpContainer = 0xF004;
constexpr std::uint16_t kFdgg = 0xF006;
constexpr std::uint16_t kFbse = 0xF007;
constexpr std::uint16_t kFdg = 0xF008;
constexpr std::uint16_t kFspgr = 0xF009;
constexpr std::uint16_t kFsp = 0xF00A;
constexpr std::uint16_t kFopt = 0xF00B;
constexpr std::uint16_t kClientAnchor = 0xF010;
constexpr std::uint16_t kClientData = 0xF011;
constexpr std::uint16_t kBlipPng = 0xF01E;
constexpr std::uint16_t kBlipPngInstance = 0x6E0;
constexpr std::uint8_t kBlipTypePng = 6;
constexpr std::uint16_t kPictureFrame = 75;
constexpr std::uint32_t kShapesPerDrawing = 1024;
constexpr std::uint32_t kGroupPatriarch = 0x0005;  // a group, the drawing's top shape
constexpr std::uint32_t kAnchoredShape = 0x0A00;   // has an anchor and a shape type
constexpr std::uint16_t kMoveWithCells = 0x0002;   // moves with its cells, keeps its size

// Writes an 8-byte header, then the data: version in the low 4 bits and instance in the upper 12
// bits of one word, then the type and the data's length. For example, version 2 with instance 75
// gives 2 | 75 << 4 = 0x04B2.
QByteArray Atom(std::uint16_t version, std::uint16_t instance, std::uint16_t type,
                const QByteArray& data) {
  QByteArray out;
  PutU16(out, static_cast<std::uint16_t>(version | (instance << 4)));
  PutU16(out, type);
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  return out + data;
}

// A container is an atom of version 0xF whose data is its children laid end to end, so its length
// counts every child's bytes.
QByteArray Container(std::uint16_t instance, std::uint16_t type, const QByteArray& children) {
  return Atom(0xF, instance, type, children);
}

// One entry per picture: the PNG wrapped in a blip identified by the MD4 hash of its bytes, behind
// an entry header that repeats the hash and gives the blip's size. XlsDrawingGroup adds an entry
// for every picture, so two equal PNGs get equal hashes but separate entries.
QByteArray StoreEntry(const QByteArray& png) {
  const QByteArray uid = QCryptographicHash::hash(png, QCryptographicHash::Md4);
  QByteArray blipData = uid;
  PutU8(blipData, 0xFF);
  blipData += png;
  const QByteArray blip = Atom(0, kBlipPngInstance, kBlipPng, blipData);
  QByteArray entry;
  PutU8(entry, kBlipTypePng);
  PutU8(entry, kBlipTypePng);
  entry += uid;
  PutU16(entry, 0xFF);
  // The size of the whole blip record, its 8-byte header included.
  PutU32(entry, static_cast<std::uint32_t>(blip.size()));
  PutU32(entry, 1);  // used once
  PutU32(entry, 0);  // in this record, not in a delay stream
  PutU32(entry, 0);  // no name
  return Atom(2, kBlipTypePng, kFbse, entry + blip);
}

// The instance carries the shape type, and the data carries the shape id and its flags.
QByteArray Shape(std::uint16_t type, std::uint32_t id, std::uint32_t flags) {
  QByteArray data;
  PutU32(data, id);
  PutU32(data, flags);
  return Atom(2, type, kFsp, data);
}

// A picture frame with one property naming store picture `blip` (1-based), an anchor built from
// both corners' cells and offsets, and an empty client data atom. XlsSheetDrawing follows each
// such shape with its OBJ record.
QByteArray PictureShape(const XlsPicture& picture, std::uint32_t id, int blip) {
  QByteArray options;
  PutU16(options, 0x4104);  // the picture, by its number in the store
  PutU32(options, static_cast<std::uint32_t>(blip));
  QByteArray anchor;
  PutU16(anchor, kMoveWithCells);
  // Anchor order: left column and its offset, top row and its offset, then the bottom-right corner
  // the same way, each as 16 bits.
  for (const std::uint16_t value :
       {picture.LeftColumn, picture.LeftDx, picture.TopRow, picture.TopDy, picture.RightColumn,
        picture.RightDx, picture.BottomRow, picture.BottomDy}) {
    PutU16(anchor, value);
  }
  // The option atom has version 3 and instance 1 because it holds the single property above.
  return Container(0, kSpContainer,
                   Shape(kPictureFrame, id, kAnchoredShape) + Atom(3, 1, kFopt, options) +
                       Atom(0, 0, kClientAnchor, anchor) + Atom(0, 0, kClientData, {}));
}

// The OBJ record that pairs with a picture shape.
QByteArray PictureObject(int id) {
  // Made of sub-records, each a type, a length and data. The 0x0012 length covers the type, id,
  // flags and twelve zero bytes: 2 + 2 + 2 + 12 = 18. The 0x0002 lengths each cover the one word
  // after them.
  QByteArray data;
  PutU16(data, 0x0015);  // common object data
  PutU16(data, 0x0012);
  PutU16(data, 0x0008);  // a picture
  PutU16(data, static_cast<std::uint16_t>(id));
  PutU16(data, 0x6011);  // locked, printed, automatic fill and line
  data.append(12, '\0');
  PutU16(data, 0x0007);  // clipboard format: unspecified
  PutU16(data, 0x0002);
  PutU16(data, 0xFFFF);
  PutU16(data, 0x0008);  // picture options
  PutU16(data, 0x0002);
  PutU16(data, 0x0001);
  PutU32(data, 0);  // end
  return BiffRecord(biff::kObj, data);
}

// Gives the truncated share of `whole`, limited to 0 to scale - 1; a zero or negative whole gives
// 0. For example, 5 mm into a 20 mm column at 1024 gives 256, and a part equal to the whole gives
// 1023, which keeps the corner within its cell.
std::uint16_t Fraction(double part, double whole, int scale) {
  if (whole <= 0) return 0;
  return static_cast<std::uint16_t>(
      std::clamp(static_cast<int>(part / whole * scale), 0, scale - 1));
}

}  // namespace

// Turns both grid corners into a cell and an offset, measured in 1/1024 of the column's width and
// 1/256 of the row's height.
XlsPicture XlsPictureAt(const ReportGrid& grid, const ReportGridPicture& picture, QByteArray png) {
  XlsPicture placed;
  placed.Png = std::move(png);
  const auto corner = [&](const ReportGridPoint& point, std::uint16_t& column, std::uint16_t& dx,
                          std::uint16_t& row, std::uint16_t& dy) {
    column = static_cast<std::uint16_t>(point.Column);
    dx = Fraction(point.DxMm, grid.ColumnWidthMm(point.Column), 1024);
    row = static_cast<std::uint16_t>(point.Row);
    dy = Fraction(point.DyMm, grid.RowHeightMm(point.Row), 256);
  };
  corner(picture.TopLeft, placed.LeftColumn, placed.LeftDx, placed.TopRow, placed.TopDy);
  corner(picture.BottomRight, placed.RightColumn, placed.RightDx, placed.BottomRow,
         placed.BottomDy);
  return placed;
}

// Sheets without pictures are skipped, so drawings are numbered 1, 2, … over the sheets that have
// pictures. The store lists pictures sheet by sheet in the same order WorkbookStream counts
// `firstBlip`.
QByteArray XlsDrawingGroup(const std::vector<std::vector<XlsPicture>>& sheets) {
  QByteArray store;
  QByteArray clusters;
  std::uint32_t pictures = 0;
  std::uint32_t shapes = 0;
  std::uint32_t drawings = 0;
  std::uint32_t lastId = 0;
  for (const auto& sheet : sheets) {
    if (sheet.empty()) continue;
    ++drawings;
    const auto count = static_cast<std::uint32_t>(sheet.size());
    for (const XlsPicture& picture : sheet) store += StoreEntry(picture.Png);
    pictures += count;
    shapes += count + 1;  // the pictures and their group
    // Drawing n gives its group id n × 1024 and its pictures the ids after that; a second drawing
    // of 3 pictures ends at 2 × 1024 + 3 = 2051. The last sheet with pictures sets the value.
    lastId = drawings * kShapesPerDrawing + count;
    PutU32(clusters, drawings);
    // One cluster per drawing: its number and the ids it uses, its pictures plus their group.
    PutU32(clusters, count + 1);
  }
  // With no picture in any sheet there is no record at all.
  if (drawings == 0) return {};
  QByteArray group;
  PutU32(group, lastId + 1);
  // This is one more than the number of clusters listed after the header.
  PutU32(group, drawings + 1);
  PutU32(group, shapes);
  PutU32(group, drawings);
  const QByteArray content =
      Atom(0, 0, kFdgg, group + clusters) +
      Container(static_cast<std::uint16_t>(pictures), kBStoreContainer, store);
  return BiffRecord(biff::kDrawingGroup, Container(0, kDggContainer, content));
}

// Drawing n starts its ids at n × 1024. The group takes that first id, picture p takes firstId + 1
// + p and store picture firstBlip + p. All shapes are built first, because the headers need their
// total size.
QByteArray XlsSheetDrawing(const std::vector<XlsPicture>& pictures, int drawing, int firstBlip) {
  if (pictures.empty()) return {};
  const std::uint32_t firstId = static_cast<std::uint32_t>(drawing) * kShapesPerDrawing;
  const auto count = static_cast<std::uint32_t>(pictures.size());
  std::vector<QByteArray> shapes;
  qsizetype shapeBytes = 0;
  for (std::uint32_t p = 0; p < count; ++p) {
    shapes.push_back(PictureShape(pictures[p], firstId + 1 + p, firstBlip + static_cast<int>(p)));
    shapeBytes += shapes.back().size();
  }
  const QByteArray groupShape =
      Container(0, kSpContainer,
                Atom(1, 0, kFspgr, QByteArray(16, '\0')) + Shape(0, firstId, kGroupPatriarch));
  QByteArray drawingData;
  // Counts every shape, the group included, followed by the last id used.
  PutU32(drawingData, count + 1);
  PutU32(drawingData, firstId + count);
  const QByteArray drawingAtom = Atom(0, static_cast<std::uint16_t>(drawing), kFdg, drawingData);

  // The containers span several records: each record carries one shape, followed by its OBJ.
  QByteArray groupHeader;
  // These headers are written by hand instead of with Container because their children span
  // several DRAWING records. Their lengths still count every shape, so each length is larger than
  // the bytes in its own record.
  PutU16(groupHeader, 0x000F);
  PutU16(groupHeader, kSpgrContainer);
  PutU32(groupHeader, static_cast<std::uint32_t>(groupShape.size() + shapeBytes));
  QByteArray drawingHeader;
  PutU16(drawingHeader, 0x000F);
  PutU16(drawingHeader, kDgContainer);
  // Covers the drawing atom, the group container's header and everything inside it.
  PutU32(drawingHeader, static_cast<std::uint32_t>(drawingAtom.size() + groupHeader.size() +
                                                   groupShape.size() + shapeBytes));
  // The first record holds both headers, the drawing atom, the group and the first picture,
  // followed by OBJ 1. `shapes` has at least one element here because an empty list returned
  // early.
  QByteArray out = BiffRecord(biff::kDrawing,
                              drawingHeader + drawingAtom + groupHeader + groupShape + shapes[0]) +
                   PictureObject(1);
  // Each later shape gets its own DRAWING record followed by its OBJ, numbered p + 1 in shape
  // order.
  for (std::uint32_t p = 1; p < count; ++p) {
    out += BiffRecord(biff::kDrawing, shapes[p]) + PictureObject(static_cast<int>(p) + 1);
  }
  return out;
}

}  // namespace kavro
