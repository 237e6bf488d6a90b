#pragma once

// Python scripts that read a workbook back with an independent reader and print it as JSON:
// {"sheets": [{"name", "cells": [{row, col, number, value, bold, format, wrap}], "images",
// "setup": {paper, portrait, fitWidth, fitHeight, fitToPage, margins: [l, r, t, b] in inches}}],
// "pngs": [[width, height]], "title", "author"}.

namespace kavro::test {

// The width and height of a PNG, from its header.
inline constexpr char kPngSize[] = R"(
def png_size(data, at=0):
    return [int.from_bytes(data[at + 16:at + 20], "big"),
            int.from_bytes(data[at + 20:at + 24], "big")]
)";

// Excel 97-2003 through xlrd, which reads cells and formats; the page setup records and the
// summary information it leaves alone are read from the streams its compound-file reader
// takes out. PNGs are found by their signature.
inline constexpr char kXlrdBook[] = R"(
import json, os, struct, sys, xlrd
from xlrd import compdoc
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
data = open(sys.argv[1], "rb").read()
document = compdoc.CompDoc(data, logfile=open(os.devnull, "w"))
stream = document.get_named_stream("Workbook")
setups = []
at = 0
while at + 4 <= len(stream):
    kind, size = struct.unpack_from("<HH", stream, at)
    body = stream[at + 4:at + 4 + size]
    at += 4 + size
    if kind == 0x0809 and struct.unpack_from("<H", body, 2)[0] == 0x0010:
        setups.append({"margins": [None] * 4})
    elif setups and kind in (0x26, 0x27, 0x28, 0x29):
        setups[-1]["margins"][kind - 0x26] = struct.unpack("<d", body)[0]
    elif setups and kind == 0x81:
        setups[-1]["fitToPage"] = bool(struct.unpack("<H", body)[0] & 0x0100)
    elif setups and kind == 0xA1:
        paper, scale, start, wide, tall, flags = struct.unpack_from("<6H", body)
        setups[-1].update({"paper": paper, "fitWidth": wide, "fitHeight": tall,
                           "portrait": bool(flags & 2)})
sheets = []
for index, sheet in enumerate(book.sheets()):
    cells = []
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            xf = book.xf_list[cell.xf_index]
            cells.append({"row": r, "col": c, "number": cell.ctype == xlrd.XL_CELL_NUMBER,
                          "value": cell.value, "bold": book.font_list[xf.font_index].bold == 1,
                          "format": book.format_map[xf.format_key].format_str,
                          "wrap": xf.alignment.text_wrapped == 1})
    sheets.append({"name": sheet.name, "cells": cells, "setup": setups[index]})
signature = b"\x89PNG\r\n\x1a\n"
pngs = []
at = stream.find(signature)
while at >= 0:
    pngs.append(png_size(stream, at))
    at = stream.find(signature, at + 1)
summary = document.get_named_stream("\x05SummaryInformation")
properties = {}
if summary:
    section = struct.unpack_from("<I", summary, 44)[0]
    count = struct.unpack_from("<I", summary, section + 4)[0]
    for n in range(count):
        pid, offset = struct.unpack_from("<II", summary, section + 8 + 8 * n)
        kind, length = struct.unpack_from("<II", summary, section + offset)
        if kind == 0x1E:
            text = summary[section + offset + 8:section + offset + 8 + length]
            properties[pid] = text.rstrip(b"\0").decode("cp1252")
print(json.dumps({"sheets": sheets, "pngs": pngs, "title": properties.get(2),
                  "author": properties.get(4)}))
)";

// The Office Open XML workbook through openpyxl, each sheet also with the cells its images are
// anchored at and the offset into the first ("images").
inline constexpr char kOpenpyxlBook[] = R"(
import json, sys, zipfile, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    cells = []
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            cells.append({"row": cell.row - 1, "col": cell.column - 1,
                          "number": isinstance(cell.value, (int, float)), "value": cell.value,
                          "bold": bool(cell.font.b), "format": cell.number_format,
                          "wrap": bool(cell.alignment.wrap_text)})
    images = []
    for image in sheet._images:
        start, end = image.anchor._from, image.anchor.to
        images.append({"row": start.row, "col": start.col, "rowOff": start.rowOff,
                       "colOff": start.colOff, "endRow": end.row, "endCol": end.col})
    margins, page = sheet.page_margins, sheet.page_setup
    fit = sheet.sheet_properties.pageSetUpPr
    setup = {"paper": int(page.paperSize or 0), "portrait": page.orientation != "landscape",
             "fitWidth": int(1 if page.fitToWidth is None else page.fitToWidth),
             "fitHeight": int(1 if page.fitToHeight is None else page.fitToHeight),
             "fitToPage": bool(fit and fit.fitToPage),
             "margins": [margins.left, margins.right, margins.top, margins.bottom]}
    sheets.append({"name": sheet.title, "cells": cells, "images": images, "setup": setup})
with zipfile.ZipFile(sys.argv[1]) as archive:
    pngs = [png_size(archive.read(name)) for name in sorted(archive.namelist())
            if name.startswith("xl/media/")]
print(json.dumps({"sheets": sheets, "pngs": pngs, "title": book.properties.title,
                  "author": book.properties.creator}))
)";

}  // namespace kavro::test
