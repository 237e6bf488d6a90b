#include "output/export/compound_file.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "support/system_python.h"

namespace kavro {
namespace {

using test::RunSystemPython;
using test::SystemPythonHas;

// Prints the size and SHA-1 of the named stream's first `length` bytes, read with xlrd's own
// compound-file reader.
constexpr char kStreamDigest[] = R"(
import hashlib, json, os, sys
from xlrd import compdoc
data = open(sys.argv[1], "rb").read()
stream = compdoc.CompDoc(data, logfile=open(os.devnull, "w")).get_named_stream(sys.argv[2])
length = int(sys.argv[3])
print(json.dumps({"size": len(stream), "sha1": hashlib.sha1(stream[:length]).hexdigest()}))
)";

struct StreamCase {
  const char* Name;
  qsizetype Size;
  qsizetype StoredSize;
};

class CompoundFileTest : public testing::TestWithParam<StreamCase> {};

TEST_P(CompoundFileTest, AnIndependentReaderFindsTheStreamWhole) {
  if (!SystemPythonHas("xlrd")) GTEST_SKIP() << "xlrd is not installed";
  QByteArray stream(GetParam().Size, '\0');
  for (qsizetype i = 0; i < stream.size(); ++i)
    stream[i] = static_cast<char>((i * 7 + i / 512) % 251);
  QTemporaryDir folder;
  QFile file(folder.filePath("book.xls"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(CompoundFile("Workbook", stream));
  file.close();

  QString failure;
  const QJsonObject read = RunSystemPython(
      kStreamDigest, {file.fileName(), "Workbook", QString::number(stream.size())}, failure);
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  EXPECT_EQ(read["size"].toInteger(), GetParam().StoredSize);
  EXPECT_EQ(read["sha1"].toString(),
            QCryptographicHash::hash(stream, QCryptographicHash::Sha1).toHex());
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
