/*
 * Resolves resource names against the search folders, reads whole files and replaces files in one
 * step. FullPath, Exists and ReadAll share one lookup that records a name it cannot find and logs
 * it the first time; HasOptional does the same lookup silently. One lock guards the folders and
 * both name sets, while Remove, WriteAtomically and RelativeTo touch no members. The folder
 * setters append a '/', since lookups join folder and name by plain concatenation.
 */
#include "engine/system/file_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/system/log.h"

namespace engine {
namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal before anything was written is no failure, so the same bytes are tried again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // write may take only part of the bytes; the rest goes out in the next round.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils files;
  return files;
}

void FileUtils::SetSearchPaths(std::vector<std::string> folders) {
  for (auto& folder : folders) {
    // An empty entry stays empty and so searches the working directory; a '/' here would turn it
    // into the root.
    if (!folder.empty() && folder.back() != '/') {
      folder.push_back('/');
    }
  }
  const std::lock_guard guard(lock_);
  folders_ = std::move(folders);
}

std::vector<std::string> FileUtils::SearchPaths() const {
  const std::lock_guard guard(lock_);
  return folders_;
}

std::string FileUtils::FindLocked(std::string_view name) const {
  if (name.empty()) {
    return {};
  }
  if (name.front() == '/') {
    std::string path(name);
    return IsRegularFile(path) ? path : std::string();
  }
  for (const auto& folder : folders_) {
    std::string path = folder;
    path.append(name);
    if (IsRegularFile(path)) {
      return path;
    }
  }
  return {};
}

std::string FileUtils::FullPath(std::string_view name) const {
  if (name.empty()) {
    return {};
  }
  const std::lock_guard guard(lock_);
  std::string path = FindLocked(name);
  // emplace reports true only for a name not yet in the set, so repeated lookups log once until
  // ClearMissingNames.
  if (path.empty() && missing_.emplace(name).second) {
    LogWrite(LogPriority::kWarning, "engine", "missing resource: %.*s", static_cast<int>(name.size()), name.data());
  }
  return path;
}

bool FileUtils::Exists(std::string_view name) const {
  return !FullPath(name).empty();
}

bool FileUtils::HasOptional(std::string_view name) const {
  const std::lock_guard guard(lock_);
  return !FindLocked(name).empty();
}

std::optional<std::string> FileUtils::ReadAll(std::string_view name) const {
  const std::string path = FullPath(name);
  if (path.empty()) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

void FileUtils::SetWritablePath(std::string folder) {
  if (!folder.empty() && folder.back() != '/') {
    folder.push_back('/');
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::lock_guard guard(lock_);
  writable_ = std::move(folder);
}

std::string FileUtils::WritablePath() const {
  const std::lock_guard guard(lock_);
  return writable_;
}

bool FileUtils::Remove(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  // Removing a file that was not there gives no error, so that counts as gone too.
  return !error && !std::filesystem::exists(path, error);
}

bool FileUtils::WriteAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.back() == '/') {
    return false;
  }
  // Beside the target, so that both are on one file system, which rename needs.
  std::string temporary = path + ".tmp.XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    LogWrite(LogPriority::kError, "engine", "cannot create a file beside %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // Synced before the rename; otherwise a crash could leave the new name on a file whose bytes
  // never reached the disk.
  bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Taken at once, before close, unlink or logging can overwrite errno.
  int error = done ? 0 : errno;
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    LogWrite(LogPriority::kError, "engine", "cannot write %s: %s", path.c_str(), std::strerror(error));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

std::string FileUtils::RelativeTo(std::string_view file, std::string_view name) {
  if (!name.empty() && name.front() == '/') {
    return std::string(name);
  }
  // The slash is kept; a file without a folder gives the name alone, so ("c.xml", "d.png") is
  // "d.png".
  const auto slash = file.rfind('/');
  std::string path(slash == std::string_view::npos ? std::string_view() : file.substr(0, slash + 1));
  path.append(name);
  return path;
}

std::vector<std::string> FileUtils::MissingNames() const {
  const std::lock_guard guard(lock_);
  return {missing_.begin(), missing_.end()};
}

// Only the first reason for a name is logged, and ClearMissingNames does not reset this. The lock
// is let go before logging.
void FileUtils::ReportOnce(std::string_view name, std::string_view why) const {
  {
    const std::lock_guard guard(lock_);
    if (!reported_.emplace(name).second) {
      return;
    }
  }
  LogWrite(LogPriority::kWarning, "engine", "%.*s: %.*s", static_cast<int>(name.size()), name.data(),
           static_cast<int>(why.size()), why.data());
}

void FileUtils::ClearMissingNames() {
  const std::lock_guard guard(lock_);
  missing_.clear();
}

}  // namespace engine
