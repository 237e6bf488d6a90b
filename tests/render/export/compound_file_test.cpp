#include "render/export/compound_file.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "support/system_python.h"

namespace kavro {
namespace {

using test::RunSystemPython;
using test::SystemPythonHas;

// Prints the size and SHA-1 of the first `length` bytes of each named stream (a "\5" in a
// name stands for the character 5), read with xlrd's own compound-file reader.
constexpr char kStreamDigest[] = R"(
import hashlib, json, os, sys
from xlrd import compdoc
data = open(sys.argv[1], "rb").read()
book = compdoc.CompDoc(data, logfile=open(os.devnull, "w"))
found = {}
for name, length in zip(sys.argv[2::2], sys.argv[3::2]):
    stream = book.get_named_stream(name.replace("\\5", "\x05"))
    found[name] = {"size": len(stream), "sha1": hashlib.sha1(stream[:int(length)]).hexdigest()}
print(json.dumps(found))
)";

struct StreamCase {
  const char* Name;
  qsizetype Size;
  qsizetype StoredSize;
};

class CompoundFileTest : public testing::TestWithParam<StreamCase> {};

// The workbook stream beside the small property stream of the document's title and author.
TEST_P(CompoundFileTest, AnIndependentReaderFindsTheStreamsWhole) {
  if (!SystemPythonHas("xlrd")) GTEST_SKIP() << "xlrd is not installed";
  QByteArray stream(GetParam().Size, '\0');
  for (qsizetype i = 0; i < stream.size(); ++i)
    stream[i] = static_cast<char>((i * 7 + i / 512) % 251);
  const QByteArray summary = QByteArray("title and author").repeated(20);
  QTemporaryDir folder;
  QFile file(folder.filePath("book.xls"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      CompoundFile({{"Workbook", stream}, {QStringLiteral("\005SummaryInformation"), summary}}));
  file.close();

  QString failure;
  const QJsonObject read =
      RunSystemPython(kStreamDigest,
                      {file.fileName(), "Workbook", QString::number(stream.size()),
                       "\\5SummaryInformation", QString::number(summary.size())},
                      failure);
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  EXPECT_EQ(read["Workbook"]["size"].toInteger(), GetParam().StoredSize);
  EXPECT_EQ(read["Workbook"]["sha1"].toString(),
            QCryptographicHash::hash(stream, QCryptographicHash::Sha1).toHex());
  EXPECT_EQ(read["\\5SummaryInformation"]["size"].toInteger(), 4096);
  EXPECT_EQ(read["\\5SummaryInformation"]["sha1"].toString(),
            QCryptographicHash::hash(summary, QCryptographicHash::Sha1).toHex());
}

// Small streams are padded to stay out of the mini stream; past 109 allocation sectors
// (about 6.8 MB) the allocation table needs its extension sectors.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CompoundFileTest,
    testing::Values(StreamCase{"Small", 100, 4096}, StreamCase{"OneSectorOver", 4097, 4608},
                    StreamCase{"Medium", 300000, 300032},
                    StreamCase{"BeyondTheHeaderTable", 8 * 1024 * 1024, 8 * 1024 * 1024}),
    [](const testing::TestParamInfo<StreamCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kavro
