#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavro {

// Where writing a file stopped; Done when the new contents are whole on disk under the name.
enum class WriteStage { Done, NotRegularFile, Create, Write, Sync, Close, Commit };

struct WriteOutcome {
  WriteStage Stage = WriteStage::Done;
  int Error = 0;  // errno of the failing call

  bool Ok() const { return Stage == WriteStage::Done; }
  // "cannot write: No space left on device", in English, for error output.
  std::string Reason() const;
};

// The system calls a whole-file write is made of; tests replace one to make it fail.
struct FileCalls {
  std::ptrdiff_t (*Write)(int fd, const void* data, std::size_t size);
  int (*Sync)(int fd);
  int (*Close)(int fd);
  int (*Rename)(const char* from, const char* to);
};

FileCalls SystemFileCalls();

// Replaces the file at `path` (UTF-8) by `bytes`: written to a new file beside it, flushed to
// the disk, then renamed over the old one. Any failure leaves the old file byte for byte and no
// partial file behind. A path that exists and is not a regular file (a device, a FIFO, a
// folder) is refused untouched; a symbolic link keeps pointing at the file it names.
WriteOutcome WriteWholeFile(const std::string& path, std::string_view bytes,
                            const FileCalls& calls = SystemFileCalls());

// True when `path` names a regular file of at most `maxBytes` bytes (links followed). Reading
// anything else could block (a FIFO) or exhaust the memory.
bool IsReadableRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace kavro
