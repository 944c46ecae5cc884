// Where resources and the writable folder are: lookup of resource names, whole-file reads, atomic writes, deletion.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& instance();

  // Folders searched for a relative resource name, in order: an operator's own folder first, then the default pack.
  void SetSearchPaths(std::vector<std::string> folders);
  std::vector<std::string> SearchPaths() const;

  // The full path of a resource: an absolute name as it stands when the file exists, a relative one from the first
  // search folder that holds it. Empty when no file has that name; the name is then noted as missing.
  std::string FullPath(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Whether a resource of that name is there, for pictures a pack may or may not have; not noted as missing.
  bool HasOptional(std::string_view name) const;
  // The whole file, or nothing when it cannot be found or read.
  std::optional<std::string> ReadAll(std::string_view name) const;

  // The writable folder, always ending in '/'; created when it is set.
  void SetWritablePath(std::string folder);
  std::string WritablePath() const;
  // Deletes a file given by its full path; true when it is gone.
  static bool Remove(const std::string& path);
  // Replaces a file given by its full path with the bytes, so that a reader sees either the old file or the whole new
  // one, also after a crash: a temporary file beside it is written and synced, then renamed over it. False, with the
  // old file untouched, when any step fails.
  static bool WriteAtomically(const std::string& path, std::string_view bytes);

  // A name relative to another file's folder: ("a/b/c.xml", "d.png") gives "a/b/d.png".
  static std::string RelativeTo(std::string_view file, std::string_view name);

  // Resource names that were asked for and not found, for tests and for logging each one once.
  std::vector<std::string> MissingNames() const;
  void ClearMissingNames();
  // Logs, once a name, that a resource could not be used and why (a malformed file, an unknown name in it).
  void ReportOnce(std::string_view name, std::string_view why) const;

 private:
  // The full path, or empty; the caller holds the lock.
  std::string FindLocked(std::string_view name) const;

  mutable std::mutex lock_;
  std::vector<std::string> folders_;
  std::string writable_;
  mutable std::set<std::string, std::less<>> missing_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
