/*
 * Checks how resource names are looked up in an ordered list of folders, how names that were not
 * found are noted, and how a name is resolved against the folder of another file.
 */
#include "engine/system/file_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(FileUtils, SearchesFoldersInOrderAndNotesMissingNames) {
  const auto root = std::filesystem::temp_directory_path() / "teahouse_file_utils_test";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "own" / "common");
  std::filesystem::create_directories(root / "pack" / "common");
  // The same name lies in both folders with different content, so the text that comes back tells
  // which folder was searched first.
  std::ofstream(root / "own" / "common" / "head.png") << "own";
  std::ofstream(root / "pack" / "common" / "head.png") << "pack";
  std::ofstream(root / "pack" / "common" / "bk.png") << "bk";

  auto& files = engine::FileUtils::instance();
  files.SetSearchPaths({(root / "own").string(), (root / "pack").string()});
  // The list belongs to the shared instance and may hold names from earlier tests.
  files.ClearMissingNames();
  EXPECT_EQ(files.ReadAll("common/head.png").value_or(""), "own");
  EXPECT_EQ(files.ReadAll("common/bk.png").value_or(""), "bk");
  EXPECT_FALSE(files.ReadAll("common/none.png").has_value());
  EXPECT_FALSE(files.Exists("common/none.png"));
  // The name was asked for twice, by ReadAll and by Exists, yet it is listed once.
  EXPECT_EQ(files.MissingNames(), std::vector<std::string>{"common/none.png"});
  std::filesystem::remove_all(root);
}

TEST(FileUtils, RelativeToAFilesFolder) {
  EXPECT_EQ(engine::FileUtils::RelativeTo("a/b/c.xml", "d.png"), "a/b/d.png");
  EXPECT_EQ(engine::FileUtils::RelativeTo("c.xml", "d.png"), "d.png");
  // An absolute name is kept as it is, without the folder.
  EXPECT_EQ(engine::FileUtils::RelativeTo("a/c.xml", "/abs.png"), "/abs.png");
}

}  // namespace
