/*
 * Keeps settings as text in a map that mirrors one XML file. The getters, the setters and Flush
 * all go through Load, which reads the file once and turns to Salvage when it does not parse as
 * expected. Typed setters turn their value into text for Set, which marks the store dirty when
 * something changed; typed getters parse that text back. Changes stay in memory until Flush.
 */
#include "engine/system/user_default.h"

#include <tinyxml2.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/system/xml_salvage.h"
#include "engine/system/xml_writer.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.xml";
constexpr const char* kRoot = "settings";
constexpr const char* kEntry = "entry";
constexpr const char* kKey = "key";
constexpr const char* kValue = "value";

}  // namespace

UserDefault& UserDefault::instance() {
  // The path is fixed at the first call: a writable folder set later does not move this store.
  static UserDefault store(FileUtils::instance().WritablePath() + kFileName);
  return store;
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) {}

void UserDefault::Load() {
  if (loaded_) {
    return;
  }
  // Set before reading, so a missing or damaged file is dealt with once and later calls work from
  // the map.
  loaded_ = true;
  tinyxml2::XMLDocument document;
  const auto result = document.LoadFile(path_.c_str());
  if (result == tinyxml2::XML_ERROR_FILE_NOT_FOUND) {
    return;
  }
  const tinyxml2::XMLElement* root = document.RootElement();
  // The root is tested for null before its name is read: a file with just a declaration parses but
  // has no root.
  if (result != tinyxml2::XML_SUCCESS || root == nullptr || std::string_view(root->Name()) != kRoot) {
    Salvage();
    return;
  }
  for (auto* entry = root->FirstChildElement(kEntry); entry != nullptr; entry = entry->NextSiblingElement(kEntry)) {
    Keep(*entry);
  }
}

void UserDefault::Keep(const tinyxml2::XMLElement& entry) {
  const char* key = entry.Attribute(kKey);
  const char* value = entry.Attribute(kValue);
  // An entry lacking either attribute is dropped; when a key occurs twice, the later entry wins.
  if (key != nullptr && value != nullptr) {
    values_[key] = value;
  }
}

void UserDefault::Salvage() {
  // A file cut short by a crash or a full disk still holds every setting before the cut: they are kept, so that the
  // next flush does not lose them with the damaged part.
  std::string text;
  std::error_code error;
  if (std::filesystem::is_regular_file(path_, error)) {
    std::ifstream in(path_, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  SalvageEmptyElements(text, kEntry, [this](const tinyxml2::XMLElement& entry) { Keep(entry); });
  LogWrite(LogPriority::kWarning, "engine",
           "settings file %s is damaged: %zu settings could be read, the rest are defaults", path_.c_str(),
           values_.size());
}

bool UserDefault::GetBool(std::string_view key, bool defaultValue) {
  Load();
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return defaultValue;
  }
  // The match is exact: "True" or "1" gives the default.
  if (found->second == "true") {
    return true;
  }
  if (found->second == "false") {
    return false;
  }
  return defaultValue;
}

int UserDefault::GetInt(std::string_view key, int defaultValue) {
  Load();
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return defaultValue;
  }
  const std::string& text = found->second;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "12px" parses as 12 but stops at the p, and "99999999999" does not fit
  // a 32-bit int. Each gives the default, as do an empty text and a leading space or plus sign.
  if (error != std::errc() || end != text.data() + text.size()) {
    return defaultValue;
  }
  return value;
}

std::string UserDefault::GetString(std::string_view key, std::string_view defaultValue) {
  Load();
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(defaultValue) : found->second;
}

bool UserDefault::Has(std::string_view key) {
  Load();
  return values_.find(key) != values_.end();
}

void UserDefault::SetBool(std::string_view key, bool value) {
  Set(key, value ? "true" : "false");
}

void UserDefault::SetInt(std::string_view key, int value) {
  Set(key, std::to_string(value));
}

void UserDefault::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void UserDefault::Set(std::string_view key, std::string value) {
  Load();
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    // An equal value leaves dirty_ as it was, so setting the same thing again causes no write.
    return;
  }
  dirty_ = true;
}

bool UserDefault::Flush() {
  Load();
  // With nothing changed the file is not written, nor created if it was missing.
  if (!dirty_) {
    return true;
  }
  tinyxml2::XMLDocument document;
  document.InsertEndChild(document.NewDeclaration());
  auto* root = document.NewElement(kRoot);
  document.InsertEndChild(root);
  for (const auto& [key, value] : values_) {
    auto* entry = document.NewElement(kEntry);
    entry->SetAttribute(kKey, key.c_str());
    entry->SetAttribute(kValue, value.c_str());
    root->InsertEndChild(entry);
  }
  // On failure dirty_ stays set, so the next Flush tries again.
  if (!WriteXmlAtomically(document, path_)) {
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
