#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;

// The default pack, as the build painted it, holds every shared name the client asks for.
TEST(Pack, HoldsEverySharedName) {
  const std::string names = support::SourceDir() + "/tests/paint/pack_names.txt";
  std::ifstream list(names);
  ASSERT_TRUE(list) << names;
  std::string name;
  int checked = 0;
  while (std::getline(list, name)) {
    if (name.empty() || name[0] == '#') {
      continue;
    }
    fs::path file = fs::path(support::PackDir()) / name;
    EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 0) << name;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// Pictures the client tiles by texture repeat must have power-of-two sides.
TEST(Pack, TiledPicturesArePowersOfTwo) {
  const char* tiled[] = {"Loading/bk.png",         "common/head_goldbk.png", "common/tip/mid.png",
                         "common/tip/topMid.png",  "common/tip/midLeft.png", "common/Toast/bg5.png",
                         "common/tipInner/mid.png"};
  for (const char* name : tiled) {
    std::ifstream in(fs::path(support::PackDir()) / name, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(in) << name;
    int width = (header[18] << 8) | header[19];
    int height = (header[22] << 8) | header[23];
    EXPECT_TRUE(width > 0 && (width & (width - 1)) == 0) << name << " " << width;
    EXPECT_TRUE(height > 0 && (height & (height - 1)) == 0) << name << " " << height;
  }
}

}  // namespace
