// Textures by resource name: loaded once, shared, purged when nothing else uses them, listed in the log.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache& instance();

  // A resource name (searched) or an absolute path; null when it is missing or does not decode, logged once.
  Texture* Add(std::string_view name);
  Texture* Find(std::string_view name) const;
  // Decodes the named pictures not here yet side by side, on worker threads, and adds them: for a scene that enters
  // with several large pictures. A name that is missing or does not decode is left to Add, which reports it.
  void Preload(std::span<const std::string> names);
  void Add(std::string name, Texture* texture);
  void Remove(std::string_view name);
  // Drops every texture that only the cache holds.
  void RemoveUnused();
  void RemoveAll();
  std::size_t Count() const { return textures_.size(); }
  // One log line a texture (name, size, users) and a total.
  void DumpToLog() const;

 private:
  // Makes a decoded picture's texture and keeps it under its name.
  Texture* Insert(std::string name, Image image);

  std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
