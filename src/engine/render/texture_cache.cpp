#include "engine/render/texture_cache.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/render/image.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// Pictures decoded at once, at most.
constexpr std::size_t kMostDecoders = 4;
// Allocations from this size up are mapped apart.
constexpr int kLargeBuffer = 1 << 20;

}  // namespace

TextureCache& TextureCache::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static TextureCache& cache = []() -> TextureCache& {
#if defined(__GLIBC__)
    // Decoded pictures are megabytes each and live until their upload. With a fixed threshold they are always mapped
    // apart and go back to the system when freed, whichever thread decoded them, instead of staying in its heap.
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
    return *new TextureCache;
  }();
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
  return Insert(std::string(name), std::move(image));
}

Texture* TextureCache::Insert(std::string name, Image image) {
  Ref<Texture> texture = Texture::FromPixels(image.width, image.height, std::move(image.rgba));
  texture->SetKey(name);
  textures_.emplace(std::move(name), texture);
  return texture.get();
}

void TextureCache::Preload(std::span<const std::string> names) {
  struct Job {
    std::string name;
    std::string path;
    Image image;
  };
  std::vector<Job> jobs;
  for (const std::string& name : names) {
    const bool queued = std::any_of(jobs.begin(), jobs.end(), [&name](const Job& job) { return job.name == name; });
    if (queued || Find(name) != nullptr) {
      continue;
    }
    std::string path = FileUtils::instance().FullPath(name);
    if (!path.empty()) {
      jobs.push_back({name, std::move(path), {}});
    }
  }
  // The decoding only reads its file and fills its own image; textures are made here, on the calling thread.
  const ConcurrentImageLoads loads;
  std::atomic<std::size_t> next{0};
  const auto decode = [&jobs, &next] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].image = Image::Load(jobs[i].path);
    }
  };
  const std::size_t workers =
      std::min<std::size_t>({jobs.size(), kMostDecoders, std::size_t{std::thread::hardware_concurrency()}});
  std::vector<std::jthread> threads;
  threads.reserve(workers);
  for (std::size_t i = 1; i < workers; ++i) {
    threads.emplace_back([&decode] {
      decode();
      ConcurrentImageLoads::LoadingThreadEnds();
    });
  }
  decode();
  threads.clear();
  for (Job& job : jobs) {
    if (job.image.width > 0) {
      Insert(std::move(job.name), std::move(job.image));
    }
  }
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
