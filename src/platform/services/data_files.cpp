/*
 * Finds the game's data folder, replaces files in one step and moves damaged ones aside. Writing
 * goes through POSIX descriptors, which fsync needs, and its steps depend on their order: write,
 * sync, close, rename, sync the folder. A failed step ends in Fail, which throws with the system's
 * error text.
 */
#include "platform/services/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

// The message is built from errno, so call this directly after the failing call.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
  throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

// Owns one descriptor. A negative value, from a failed open or left by Close, is not closed again.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closing reports write-back errors that fsync may not have seen.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& file) {
  while (!contents.empty()) {
    // write may take fewer bytes than offered: if 4 of 10 are written, the next round offers the
    // other 6.
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", file);
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

std::filesystem::path GameDataDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / "okey";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
  return std::filesystem::path(home) / ".local" / "share" / "okey";
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  // A bare file name has an empty parent, and the folder must have a name to be opened for the
  // sync at the end.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code made;
  // The error is not looked at here: without the folder, the open below fails and reports it.
  std::filesystem::create_directories(folder, made);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (out.get() < 0) Fail("cannot create", temporary);
    WriteAll(out.get(), contents, temporary);
    // Must come before the rename, or a crash could leave the final name on contents that never
    // reached the disk.
    if (::fsync(out.get()) != 0) Fail("cannot sync", temporary);
    if (!out.Close()) Fail("cannot close", temporary);
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0) Fail("cannot rename over", file);
  // The rename is a change to the folder, so the folder needs its own sync. A failure here throws
  // although the new file is already in place.
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0 || ::fsync(directory.get()) != 0) Fail("cannot sync the folder of", file);
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside)) continue;
    std::filesystem::rename(file, aside);
    return aside;
  }
}

}  // namespace platform
