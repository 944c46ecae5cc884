// The keyed settings store: booleans, integers and texts that survive restarts, kept in the writable folder.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// Values are read from the file on first use and written back only by Flush(), which replaces the file atomically.
// A missing file reads as empty, so every getter gives its default. Of a damaged file every whole entry that can still
// be read is kept and the rest give their defaults; the file is left as it is until the next Flush() that has something
// to write. Main thread only.
//
// The file: an XML declaration and a root "settings" holding one empty element a key, in key order:
//   <entry key="BGMusicMute" value="true"/>
// Booleans are "true" or "false", integers decimal, texts as they are.
class UserDefault {
 public:
  // The store of the writable folder, file "settings.xml"; the writable folder is set before its first use.
  static UserDefault& instance();

  // A store kept in the file at the given full path.
  explicit UserDefault(std::string path);

  // The stored value, or the default when the key is missing or holds no value of that type.
  bool GetBool(std::string_view key, bool defaultValue = false);
  int GetInt(std::string_view key, int defaultValue = 0);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  bool Has(std::string_view key);

  void SetBool(std::string_view key, bool value);
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);

  // Writes the values when any changed since the file was read or last written; true when the file holds them now.
  bool Flush();

 private:
  void Load();
  void Keep(const tinyxml2::XMLElement& entry);
  // Reads what is left of a damaged file.
  void Salvage();
  void Set(std::string_view key, std::string value);

  std::string path_;
  bool loaded_ = false;
  bool dirty_ = false;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
