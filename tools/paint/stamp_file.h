// The record of what one painting wrote: the sources it read and the pack names it painted.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace paint {

struct Stamp {
  std::vector<std::string> sources;  // written as "# SOURCE" lines
  std::vector<std::string> names;    // one pack name a line
};

// An absent file reads as an empty stamp.
Stamp ReadStamp(const std::string& path);
void WriteStamp(const std::string& path, const Stamp& stamp);

// The names of `before` that `now` no longer paints.
std::vector<std::string> StaleNames(const Stamp& before, const std::vector<std::string>& now);

// A message naming a pack name that two sources paint, when any is; the stamps are the "*.list" files of `folder`.
std::optional<std::string> FindNamePaintedTwice(const std::string& folder);

}  // namespace paint
