#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "source_file.h"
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

// Whatever a player looks at for long is drawn in the pack's own hand: an emoji may stand only as a small accent,
// under 48 pixels, never as a picture, an icon on a button or the growth of a sea floor.
TEST(Pack, PicturesAreDrawnNotTakenFromEmoji) {
  const auto pictographic = [](const std::string& text) {
    // Any character from U+1F000 on: four bytes in UTF-8 starting F0 9F.
    return text.find("\xF0\x9F") != std::string::npos;
  };
  const fs::path root = fs::path(support::SourceDir()) / "resources";
  int lines = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".paint") {
      continue;
    }
    const std::string file = fs::relative(entry.path(), root).string();
    for (const paint::SourceLine& line : paint::ReadSource(entry.path().string(), file, "")) {
      std::vector<paint::SourceLine> pictures = {line};
      if (line.style == "sheet") {
        pictures = line.block;
      }
      for (paint::SourceLine picture : pictures) {
        if (picture.style == "frame") {
          const std::string size = picture.Text("size");
          picture.width = std::stoi(size);
          picture.height = std::stoi(size.substr(size.find('x') + 1));
          picture.style = picture.Text("style");
        }
        ++lines;
        if (std::min(picture.width, picture.height) < 48) {
          continue;
        }
        const bool emoji = picture.style == "emoji" || pictographic(picture.Text("icon")) ||
                           pictographic(picture.Text("art")) || pictographic(picture.Text("text")) ||
                           pictographic(picture.Text("decor")) || pictographic(picture.Text("emblem"));
        EXPECT_FALSE(emoji) << file << ":" << picture.line << " " << picture.name;
      }
    }
  }
  EXPECT_GT(lines, 500);
}

}  // namespace
