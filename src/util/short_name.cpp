#include "util/short_name.h"

#include "util/utf8.h"

namespace {

constexpr int kShortNameUnits = 10;
constexpr int kCutNameUnits = 8;

}  // namespace

std::string NameToShortName(const char* name) {
  if (name == nullptr) {
    return {};
  }
  std::string shortName = Tavik::utf8_to_limited_printable_chars(name, kShortNameUnits);
  if (shortName == name) {
    return shortName;
  }
  return Tavik::utf8_to_limited_printable_chars(name, kCutNameUnits) + "..";
}
