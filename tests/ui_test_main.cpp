// Shared main of the window tests: offscreen, 96 DPI, one QApplication for all tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <memory>

#include "app/component_lookup.h"

namespace {

// An owner-only folder in the temporary folder (TMPDIR) for this run, removed when it ends.
class RunFolder {
 public:
  explicit RunFolder(const char* variable) {
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + "/kavro-test-XXXXXX");
    if (mkdtemp(pattern.data()) != nullptr) {
      path_ = QFile::decodeName(pattern);
      setenv(variable, pattern.constData(), 1);
    }
  }
  ~RunFolder() {
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

 private:
  QString path_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") || !std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  setenv("QT_FONT_DPI", "96", 1);
  // Qt wants a private runtime folder; an owner-only temporary one keeps it quiet.
  std::unique_ptr<RunFolder> runtime;
  if (!std::getenv("XDG_RUNTIME_DIR")) runtime = std::make_unique<RunFolder>("XDG_RUNTIME_DIR");
  // Stored options go to a folder of the test run, never to the user's own.
  const RunFolder config("XDG_CONFIG_HOME");
  testing::InitGoogleTest(&argc, argv);
  // A name the program asks for and no form carries fails the test that asked, in every build.
  kavro::SetMissingComponentHandler([](std::string_view name, std::string_view kind) {
    ADD_FAILURE() << "no " << kind << " named \"" << name << "\"";
  });
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
