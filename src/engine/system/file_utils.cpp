#include "engine/system/file_utils.h"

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

}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils files;
  return files;
}

void FileUtils::SetSearchPaths(std::vector<std::string> folders) {
  for (auto& folder : folders) {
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

std::string FileUtils::FullPath(std::string_view name) const {
  if (name.empty()) {
    return {};
  }
  const std::lock_guard guard(lock_);
  if (name.front() == '/') {
    std::string path(name);
    if (IsRegularFile(path)) {
      return path;
    }
  } else {
    for (const auto& folder : folders_) {
      std::string path = folder;
      path.append(name);
      if (IsRegularFile(path)) {
        return path;
      }
    }
  }
  if (missing_.emplace(name).second) {
    LogWrite(LogPriority::kWarning, "engine", "missing resource: %.*s", static_cast<int>(name.size()), name.data());
  }
  return {};
}

bool FileUtils::Exists(std::string_view name) const {
  return !FullPath(name).empty();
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
  return !error && !std::filesystem::exists(path, error);
}

std::string FileUtils::RelativeTo(std::string_view file, std::string_view name) {
  if (!name.empty() && name.front() == '/') {
    return std::string(name);
  }
  const auto slash = file.rfind('/');
  std::string path(slash == std::string_view::npos ? std::string_view() : file.substr(0, slash + 1));
  path.append(name);
  return path;
}

std::vector<std::string> FileUtils::MissingNames() const {
  const std::lock_guard guard(lock_);
  return {missing_.begin(), missing_.end()};
}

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
