#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "render/export/report_cell.h"

namespace kavro {

// The cell format (XF) every cell without a style of its own uses.
constexpr std::uint16_t kXlsDefaultCellXf = 15;

// The cell format of style number `style` among those given to XlsStyleRecords.
inline std::uint16_t XlsCellXf(int style) { return static_cast<std::uint16_t>(16 + style); }

// The FONT, FORMAT, XF and STYLE records of a workbook's globals: the built-in styles Excel
// expects, then one cell format per style.
QByteArray XlsStyleRecords(const std::vector<SheetCellStyle>& styles);

}  // namespace kavro
