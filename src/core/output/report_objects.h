#pragma once

namespace kavro {

// The kinds of objects a report page holds, and how a text sits in its box.
enum class ReportObjectKind { Text, Picture, Rectangle, Line };
enum class ReportAlign { Left, Right, Center };

// Font size in points of a pixel height at 96 dpi (13 px is 9.75 pt).
inline double ReportFontPoints(double fontPx) { return fontPx * 72.0 / 96.0; }

}  // namespace kavro
