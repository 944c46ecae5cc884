/*
 * Loads sheets in two steps: Read parses the XML without touching the cache, then Register fetches
 * the texture and fills both maps. AddSheets uses the gap between them to load all the textures
 * together. One map holds the frames of all sheets by name; the other lists the names each sheet
 * brought, which tells whether it is loaded and what to remove with it.
 */
#include "engine/render/sprite_frame_cache.h"

#include <tinyxml2.h>

#include "engine/render/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static SpriteFrameCache& cache = *new SpriteFrameCache;
  return cache;
}

// A sheet as read from its file, before its texture is looked up.
struct SpriteFrameCache::Sheet {
  std::string name;
  std::string texture;
  std::vector<std::pair<std::string, Rect>> frames;
};

std::optional<SpriteFrameCache::Sheet> SpriteFrameCache::Read(std::string_view sheet) {
  const auto text = FileUtils::instance().ReadAll(sheet);
  if (!text) {
    return std::nullopt;
  }
  tinyxml2::XMLDocument document;
  if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
    FileUtils::instance().ReportOnce(sheet, "not well-formed");
    return std::nullopt;
  }
  const tinyxml2::XMLElement* root = document.FirstChildElement("sheet");
  const char* texturePath = root != nullptr ? root->Attribute("texture") : nullptr;
  if (texturePath == nullptr) {
    FileUtils::instance().ReportOnce(sheet, "no <sheet texture=...>");
    return std::nullopt;
  }
  // The path and names point into the document, which dies on return, so the sheet keeps copies.
  Sheet read{std::string(sheet), texturePath, {}};
  for (const auto* frame = root->FirstChildElement("frame"); frame != nullptr;
       frame = frame->NextSiblingElement("frame")) {
    // A frame without a name is skipped; a missing x, y, w or h reads as 0.
    if (const char* name = frame->Attribute("name")) {
      read.frames.emplace_back(name, Rect(frame->FloatAttribute("x"), frame->FloatAttribute("y"),
                                          frame->FloatAttribute("w"), frame->FloatAttribute("h")));
    }
  }
  return read;
}

bool SpriteFrameCache::Register(const Sheet& sheet) {
  Texture* texture = TextureCache::instance().Add(sheet.texture);
  if (texture == nullptr) {
    FileUtils::instance().ReportOnce(sheet.name, "its texture is missing");
    return false;
  }
  std::vector<std::string> names;
  names.reserve(sheet.frames.size());
  for (const auto& [name, rect] : sheet.frames) {
    // Names are shared by all sheets: a later frame replaces an earlier one of its name.
    frames_[name] = SpriteFrame::Create(texture, rect, name);
    names.push_back(name);
  }
  // Recorded only once the texture is there, so a sheet that failed does not count as loaded and a
  // later AddSheet tries it again.
  sheets_.emplace(sheet.name, std::move(names));
  return true;
}

bool SpriteFrameCache::AddSheet(std::string_view sheet) {
  if (IsSheetLoaded(sheet)) {
    return true;
  }
  const std::optional<Sheet> read = Read(sheet);
  return read && Register(*read);
}

bool SpriteFrameCache::AddSheets(std::span<const std::string_view> sheets) {
  bool all = true;
  std::vector<Sheet> read;
  for (const std::string_view sheet : sheets) {
    if (IsSheetLoaded(sheet)) {
      continue;
    }
    if (std::optional<Sheet> one = Read(sheet)) {
      read.push_back(std::move(*one));
    } else {
      all = false;
    }
  }
  std::vector<std::string> textures;
  textures.reserve(read.size());
  for (const Sheet& sheet : read) {
    textures.push_back(sheet.texture);
  }
  // Goes before the first Register, whose Add would otherwise ask for the textures one at a time.
  TextureCache::instance().Preload(textures);
  for (const Sheet& sheet : read) {
    // Register stands left of && so that it runs even after a failure; the other way round, one
    // bad sheet would keep the rest out.
    all = Register(sheet) && all;
  }
  return all;
}

void SpriteFrameCache::RemoveSheet(std::string_view sheet) {
  const auto found = sheets_.find(sheet);
  if (found == sheets_.end()) {
    return;
  }
  for (const auto& name : found->second) {
    Remove(name);
  }
  // Erased last, as the loop walks the list this entry owns.
  sheets_.erase(found);
}

bool SpriteFrameCache::IsSheetLoaded(std::string_view sheet) const {
  return sheets_.find(sheet) != sheets_.end();
}

void SpriteFrameCache::Add(std::string name, SpriteFrame* frame) {
  // Null leaves an existing frame of the name in place.
  if (frame != nullptr) {
    frames_[std::move(name)] = frame;
  }
}

void SpriteFrameCache::Remove(std::string_view name) {
  const auto found = frames_.find(name);
  if (found != frames_.end()) {
    frames_.erase(found);
  }
}

// The pointer is borrowed: a caller that keeps it beyond the entry's removal or replacement needs
// its own Ref.
SpriteFrame* SpriteFrameCache::Find(std::string_view name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.get();
}

// Both maps go together; a sheet left listed would make AddSheet return true without bringing its
// frames back.
void SpriteFrameCache::RemoveAll() {
  frames_.clear();
  sheets_.clear();
}

}  // namespace engine
