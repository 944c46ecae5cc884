/*
 * Keeps one hexadecimal id in a file of the data folder, so that later starts get the same one.
 * LoadOrCreateIdentity reads and checks the file, and only an unusable id is replaced, by a new
 * file renamed into place. An id that could not be stored is not returned, which lets the caller
 * tell a lasting identity from none.
 */
#include "host/desktop/identity_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/system/log.h"

namespace host::desktop {
namespace {

bool Usable(const std::string& id) {
  // Capital digits pass too, although NewIdentity writes small ones. The lambda takes unsigned
  // char because isxdigit is undefined for negative values.
  return id.size() == kIdentityLength &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string ReadIdentity(const std::string& path) {
  // A file that is missing or cannot be opened leaves the id empty, which Usable then refuses.
  std::ifstream in(path);
  std::string id;
  std::getline(in, id);
  // Blanks an editor may have added around the id are not part of it.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  // base() points just past the last character that is not blank; a line of blanks only is erased
  // whole.
  id.erase(std::find_if_not(id.rbegin(), id.rend(), blank).base(), id.end());
  id.erase(id.begin(), std::find_if_not(id.begin(), id.end(), blank));
  return id;
}

// Written beside the file with mode 0600, then renamed over it.
bool WriteIdentity(const std::string& path, const std::string& id) {
  // Being in the same folder, the new file can replace the old in one step, and a failed write
  // leaves the old one untouched.
  const std::string temporary = path + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    return false;
  }
  const std::string line = id + "\n";
  // The umask can cut the mode given to open, and a leftover file keeps its old one, so the mode
  // is set again before the id is written. A short write counts as failure, and the data is
  // flushed before the rename.
  const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                       ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
  // Closed in a statement of its own, so that the descriptor is released even when writing failed.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string NewIdentity() {
  std::random_device device;
  constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  while (id.size() < kIdentityLength) {
    // A 32-bit draw gives eight digits, four bits each, so 32 digits take four draws.
    const unsigned bits = device();
    for (int shift = 0; shift < 32 && id.size() < kIdentityLength; shift += 4) {
      id.push_back(kDigits[(bits >> shift) & 0xf]);
    }
  }
  return id;
}

std::string LoadOrCreateIdentity(const std::string& folder) {
  const std::string path = folder + "/" + kIdentityFile;
  std::string id = ReadIdentity(path);
  if (Usable(id)) {
    // An id from an older start keeps working, but nobody else may read it.
    ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
    return id;
  }
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    engine::LogWrite(engine::LogPriority::kWarning, "teahouse",
                     "the identity file %s is damaged: a new identity is made", path.c_str());
  }
  id = NewIdentity();
  if (!WriteIdentity(path, id)) {
    engine::LogWrite(engine::LogPriority::kError, "teahouse", "cannot keep the identity in the data folder %s: %s",
                     folder.c_str(), std::strerror(errno));
    return {};
  }
  return id;
}

}  // namespace host::desktop
