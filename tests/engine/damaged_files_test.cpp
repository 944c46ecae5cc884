// Damaged files the engine reads: each damage gets a log line naming the file, the fallback its reader promises, and
// whatever of the file is still good survives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/layout/layout_reader.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "engine/testing/test_host.h"
#include "engine/widget/sprite.h"
#include "scratch_folder.h"

namespace engine {
namespace {

// The ways a file is spoilt. kWrongRoot stays well-formed XML under another root element, and
// kDirectory puts a folder where the file should be.
enum class Damage { kTruncated, kGarbage, kEmpty, kWrongRoot, kDirectory };

// Reads in binary so that pictures come back byte for byte. A path that cannot be opened gives an
// empty string.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seed is fixed and the standard fixes the sequence of mt19937, so each run gets the same
// bytes and a failure can be repeated.
std::string Garbage(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    c = static_cast<char>(random());
  }
  return bytes;
}

// Puts the damage in place of the file whose good text is given.
void Damaged(const std::string& path, Damage damage, const std::string& good, const std::string& wrongRoot) {
  // Clears a file or a folder left at the path, so the result depends on this call alone.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (damage == Damage::kDirectory) {
    std::filesystem::create_directory(path);
    return;
  }
  // Opening creates the file with no content, which is already all that kEmpty needs.
  std::ofstream out(path, std::ios::binary);
  switch (damage) {
    case Damage::kTruncated:
      out << good.substr(0, good.size() / 2);
      break;
    case Damage::kGarbage:
      out << Garbage(300);
      break;
    case Damage::kWrongRoot:
      out << wrongRoot;
      break;
    case Damage::kEmpty:
    case Damage::kDirectory:
      break;
  }
}

// Everything written to standard error while the body runs.
template <typename Body>
std::string LogOf(Body body) {
  ::testing::internal::CaptureStderr();
  // GoogleTest allows one capture of standard error at a time, so a body must not call LogOf
  // itself.
  body();
  return ::testing::internal::GetCapturedStderr();
}

// Runs each damage through the same steps: write a good file, spoil it, read it with a new store,
// change one value, flush, and read again with another store. What was readable at first must
// still be there at the end.
TEST(DamagedSettings, WhatCanBeReadIsKeptAndSurvivesTheNextFlush) {
  const engine_test::ScratchFolder folder("teahouse_damaged_settings");
  const std::string path = folder.File("settings.xml");
  {
    UserDefault store(path);
    store.SetInt("Game_5001", 12);
    store.SetString("Kardombel_layoutLast", "0a0b");
    store.SetInt("quickGame", 5008);
    store.SetBool("SndEffectMute", true);
    ASSERT_TRUE(store.Flush());
  }
  const std::string good = Contents(path);
  // Keys are stored in order: a cut at half keeps the first entry whole and cuts the second.
  const struct {
    const char* name;
    Damage damage;
    // The order is by byte, capitals before small letters: Game_5001, Kardombel_layoutLast,
    // SndEffectMute, quickGame. With kept = 1 only Game_5001 gives its stored 12, and the checks
    // below compare with 1, 2, 3 and 4 in that order.
    int kept;  // of the four above, counted from the first key in order
  } cases[] = {{"truncated at half", Damage::kTruncated, 1},
               {"random garbage", Damage::kGarbage, 0},
               {"empty", Damage::kEmpty, 0},
               {"wrong root element", Damage::kWrongRoot, 4},
               {"a directory", Damage::kDirectory, 0}};
  std::string wrongRoot = good;
  // The lengths 10 and 11 are those of <settings> and </settings>. Both tags change, so the text
  // stays well-formed and its four entries can still be read.
  wrongRoot.replace(wrongRoot.find("<settings>"), 10, "<config>");
  wrongRoot.replace(wrongRoot.find("</settings>"), 11, "</config>");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Damaged(path, c.damage, good, wrongRoot);
    UserDefault store(path);
    // The store reads its file at the first question, not when it is built, so the capture has to
    // surround this call for the log line to be in it.
    const std::string log = LogOf([&] { store.Has("Game_5001"); });
    EXPECT_NE(log.find("settings file " + path + " is damaged"), std::string::npos) << log;
    EXPECT_EQ(store.GetInt("Game_5001", -1), c.kept >= 1 ? 12 : -1);
    EXPECT_EQ(store.GetString("Kardombel_layoutLast", "none"), c.kept >= 2 ? "0a0b" : "none");
    // The stored value is true and the default false, so the expected value is simply whether the
    // third key was kept.
    EXPECT_EQ(store.GetBool("SndEffectMute", false), c.kept >= 3);
    EXPECT_EQ(store.GetInt("quickGame", 5001), c.kept >= 4 ? 5008 : 5001);

    store.SetBool("BGMusicMute", true);
    // A folder at the path cannot be opened for writing, so the flush must fail, log the reason
    // and leave the new value in memory. There is no file to read again, so the row ends here.
    if (c.damage == Damage::kDirectory) {
      const std::string failed = LogOf([&] { EXPECT_FALSE(store.Flush()); });
      EXPECT_NE(failed.find("cannot write " + path), std::string::npos) << failed;
      EXPECT_TRUE(store.GetBool("BGMusicMute")) << "the value waits for the next flush";
      continue;
    }
    ASSERT_TRUE(store.Flush());
    // A second store on the same path proves that the values come from the file and not from the
    // memory of the first.
    UserDefault reread(path);
    EXPECT_TRUE(reread.GetBool("BGMusicMute"));
    EXPECT_EQ(reread.GetInt("Game_5001", -1), c.kept >= 1 ? 12 : -1) << "what was read is not lost by the flush";
  }
}

// The counterpart of the damaged file: the XML is well-formed but single entries are of no use.
// These are passed over without a log line, and the good entry after them is still read.
TEST(DamagedSettings, ValuesOfTheWrongTypeGiveTheirDefaultsWithoutLosingTheRest) {
  const engine_test::ScratchFolder folder("teahouse_settings_wrong_types");
  const std::string path = folder.File("settings.xml");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the store opens it.
  std::ofstream(path) << R"(<?xml version="1.0"?><settings><entry key="quickGame" value="many"/>
    <entry key="BGMusicMute" value="1"/><entry key="novalue"/><entry value="nokey"/>
    <entry key="Game_5001" value="3"/></settings>)";
  UserDefault store(path);
  const std::string log = LogOf([&] { EXPECT_EQ(store.GetInt("quickGame", 5001), 5001); });
  EXPECT_EQ(log, "") << "a well-formed file is not damaged";
  // A stored 1 does not count as true, so the default false comes back.
  EXPECT_FALSE(store.GetBool("BGMusicMute", false));
  EXPECT_FALSE(store.Has("novalue"));
  // This entry stands last, after one without a value and one without a key, so neither of them
  // may end the reading.
  EXPECT_EQ(store.GetInt("Game_5001"), 3);
}

// Points the engine's shared search paths at a scratch folder that holds one good picture, and
// puts the former paths back afterwards so that later tests are not affected.
class DamagedResources : public ::testing::Test {
 protected:
  DamagedResources() : saved_(FileUtils::instance().SearchPaths()) {
    FileUtils::instance().SetSearchPaths({folder_.path().string()});
    Image picture;
    picture.width = 8;
    picture.height = 4;
    // Four bytes a pixel, 8 * 4 * 4 = 128 bytes, all 255: an opaque white picture.
    picture.rgba.assign(8 * 4 * 4, 255);
    EXPECT_TRUE(picture.Save(folder_.File("good.png")));
    // The encoded bytes are kept so that a test can cut them in half for kTruncated.
    goodPicture_ = Contents(folder_.File("good.png"));
  }
  // This body runs before the members are destroyed, so the search paths leave the scratch folder
  // while folder_ still exists.
  ~DamagedResources() override { FileUtils::instance().SetSearchPaths(saved_); }

  // A file name of its own for every row: the engine reports a damaged file once a name.
  std::string Name(const char* stem, int row, const char* extension) const {
    return std::string(stem) + std::to_string(row) + extension;
  }

  engine_test::ScratchFolder folder_{"teahouse_damaged_resources"};
  std::vector<std::string> saved_;
  std::string goodPicture_;
};

TEST_F(DamagedResources, APictureThatDoesNotDecodeIsTreatedAsMissing) {
  testing::TestHost host;
  // kWrongRoot is left out because a picture has no root element, which is also why an empty
  // string is passed for it below.
  const Damage damages[] = {Damage::kTruncated, Damage::kGarbage, Damage::kEmpty, Damage::kDirectory};
  for (int row = 0; row < 4; ++row) {
    const std::string name = Name("picture", row, ".png");
    Damaged(folder_.File(name), damages[row], goodPicture_, "");
    SCOPED_TRACE(name);
    const std::string log = LogOf([&] { EXPECT_FALSE(Sprite::Create(name)); });
    // A directory does not count as a file with that name, so the log calls it missing. The other
    // three are found and fail later, in decoding.
    const std::string why =
        damages[row] == Damage::kDirectory ? "missing resource: " + name : name + ": the picture does not decode";
    EXPECT_NE(log.find(why), std::string::npos) << log;
    EXPECT_EQ(TextureCache::instance().Find(name), nullptr);
    // A layout naming it still builds, with an empty stand-in where the picture would be.
    const auto layout =
        ui::LayoutReader::Parse("<layout><widget type=\"Panel\"><widget type=\"Image\" name=\"bad\" image=\"" + name +
                                    "\"/><widget type=\"Image\" name=\"good\" image=\"good.png\"/></widget></layout>",
                                "pictures.xml");
    ASSERT_TRUE(layout);
    EXPECT_NE(ui::FindWidget(layout.get(), "bad"), nullptr);
    // The good picture beside the bad one still gives its widget the picture's own size, 8 by 4,
    // so the damage does not spread to its sibling.
    EXPECT_EQ(ui::FindWidget(layout.get(), "good")->ContentSize(), Size(8, 4));
  }
  EXPECT_TRUE(Sprite::Create("good.png"));
}

// The rows fail at successive stages: parsing the XML, finding the root element, and loading the
// texture it names.
TEST_F(DamagedResources, ADamagedSheetLoadsNoFrameAndSaysWhy) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {{"<sheet texture=\"good.png\"><frame name=\"a.png\" x=\"0\"", "not well-formed"},
               {"<frames texture=\"good.png\"/>", "no <sheet texture=...>"},
               {"<sheet texture=\"nothing.png\"><frame name=\"a.png\" x=\"0\" y=\"0\" w=\"4\" h=\"4\"/></sheet>",
                "its texture is missing"}};
  int row = 0;
  for (const auto& c : cases) {
    const std::string name = Name("sheet", row++, ".plist");
    std::ofstream(folder_.File(name)) << c.text;
    const std::string log = LogOf([&] { EXPECT_FALSE(SpriteFrameCache::instance().AddSheet(name)); });
    EXPECT_NE(log.find(name + ": " + c.why), std::string::npos) << log;
    // Two of the sheets name a frame a.png, and the last describes it completely. It must still
    // not be registered, as a sheet that fails adds no frames.
    EXPECT_FALSE(Sprite::CreateWithFrameName("a.png"));
  }
}

// Two kinds of fault are handled differently. A file whose structure cannot be used gives null and
// a log line, while a bad attribute in a sound layout gives way to a default and the widgets are
// still built.
TEST_F(DamagedResources, ADamagedLayoutGivesNullAndWrongValuesTheirDefaults) {
  testing::TestHost host;
  const std::string good =
      "<layout><widget type=\"Panel\" name=\"root\" width=\"400\" height=\"300\">"
      "<widget type=\"Text\" name=\"title\" text=\"标题\" x=\"20\" y=\"30\"/></widget></layout>";
  const struct {
    Damage damage;
    const char* why;
  } cases[] = {{Damage::kTruncated, "not well-formed"},
               {Damage::kGarbage, "not well-formed"},
               {Damage::kEmpty, "not well-formed"},
               {Damage::kWrongRoot, "no <layout><widget>"},
               {Damage::kDirectory, nullptr}};
  int row = 0;
  for (const auto& c : cases) {
    const std::string name = Name("layout", row++, ".xml");
    SCOPED_TRACE(name);
    Damaged(folder_.File(name), c.damage, good, "<widget type=\"Panel\" name=\"root\"/>");
    const std::string log = LogOf([&] { EXPECT_FALSE(ui::LayoutReader::Load(name)); });
    const std::string why = c.why == nullptr ? "missing resource: " + name : name + ": " + c.why;
    EXPECT_NE(log.find(why), std::string::npos) << log;
  }

  // None of these attribute values can be used as written: words stand where numbers or a boolean
  // belong, 300 and -20 lie outside the opacity range 0 to 255, and Gadget is no known widget
  // type.
  const auto wrong = ui::LayoutReader::Parse(
      "<layout><widget type=\"Panel\" name=\"root\" width=\"wide\" opacity=\"300\" visible=\"perhaps\">"
      "<widget type=\"Text\" name=\"title\" fontSize=\"big\" x=\"left\" opacity=\"-20\" text=\"t\"/>"
      "<widget type=\"Gadget\" name=\"unknown\"><widget name=\"below\"/></widget></widget></layout>",
      "wrong_values.xml");
  ASSERT_TRUE(wrong);
  EXPECT_TRUE(wrong->IsVisible());
  EXPECT_EQ(wrong->Opacity(), 255) << "an opacity beyond the range is held at its end";
  ui::Widget* title = ui::FindWidget(wrong.get(), "title");
  ASSERT_NE(title, nullptr);
  // The word left is no number and y is not given, so both coordinates come out as 0.
  EXPECT_EQ(title->Position(), Vec2(0, 0));
  // -20 is held at the lower end of the range, as 300 is at the upper end.
  EXPECT_EQ(title->Opacity(), 0);
  EXPECT_NE(ui::FindWidget(wrong.get(), "below"), nullptr) << "names under an unknown widget still resolve";
}

}  // namespace
}  // namespace engine
