/*
 * Tests WriteWholeFile, which replaces a file's contents as a whole, and IsReadableRegularFile.
 * The tests cover permissions, symbolic links and a file size limit, refusing non-regular targets
 * and a read-only folder. A FileCalls set with one call swapped to fail injects faults at each
 * stage. Every failure must name its stage and leave the old bytes in place with no extra folder
 * entry. A forked child killed mid-save must leave one of the two contents whole.
 */
#include "storage/whole_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "support/storage_fixtures.h"
#include "support/temp_folder.h"

namespace kavro {
namespace {

// The new text is longer than the old, so a partial or mixed write cannot equal either.
constexpr char kOld[] = "old analysis\r\n";
constexpr char kNew[] = "new analysis, longer than the old one\r\n";

// Counts folder entries; a count of one after a write shows no temporary file was left behind.
std::size_t EntriesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// The mode is changed between the writes, so it must carry over to the replaced file.
TEST(WholeFileTest, CreatesAndReplacesAFileKeepingItsPermissions) {
  test::TempFolder folder;
  const std::string path = folder.File("a.SVX");
  ASSERT_TRUE(WriteWholeFile(path, kOld).Ok());
  EXPECT_EQ(test::FileBytes(path), kOld);
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteWholeFile(path, kNew).Ok());
  EXPECT_EQ(test::FileBytes(path), kNew);
  struct stat info {};
  ::stat(path.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640U);
  EXPECT_EQ(EntriesIn(folder.Path()), 1U);
}

// The write must go to the link's target and leave the link a link.
TEST(WholeFileTest, SavingThroughALinkKeepsTheLink) {
  test::TempFolder folder;
  const std::string target = folder.Write("target.SVX", kOld);
  const std::string link = folder.File("link.SVX");
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(WriteWholeFile(link, kNew).Ok());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::FileBytes(target), kNew);
}

// Each stage of the write failing in turn, as a full disk or a lost file server makes it fail.
struct FaultCase {
  const char* name;
  FileCalls calls;
  WriteStage stage;
};

// Swaps one call of the set for a failing one, choosing which stage fails by which.
FileCalls Failing(FileCalls calls, int which) {
  switch (which) {
    case 0:
      calls.Write = [](int, const void*, std::size_t) -> std::ptrdiff_t {
        errno = ENOSPC;
        return -1;
      };
      break;
    case 1:
      // The thread_local flag flips on each call, so calls alternate: the first writes at most 4
      // bytes, the second fails with EDQUOT, and so on.
      calls.Write = [](int fd, const void* data, std::size_t size) -> std::ptrdiff_t {
        // The first bytes fit, then the disk is full.
        static thread_local bool first = true;
        first = !first;
        if (!first) return ::write(fd, data, size < 4 ? size : 4);
        errno = EDQUOT;
        return -1;
      };
      break;
    case 2:
      calls.Sync = [](int) {
        errno = EIO;
        return -1;
      };
      break;
    case 3:
      // The descriptor is really closed before failing, so only the reported result fails.
      calls.Close = [](int fd) {
        ::close(fd);
        errno = ENOSPC;
        return -1;
      };
      break;
    case 4:
      calls.Rename = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
      };
      break;
  }
  return calls;
}

class WholeFileFaultTest : public testing::TestWithParam<FaultCase> {};

// Every fault must report its stage and a reason, leave the old bytes and leave only the one file
// in the folder.
TEST_P(WholeFileFaultTest, LeavesTheOldFileByteForByteAndNoDraft) {
  test::TempFolder folder;
  const std::string path = folder.Write("a.SVX", kOld);
  const WriteOutcome outcome = WriteWholeFile(path, kNew, GetParam().calls);
  EXPECT_FALSE(outcome.Ok());
  EXPECT_EQ(outcome.Stage, GetParam().stage);
  EXPECT_FALSE(outcome.Reason().empty());
  EXPECT_EQ(test::FileBytes(path), kOld);
  EXPECT_EQ(EntriesIn(folder.Path()), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, WholeFileFaultTest,
    testing::Values(FaultCase{"writeFails", Failing(SystemFileCalls(), 0), WriteStage::Write},
                    FaultCase{"diskFullAfterSomeBytes", Failing(SystemFileCalls(), 1),
                              WriteStage::Write},
                    FaultCase{"syncFails", Failing(SystemFileCalls(), 2), WriteStage::Sync},
                    FaultCase{"closeFails", Failing(SystemFileCalls(), 3), WriteStage::Close},
                    FaultCase{"renameFails", Failing(SystemFileCalls(), 4), WriteStage::Commit}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A real limit of the system: the file may not grow past a few bytes.
TEST(WholeFileTest, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
  // Ignoring SIGXFSZ makes a write past the 8-byte limit fail with an error instead of ending the
  // process. Limit and handler are restored before any check, so the other tests run unlimited.
  test::TempFolder folder;
  const std::string path = folder.Write("a.SVX", kOld);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = old;
  tight.rlim_cur = 8;
  ::setrlimit(RLIMIT_FSIZE, &tight);
  const WriteOutcome outcome = WriteWholeFile(path, kNew);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(outcome.Stage, WriteStage::Write);
  EXPECT_EQ(test::FileBytes(path), kOld);
  EXPECT_EQ(EntriesIn(folder.Path()), 1U);
}

// Killed while saving, again and again: the file is always one of the two analyses, whole.
TEST(WholeFileTest, AKillDuringTheSaveLeavesTheOldOrTheNewFileWhole) {
  // The two contents differ in size and letter, so their size alone tells which one survived.
  test::TempFolder folder;
  const std::string first(1 << 20, 'a');
  const std::string second((1 << 20) + 17, 'b');
  const std::string path = folder.Write("a.SVX", first);
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves the two contents in turn without end until the parent kills it, after a
      // delay that grows each round.
      for (int i = 0;; ++i) WriteWholeFile(path, i % 2 == 0 ? second : first);
    }
    ::usleep(20000 + 7000 * round);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string bytes = test::FileBytes(path);
    EXPECT_TRUE(bytes == first || bytes == second) << "round " << round << ": " << bytes.size();
  }
}

// A FIFO, a folder and /dev/null are each refused with NotRegularFile, and each keeps its kind
// afterwards.
TEST(WholeFileTest, RefusesWhatIsNotARegularFileAndLeavesItAlone) {
  test::TempFolder folder;
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string subfolder = folder.File("folder.SVX");
  std::filesystem::create_directory(subfolder);
  for (const std::string& path : {fifo, subfolder, std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(WriteWholeFile(path, kNew).Stage, WriteStage::NotRegularFile);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_directory(subfolder));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(WholeFileTest, AReadOnlyFolderFailsAtCreation) {
  // Root ignores folder permissions, so the create step would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  test::TempFolder folder;
  const std::string path = folder.Write("a.SVX", kOld);
  ::chmod(folder.Path().c_str(), 0500);
  EXPECT_EQ(WriteWholeFile(path, kNew).Stage, WriteStage::Create);
  ::chmod(folder.Path().c_str(), 0700);
  EXPECT_EQ(test::FileBytes(path), kOld);
}

// The size bound is inclusive: 5 bytes pass with a limit of 5 and fail with 4. FIFOs, folders and
// missing paths are all refused.
TEST(WholeFileTest, OnlyRegularFilesOfASaneSizeAreReadable) {
  test::TempFolder folder;
  const std::string small = folder.Write("small.SVX", "12345");
  const std::string fifo = folder.File("pipe");
  ::mkfifo(fifo.c_str(), 0600);
  EXPECT_TRUE(IsReadableRegularFile(small, 5));
  EXPECT_FALSE(IsReadableRegularFile(small, 4));
  EXPECT_FALSE(IsReadableRegularFile(fifo, 1000));
  EXPECT_FALSE(IsReadableRegularFile(folder.Path().string(), 1000));
  EXPECT_FALSE(IsReadableRegularFile(folder.File("missing"), 1000));
}

}  // namespace
}  // namespace kavro
