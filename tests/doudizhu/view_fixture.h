// What the table's widget tests share: a stepped engine at a window size, the default pack, and node searches.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "support/build_paths.h"
#include "support/find_node.h"

namespace DDZ::testing {

class ViewTest : public ::testing::Test {
 protected:
  explicit ViewTest(engine::Size window = {1024, 768}, bool draw = false) : host_(window, draw) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }

  // Every node below `root`, visible with its ancestors up to `root`, whose picture or text is `name`.
  static std::vector<engine::Node*> Shown(engine::Node* root, const std::string& name) {
    return support::Shown(root, name);
  }

  // The world centre of a node.
  static engine::Vec2 Centre(const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace DDZ::testing
