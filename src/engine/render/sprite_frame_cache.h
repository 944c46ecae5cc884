// Sprite frames by name, loaded from sheets: <sheet texture="pack/relative.png"><frame name x y w h/></sheet>.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // Loads a sheet once; false (logged once, by name) when it is missing or malformed or its texture is missing.
  bool AddSheet(std::string_view sheet);
  // Loads several sheets, their pictures decoded side by side; false when any of them fails, each logged as above.
  bool AddSheets(std::span<const std::string_view> sheets);
  // Forgets the sheet's frames; sprites that show them keep drawing. A sheet never loaded is ignored.
  void RemoveSheet(std::string_view sheet);
  bool IsSheetLoaded(std::string_view sheet) const;
  void Add(std::string name, SpriteFrame* frame);
  void Remove(std::string_view name);
  // Null when no loaded sheet has the name.
  SpriteFrame* Find(std::string_view name) const;
  void RemoveAll();

 private:
  struct Sheet;
  static std::optional<Sheet> Read(std::string_view sheet);
  bool Register(const Sheet& sheet);

  std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
  std::map<std::string, std::vector<std::string>, std::less<>> sheets_;
};

}  // namespace engine
