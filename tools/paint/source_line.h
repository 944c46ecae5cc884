// One line of a pack source: a named picture, sheet or sound with its style and settings.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace paint {

// A fault in a source, reported as "file:line: message" so that the build names where to look.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message);
};

struct SourceLine {
  std::string file;  // the source file, as given
  int line = 0;      // 1-based
  std::string name;  // output name relative to the pack root
  int width = 0;     // 0 for sounds
  int height = 0;
  std::string style;
  std::map<std::string, std::string> settings;
  // The indented lines below this one, for styles made of several parts (an armature's bones and keys). Each is
  // "KIND NAME key=value...": `style` holds the kind and `name` the word after it, as written.
  std::vector<SourceLine> block;

  // Throws SourceError at this line.
  [[noreturn]] void Fail(const std::string& message) const;

  bool Has(const std::string& key) const { return settings.contains(key); }
  std::string Text(const std::string& key, const std::string& fallback = "") const;
  double Number(const std::string& key, double fallback) const;
  int Integer(const std::string& key, int fallback) const;
  // A comma-separated list.
  std::vector<std::string> List(const std::string& key) const;
  // Keys this style never reads are a fault: a typo must not pass silently.
  void Only(std::initializer_list<const char*> keys) const;
};

}  // namespace paint
