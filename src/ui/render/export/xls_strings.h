#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kavro {

// The shared string table of an Excel 97-2003 workbook: every text cell refers to its text
// here by number.
class XlsStrings {
 public:
  // The number of `text`, which is counted as one more use.
  std::uint32_t Add(const QString& text);

  // The SST record (continued where long) and its EXTSST index; `at` is the position in the
  // workbook stream where the SST record starts.
  QByteArray Records(std::uint32_t at) const;

 private:
  QStringList texts_;
  QHash<QString, std::uint32_t> numbers_;
  std::uint32_t uses_ = 0;
};

}  // namespace kavro
