/*
 * Keeps the record of a painting as a small text file and compares such records. WriteStamp and
 * ReadStamp share one format, so a change to one needs the other; StaleNames and
 * FindNamePaintedTwice work on the names read back.
 */
#include "stamp_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace paint {

Stamp ReadStamp(const std::string& path) {
  Stamp stamp;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("# ")) {
      stamp.sources.push_back(line.substr(2));
    } else if (!line.empty()) {
      stamp.names.push_back(line);
    }
  }
  return stamp;
}

void WriteStamp(const std::string& path, const Stamp& stamp) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path);
  for (const std::string& source : stamp.sources) {
    out << "# " << source << "\n";
  }
  for (const std::string& name : stamp.names) {
    out << name << "\n";
  }
  // Flushing pushes out buffered text, so a failed open or write shows here as an exception.
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::vector<std::string> StaleNames(const Stamp& before, const std::vector<std::string>& now) {
  std::vector<std::string> stale;
  for (const std::string& name : before.names) {
    if (std::find(now.begin(), now.end(), name) == now.end()) {
      stale.push_back(name);
    }
  }
  return stale;
}

std::optional<std::string> FindNamePaintedTwice(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".list") {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting makes the same clash be reported on every run.
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string> painter_of;
  for (const auto& file : files) {
    Stamp stamp = ReadStamp(file.string());
    // The first source stands for the whole stamp, or the stamp's own path when it lists none.
    std::string source = stamp.sources.empty() ? file.string() : stamp.sources.front();
    for (const std::string& name : stamp.names) {
      auto [it, fresh] = painter_of.emplace(name, source);
      // emplace keeps the first painter. Two stamps with the same first source may share a name
      // without a clash.
      if (!fresh && it->second != source) {
        return source + ": " + name + " is painted by " + it->second + " too";
      }
    }
  }
  return std::nullopt;
}

}  // namespace paint
