#include "engine/render/texture_cache.h"

#include "engine/render/image.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {

TextureCache& TextureCache::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static TextureCache& cache = *new TextureCache;
  return cache;
}

Texture* TextureCache::Add(std::string_view name) {
  if (Texture* found = Find(name)) {
    return found;
  }
  const std::string path = FileUtils::instance().FullPath(name);
  if (path.empty()) {
    return nullptr;
  }
  Image image = Image::Load(path);
  if (image.width == 0) {
    FileUtils::instance().ReportOnce(name, "the picture does not decode");
    return nullptr;
  }
  Ref<Texture> texture = Texture::FromPixels(image.width, image.height, std::move(image.rgba));
  texture->SetKey(std::string(name));
  textures_.emplace(std::string(name), texture);
  return texture.get();
}

Texture* TextureCache::Find(std::string_view name) const {
  const auto found = textures_.find(name);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::Add(std::string name, Texture* texture) {
  if (texture != nullptr) {
    texture->SetKey(name);
    textures_[std::move(name)] = texture;
  }
}

void TextureCache::Remove(std::string_view name) {
  const auto found = textures_.find(name);
  if (found != textures_.end()) {
    textures_.erase(found);
  }
}

void TextureCache::RemoveUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->RefCount() == 1; });
}

void TextureCache::RemoveAll() {
  textures_.clear();
}

void TextureCache::DumpToLog() const {
  std::size_t bytes = 0;
  for (const auto& [name, texture] : textures_) {
    const std::size_t size = static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
    bytes += size;
    Log("texture \"%s\" %dx%d, %d users, %zu KB", name.c_str(), texture->Width(), texture->Height(),
        texture->RefCount() - 1, size / 1024);
  }
  Log("%zu textures, %zu KB", textures_.size(), bytes / 1024);
}

}  // namespace engine
