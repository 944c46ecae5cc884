#include "engine/render/sprite_frame_cache.h"

#include <tinyxml2.h>

#include "engine/render/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {
namespace {}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static SpriteFrameCache& cache = *new SpriteFrameCache;
  return cache;
}

bool SpriteFrameCache::AddSheet(std::string_view sheet) {
  if (IsSheetLoaded(sheet)) {
    return true;
  }
  const auto text = FileUtils::instance().ReadAll(sheet);
  if (!text) {
    return false;
  }
  tinyxml2::XMLDocument document;
  if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
    FileUtils::instance().ReportOnce(sheet, "not well-formed");
    return false;
  }
  const tinyxml2::XMLElement* root = document.FirstChildElement("sheet");
  const char* texturePath = root != nullptr ? root->Attribute("texture") : nullptr;
  if (texturePath == nullptr) {
    FileUtils::instance().ReportOnce(sheet, "no <sheet texture=...>");
    return false;
  }
  Texture* texture = TextureCache::instance().Add(texturePath);
  if (texture == nullptr) {
    FileUtils::instance().ReportOnce(sheet, "its texture is missing");
    return false;
  }
  std::vector<std::string> names;
  for (const auto* frame = root->FirstChildElement("frame"); frame != nullptr;
       frame = frame->NextSiblingElement("frame")) {
    const char* name = frame->Attribute("name");
    if (name == nullptr) {
      continue;
    }
    const Rect rect(frame->FloatAttribute("x"), frame->FloatAttribute("y"), frame->FloatAttribute("w"),
                    frame->FloatAttribute("h"));
    frames_[name] = SpriteFrame::Create(texture, rect, name);
    names.emplace_back(name);
  }
  sheets_.emplace(std::string(sheet), std::move(names));
  return true;
}

void SpriteFrameCache::RemoveSheet(std::string_view sheet) {
  const auto found = sheets_.find(sheet);
  if (found == sheets_.end()) {
    return;
  }
  for (const auto& name : found->second) {
    Remove(name);
  }
  sheets_.erase(found);
}

bool SpriteFrameCache::IsSheetLoaded(std::string_view sheet) const {
  return sheets_.find(sheet) != sheets_.end();
}

void SpriteFrameCache::Add(std::string name, SpriteFrame* frame) {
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

SpriteFrame* SpriteFrameCache::Find(std::string_view name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::RemoveAll() {
  frames_.clear();
  sheets_.clear();
}

}  // namespace engine
