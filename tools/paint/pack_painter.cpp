/*
 * Finds the paint sources and turns one of them into pack files. PaintSource works in passes: it
 * paints the lines into outputs held in memory, checks that the names they refer to are among
 * them, and then writes them in painted order.
 */
#include "pack_painter.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "source_file.h"
#include "styles.h"

namespace paint {

std::vector<std::string> FindSources(const std::string& resources) {
  namespace fs = std::filesystem;
  std::vector<std::string> sources;
  for (const auto& entry : fs::recursive_directory_iterator(resources)) {
    if (entry.is_regular_file() && entry.path().extension() == ".paint") {
      sources.push_back(entry.path().string());
    }
  }
  // Directory iteration has no fixed order; sorting gives the same list on each run.
  std::sort(sources.begin(), sources.end());
  return sources;
}

std::vector<std::string> PaintSource(const std::string& source, const std::string& resources, const Palette& palette,
                                     const std::string& out) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(source).parent_path().lexically_relative(resources);
  // With resources "res", the source "res/ui/a.paint" gets the prefix "ui"; a source directly in
  // "res" gives ".", which becomes an empty prefix.
  std::string prefix = folder == "." ? "" : folder.generic_string();
  if (prefix.starts_with("..")) {
    throw SourceError(source, 0, "is not inside the resources folder " + resources);
  }
  std::vector<Output> outputs;
  for (const SourceLine& line : ReadSource(source, source, prefix)) {
    std::vector<Output> painted = PaintLine(line, palette);
    outputs.insert(outputs.end(), std::make_move_iterator(painted.begin()), std::make_move_iterator(painted.end()));
  }
  // The set is complete before the check starts, so a line may need a name that a later line
  // paints.
  std::set<std::string> painted;
  for (const Output& output : outputs) {
    painted.insert(output.name);
  }
  for (const Output& output : outputs) {
    for (const SourceLine& need : output.needs) {
      if (!painted.contains(need.name)) {
        need.Fail(need.name + " is not painted by this source");
      }
    }
  }
  std::vector<std::string> names;
  for (const Output& output : outputs) {
    WriteOutput(output, out);
    names.push_back(output.name);
  }
  return names;
}

}  // namespace paint
