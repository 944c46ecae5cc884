/*
 * Checks that a layout survives as text of two hexadecimal digits a cell, and that malformed or
 * rule-breaking text is refused instead of giving a wrong layout. The text functions are tested
 * alone first; the storage tests then run LayoutStorage on a UserDefault file named after the
 * running test and removed afterwards. Slots are written by save() and read by load(), while the
 * last layout goes through putLast() and getLast().
 */
#include "games/army_chess/storage/layout_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "army_chess/seeded_layout.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/rules/layout_text.h"

namespace Kardombel {
namespace {

using Kardombel::testing::SeededLayout;

std::string Upper(std::string text) {
  for (char& c : text) {
    // toupper is undefined for most negative values, which a plain char may hold, hence the cast
    // to unsigned char first.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

TEST(ArmyChessLayoutText, DigitsAreLowerCaseAndChecked) {
  Layout layout = SeededLayout(11);
  const std::string text = LayoutToText(layout);
  ASSERT_EQ(text.size(), 66u);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", layout[i]);
    EXPECT_EQ(text.substr(2 * i, 2), pair);
  }
  Layout commanderOnly{};
  commanderOnly[0] = 0x29;
  commanderOnly[32] = 0xa4;
  // 33 cells give 66 digits: "29" for the first, 62 zeros for the 31 empty ones and "a4" for the
  // last.
  EXPECT_EQ(LayoutToText(commanderOnly), "2900" + std::string(60, '0') + "a4");

  EXPECT_EQ(LayoutFromText(text), layout);
  EXPECT_EQ(LayoutFromText(Upper(text)), layout);
  EXPECT_FALSE(LayoutFromText(text.substr(0, 65)));
  EXPECT_FALSE(LayoutFromText(text + "0"));
  EXPECT_FALSE(LayoutFromText(std::string(66, '0')));  // no pieces
  // A character that is no digit reads as 0: the piece loses its arm.
  const auto first = static_cast<std::size_t>(
      std::find_if(layout.begin(), layout.end(), [](CHESS c) { return c != 0; }) - layout.begin());
  std::string broken = text;
  // 2 * first is the high digit of an occupied cell, so 0x29 would read as 0x09. In an empty cell
  // the z would read as the 0 already there and change nothing.
  broken[2 * first] = 'z';
  EXPECT_FALSE(LayoutFromText(broken));
}

class ArmyChessLayoutStorage : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(path_.c_str()); }

  std::string path_ = ::testing::TempDir() + "army_chess_layouts_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
};

TEST_F(ArmyChessLayoutStorage, SavedAndLastLayoutsSurviveARestart) {
  const Layout last = SeededLayout(1);
  const Layout slot = SeededLayout(2);
  {
    // The inner scope destroys this store before another opens the same path, so what is read
    // below has to come from the file.
    engine::UserDefault store(path_);
    LayoutStorage storage(store);
    storage.putLast(last);
    storage.save(LayoutSlotKey(1), slot);
    EXPECT_EQ(storage.getLast(), last);
  }
  engine::UserDefault store(path_);
  EXPECT_EQ(store.GetString("Kardombel_layout1"), LayoutToText(slot));
  LayoutStorage storage(store);
  EXPECT_EQ(storage.getLast(), last);
  EXPECT_EQ(LayoutStorage(store).load(LayoutSlotKey(1)), slot);
  EXPECT_FALSE(LayoutStorage(store).load(LayoutSlotKey(0)));
  EXPECT_EQ(LayoutSlotKey(2), "Kardombel_layout2");
}

TEST_F(ArmyChessLayoutStorage, CorruptTextLoadsAsNone) {
  engine::UserDefault store(path_);
  store.SetString(kLastLayoutKey, "not a layout");
  store.SetString(LayoutSlotKey(0), std::string(66, 'f'));
  LayoutStorage storage(store);
  EXPECT_FALSE(storage.load(LayoutSlotKey(0)));
  EXPECT_FALSE(storage.kept());

  // Nothing usable stored: a random valid layout, kept for next time but stored only when declared ready.
  const Layout first = storage.getLast();
  EXPECT_TRUE(GameLogic::IsValidLayout(first));
  EXPECT_EQ(storage.getLast(), first);
  EXPECT_EQ(store.GetString(kLastLayoutKey), "not a layout");
  storage.putLast(first);
  EXPECT_EQ(LayoutFromText(store.GetString(kLastLayoutKey)), first);
}

TEST_F(ArmyChessLayoutStorage, ADamagedLayoutIsLoggedAndLosesNoOtherLayout) {
  const std::string good = LayoutToText(SeededLayout(3));
  // With 66 characters in good, the first two texts have 33 and 67. The z text has the right
  // length but reads as all zeros, a layout without pieces.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {{"cut short", good.substr(0, good.size() / 2)},
               {"a digit too many", good + "0"},
               {"no hexadecimal digits", std::string(good.size(), 'z')},
               {"breaks a rule", std::string(good.size(), 'f')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::UserDefault store(path_);
    store.SetString(LayoutSlotKey(0), c.text);
    store.SetString(LayoutSlotKey(1), good);
    LayoutStorage storage(store);
    ::testing::internal::CaptureStderr();
    // An EXPECT rather than an ASSERT lets the test reach GetCapturedStderr(), which must end this
    // capture before the next case starts its own.
    EXPECT_FALSE(storage.load(LayoutSlotKey(0)));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the stored layout Kardombel_layout0 is damaged"), std::string::npos) << log;
    EXPECT_EQ(LayoutStorage(store).load(LayoutSlotKey(1)), SeededLayout(3));
  }
}

}  // namespace
}  // namespace Kardombel
