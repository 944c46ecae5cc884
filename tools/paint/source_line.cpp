/*
 * Gives the parsed settings of a SourceLine their types and reports faults at its file and line.
 * Integer builds on Number and List on Text; a missing key yields the fallback or an empty list,
 * while a malformed number throws.
 */
#include "source_line.h"

#include <charconv>
#include <cmath>

namespace paint {

SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}

void SourceLine::Fail(const std::string& message) const {
  throw SourceError(file, line, message);
}

std::string SourceLine::Text(const std::string& key, const std::string& fallback) const {
  auto it = settings.find(key);
  return it == settings.end() ? fallback : it->second;
}

double SourceLine::Number(const std::string& key, double fallback) const {
  auto it = settings.find(key);
  if (it == settings.end()) {
    return fallback;
  }
  const std::string& text = it->second;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12px" is caught by the end test;
  // "inf" and "nan" do parse and need isfinite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    Fail(key + "=" + text + " is not a number");
  }
  return value;
}

int SourceLine::Integer(const std::string& key, int fallback) const {
  double value = Number(key, fallback);
  // "3.0" and "1e3" pass, 2.5 does not. The bound keeps the cast within int, and the fallback goes
  // through this test too.
  if (value != std::floor(value) || std::abs(value) > 1e6) {
    Fail(key + "=" + Text(key) + " is not a whole number");
  }
  return static_cast<int>(value);
}

std::vector<std::string> SourceLine::List(const std::string& key) const {
  std::vector<std::string> items;
  std::string text = Text(key);
  if (text.empty()) {
    return items;
  }
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // Without a further comma the count is huge and substr takes the rest. Unlike the lists of
    // "each", "a," gives two items, the second empty.
    items.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) {
      return items;
    }
    start = comma + 1;
  }
}

void SourceLine::Only(std::initializer_list<const char*> keys) const {
  for (const auto& [key, value] : settings) {
    bool known = false;
    for (const char* allowed : keys) {
      known = known || key == allowed;
    }
    if (!known) {
      Fail("style " + style + " has no setting " + key);
    }
  }
}

}  // namespace paint
