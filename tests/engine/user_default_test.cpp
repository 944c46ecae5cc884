/*
 * Checks on real files in a scratch folder that an atomic write replaces a file whole and that
 * UserDefault keeps its values across a flush and a reload. Setters change the store in memory,
 * Flush writes it to the path, and a new store on the same path reads it back, which is how the
 * tests tell saved values from remembered ones. A missing key or a value of another type is
 * expected to give the caller's default.
 */
#include "engine/system/user_default.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/system/file_utils.h"
#include "scratch_folder.h"

namespace {

// Reads the bytes unchanged; a file that cannot be opened gives an empty string, the same as an
// empty file.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts direct entries, folders included, without looking inside them.
int FilesIn(const std::filesystem::path& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(FileUtils, WriteAtomicallyReplacesTheWholeFileOrNothing) {
  const engine_test::ScratchFolder folder("teahouse_atomic_write");
  const std::string path = folder.File("a.txt");
  ASSERT_TRUE(engine::FileUtils::WriteAtomically(path, "first version, longer"));
  // A reader that opened the old file goes on reading the old file whole: it is replaced, never rewritten in place.
  std::ifstream reader(path, std::ios::binary);
  // The second text is shorter, so writing over the old bytes without cutting the file would leave
  // a tail of the first.
  ASSERT_TRUE(engine::FileUtils::WriteAtomically(path, "second"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()),
            "first version, longer");
  EXPECT_EQ(Contents(path), "second");
  EXPECT_EQ(FilesIn(folder.path()), 1) << "no temporary file is left behind";

  // A target that cannot be replaced (a folder) and a folder that does not exist fail and leave nothing behind.
  std::filesystem::create_directory(folder.path() / "taken");
  EXPECT_FALSE(engine::FileUtils::WriteAtomically(folder.File("taken"), "x"));
  EXPECT_FALSE(engine::FileUtils::WriteAtomically(folder.File("none/b.txt"), "x"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken"));
  EXPECT_EQ(FilesIn(folder.path()), 2);
  EXPECT_EQ(Contents(path), "second");
}

TEST(UserDefault, ValuesSurviveAFlushAndAReload) {
  const engine_test::ScratchFolder folder("teahouse_user_default");
  const std::string path = folder.File("settings.xml");
  {
    engine::UserDefault store(path);
    EXPECT_FALSE(store.Has("BGMusicMute"));
    store.SetBool("BGMusicMute", true);
    store.SetInt("updateTipInterval", 172800);
    store.SetInt("negative", -5);
    // Ampersands, quotes and angle brackets have a meaning in XML and must be escaped on writing
    // to come back unchanged.
    store.SetString("updateUrl", "http://a.example/x?y=1&z=\"2\" <3>");
    store.SetString("name", "茶馆 ");
    store.SetString("empty", "");
    EXPECT_TRUE(store.GetBool("BGMusicMute"));
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written before a flush";
    ASSERT_TRUE(store.Flush());
  }
  engine::UserDefault store(path);
  EXPECT_TRUE(store.GetBool("BGMusicMute"));
  EXPECT_EQ(store.GetInt("updateTipInterval"), 172800);
  EXPECT_EQ(store.GetInt("negative"), -5);
  EXPECT_EQ(store.GetString("updateUrl"), "http://a.example/x?y=1&z=\"2\" <3>");
  EXPECT_EQ(store.GetString("name"), "茶馆 ");
  EXPECT_TRUE(store.Has("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST(UserDefault, MissingKeysAndValuesOfAnotherTypeGiveTheDefault) {
  const engine_test::ScratchFolder folder("teahouse_user_default_types");
  engine::UserDefault store(folder.File("settings.xml"));
  store.SetString("text", "12abc");
  store.SetString("big", "99999999999");
  store.SetInt("number", 7);
  // A number is not read from the leading digits: 12abc gives -1, not 12. 99999999999 is above
  // 2147483647, the largest 32-bit int, and gives the default too.
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetInt("big", -1), -1);
  EXPECT_EQ(store.GetInt("missing", 3), 3);
  // Asked with both defaults, since a fixed answer for 7 would fail one of them.
  EXPECT_TRUE(store.GetBool("number", true));
  EXPECT_FALSE(store.GetBool("number", false));
  EXPECT_EQ(store.GetString("number"), "7");
  EXPECT_EQ(store.GetString("missing", "x"), "x");
}

TEST(UserDefault, ADamagedFileGivesDefaultsAndIsKeptUntilTheNextFlush) {
  const engine_test::ScratchFolder folder("teahouse_user_default_damaged");
  const std::string path = folder.File("settings.xml");
  // A file cut short keeps the entries that are still whole.
  const std::pair<std::string, int> cases[] = {
      {"<settings><entry key=\"a\" value=\"1\"/>", 1}, {"\x01\x02 not xml", 42}, {"<other/>", 42}, {"", 42}};
  for (const auto& [damaged, value] : cases) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(path, std::ios::binary) << damaged;
    engine::UserDefault store(path);
    EXPECT_EQ(store.GetInt("a", 42), value) << damaged;
    EXPECT_TRUE(store.Flush()) << "nothing changed, nothing to write";
    EXPECT_EQ(Contents(path), damaged);

    store.SetInt("a", 5);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(engine::UserDefault(path).GetInt("a"), 5);
  }
}

TEST(UserDefault, AFailedFlushKeepsTheValuesForTheNextOne) {
  const engine_test::ScratchFolder folder("teahouse_user_default_unwritable");
  const std::string path = folder.File("later/settings.xml");
  engine::UserDefault store(path);
  store.SetInt("Game_5001", 3);
  EXPECT_FALSE(store.Flush());
  std::filesystem::create_directory(folder.path() / "later");
  EXPECT_TRUE(store.Flush());
  // Flush also returns true when there is nothing to write, so it takes a fresh store to show that
  // the value reached the file.
  EXPECT_EQ(engine::UserDefault(path).GetInt("Game_5001"), 3);
}

}  // namespace
