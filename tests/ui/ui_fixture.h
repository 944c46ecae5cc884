// What the UI kit's tests share: a stepped engine at a design size, the default pack, and plain pictures by name.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "support/build_paths.h"

namespace ui::testing {

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(engine::Size design = {1024, 768}, bool draw = false) : host_(design, draw) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    // Lets the 50 ms reuse of the top node lapse between steps of a test.
    host_.Step(1);
  }

  // A white picture of the size, cached under the name, as if it came from the pack.
  static engine::Texture* Picture(const std::string& name, int width, int height) {
    auto texture = engine::Texture::FromPixels(
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255));
    texture->SetKey(name);
    engine::TextureCache::instance().Add(name, texture.get());
    return texture.get();
  }

  // Steps past the 50 ms for which the registries reuse their top node.
  void Settle() { host_.Step(4); }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace ui::testing
