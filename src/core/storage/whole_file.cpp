/*
 * Replaces a file's contents all at once through a sibling draft and a rename, and checks whether
 * a path is a regular file small enough to read. WriteWholeFile resolves a symbolic link to its
 * target, refuses anything that exists but is not a regular file, then creates the draft with
 * CreateSibling. It writes the whole buffer, syncs and closes the draft, copies the old
 * permissions and renames the draft over the target. It makes every system call through a
 * FileCalls table, and any failure removes the draft and reports the stage and errno as a
 * WriteOutcome.
 */
#include "storage/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace kavro {

namespace {

// The bytes go through u8string so that they are read as UTF-8, not in the platform's native
// narrow encoding.
std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

WriteOutcome Failed(WriteStage stage, int error) { return {stage, error}; }

#ifdef _WIN32
// O_EXCL makes the open fail with EEXIST when the name is taken, which is what CreateSibling
// retries on.
int OpenNew(const std::filesystem::path& path) {
  return _wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
}
#else
int OpenNew(const std::filesystem::path& path) {
  // The 0666 mode is reduced by the process umask.
  return ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
}
#endif

#ifdef _WIN32
int ProcessId() { return _getpid(); }
#else
int ProcessId() { return static_cast<int>(::getpid()); }
#endif

// A name beside `target` that does not exist yet, and its open descriptor.
int CreateSibling(const std::filesystem::path& target, std::filesystem::path& created) {
  // Tries names such as "a.txt.kavro-412-0.tmp", then "-1", and so on up to "-99". It returns the
  // first descriptor opened, or -1 at once for any error other than EEXIST, leaving that errno for
  // the caller.
  for (int attempt = 0; attempt < 100; ++attempt) {
    created = target;
    created += ".kavro-" + std::to_string(ProcessId()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = OpenNew(created);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  // All 100 names were taken, so the caller still sees EEXIST.
  errno = EEXIST;
  return -1;
}

// The file a symbolic link leads to, so that saving keeps the link.
std::filesystem::path FinalTarget(const std::filesystem::path& path) {
  std::error_code error;
  // Only a path that is itself a link is resolved; any other path, including one that does not
  // exist, is used as given.
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  // If resolving fails, the original path is used, and the rename then replaces the link itself.
  return error ? path : resolved;
}

void SyncFolder([[maybe_unused]] const std::filesystem::path& file) {
#ifndef _WIN32
  // Makes the rename itself durable; a folder that cannot be synced is no failure of the file.
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent, which means the current folder.
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

}  // namespace

FileCalls SystemFileCalls() {
#ifdef _WIN32
  return {[](int fd, const void* data, std::size_t size) -> std::ptrdiff_t {
            return _write(fd, data, static_cast<unsigned>(size));
          },
          [](int fd) { return _commit(fd); }, [](int fd) { return _close(fd); },
          [](const char* from, const char* to) {
            std::error_code error;
            // std::filesystem::rename replaces an existing target. The error code is copied into
            // errno, which is 0 on success, so callers read errno as they do after the POSIX
            // calls.
            std::filesystem::rename(PathOf(from), PathOf(to), error);
            errno = error.value();
            return error ? -1 : 0;
          }};
#else
  return {[](int fd, const void* data, std::size_t size) -> std::ptrdiff_t {
            return ::write(fd, data, size);
          },
          [](int fd) { return ::fsync(fd); }, [](int fd) { return ::close(fd); },
          [](const char* from, const char* to) { return ::rename(from, to); }};
#endif
}

std::string WriteOutcome::Reason() const {
  const char* what = "";
  switch (Stage) {
    // Done has no reason, and NotRegularFile carries no errno text.
    case WriteStage::Done: return {};
    case WriteStage::NotRegularFile: return "it exists and is not a regular file";
    case WriteStage::Create: what = "cannot create the file"; break;
    case WriteStage::Write: what = "cannot write"; break;
    case WriteStage::Sync: what = "cannot flush to the disk"; break;
    case WriteStage::Close: what = "cannot close the file"; break;
    case WriteStage::Commit: what = "cannot replace the file"; break;
  }
  // An Error of 0 gives the bare phrase, for example "cannot replace the file"; otherwise
  // strerror's text follows a colon.
  return Error == 0 ? what : std::string(what) + ": " + std::strerror(Error);
}

WriteOutcome WriteWholeFile(const std::string& path, std::string_view bytes,
                            const FileCalls& calls) {
  const std::filesystem::path target = FinalTarget(PathOf(path));
  std::error_code error;
  // A failed status, for example on a missing file, counts as not existing, so a new file is
  // created.
  const auto status = std::filesystem::status(target, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return Failed(WriteStage::NotRegularFile, 0);
  }
  std::filesystem::path draft;
  const int fd = CreateSibling(target, draft);
  // Failure here needs no cleanup, because no draft exists yet.
  if (fd < 0) return Failed(WriteStage::Create, errno);
  // Closes the descriptor only while it is still open, then deletes the draft, ignoring any
  // removal error. `code` is evaluated before this call, so errno from the close cannot overwrite
  // it.
  const auto discard = [&](WriteStage stage, int code, bool open) {
    if (open) calls.Close(fd);
    std::filesystem::remove(draft, error);
    return Failed(stage, code);
  };
  for (std::size_t done = 0; done < bytes.size();) {
    const std::ptrdiff_t written = calls.Write(fd, bytes.data() + done, bytes.size() - done);
    // A write interrupted by a signal is retried with the same offset.
    if (written < 0 && errno == EINTR) continue;
    // A write that reports 0 bytes would loop forever, so it is reported as ENOSPC.
    if (written <= 0) return discard(WriteStage::Write, written < 0 ? errno : ENOSPC, true);
    done += static_cast<std::size_t>(written);
  }
  // A descriptor that cannot be synced reports EINVAL, and that is not treated as a failure.
  if (calls.Sync(fd) != 0 && errno != EINVAL) return discard(WriteStage::Sync, errno, true);
  // After a failed close the descriptor is not closed again; only the draft is removed.
  if (calls.Close(fd) != 0) return discard(WriteStage::Close, errno, false);
#ifndef _WIN32
  // The new file takes the permissions of the one it replaces.
  struct stat old {};
  // Only the permission and special bits (07777) are copied, and only when an old file exists; a
  // new file keeps the mode it was created with.
  if (::stat(target.c_str(), &old) == 0) ::chmod(draft.c_str(), old.st_mode & 07777);
#endif
  // The paths are passed to Rename as UTF-8, which PathOf turns back into paths on Windows.
  const std::string from = reinterpret_cast<const char*>(draft.u8string().c_str());
  const std::string to = reinterpret_cast<const char*>(target.u8string().c_str());
  if (calls.Rename(from.c_str(), to.c_str()) != 0) {
    return discard(WriteStage::Commit, errno, false);
  }
  // The folder is synced only after the rename succeeded.
  SyncFolder(target);
  return {};
}

bool IsReadableRegularFile(const std::string& path, std::size_t maxBytes) {
  std::error_code error;
  const std::filesystem::path file = PathOf(path);
  // is_regular_file follows links; an error counts as not regular.
  if (!std::filesystem::is_regular_file(file, error)) return false;
  const auto size = std::filesystem::file_size(file, error);
  // A file_size error gives false; a maxBytes of 0 admits only empty files.
  return !error && size <= maxBytes;
}

}  // namespace kavro
