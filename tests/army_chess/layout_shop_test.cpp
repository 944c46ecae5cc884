// The layout panel: the slots show what is stored, a chosen slot loads onto the board or takes the layout to save,
// and the panel closes; on both portrait windows with every picture in the pack.
#include "games/army_chess/view/layout_shop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "army_chess/seeded_layout.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/chess.h"
#include "games/army_chess/view/event_bus.h"
#include "support/build_paths.h"

namespace Kardombel {
namespace {

using Kardombel::testing::SeededLayout;

int PiecesOn(engine::Node& node) {
  int pieces = 0;
  for (const auto& child : node.Children()) {
    pieces += dynamic_cast<Chess*>(child.get()) != nullptr;
  }
  return pieces;
}

// Builds a new host, scene and bus listener for each test and records what the panel announces:
// loadedEvents_ counts the events, loaded_ holds the last layout sent. host_ is declared first, so
// it is built before the other members and destroyed after them.
class LayoutShopTest : public ::testing::Test {
 protected:
  explicit LayoutShopTest(engine::Size window = {768, 1024}) : host_(window, true) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.SetSearchPaths({support::PackDir()});
    if (files.WritablePath().size() <= 1) {
      files.SetWritablePath((std::filesystem::path(::testing::TempDir()) / "army_chess_data").string());
    }
    // The portrait design size, stretched to the window's shape as the table does.
    engine::Director& director = engine::Director::instance();
    // The design size never drops below 720 by 1280. A 768 x 1024 window gives 0.75, above 0.5625,
    // so the height stays 1280 and the width becomes 960; 768 x 1365 gives about 0.5626 and takes
    // the same branch with a width just over 720.
    const float aspect = window.width / window.height;
    if (aspect > 720.0f / 1280.0f) {
      director.SetDesignResolutionSize({aspect * 1280, 1280});
    } else {
      director.SetDesignResolutionSize({720, 720 / aspect});
    }
    scene_ = host_.RunScene();
    // The default store is shared by the whole process, so a slot filled by one test would
    // otherwise appear in the next.
    for (int slot = 0; slot < kLayoutSlots; ++slot) {
      engine::UserDefault::instance().SetString(LayoutSlotKey(slot), "");
    }
    Bus().reset();
    Bus().AddListener(
        kEventLayoutLoaded,
        [this](int, int, long long a, long long) {
          ++loadedEvents_;
          // The event carries the layout's address as an integer, with 0 for no layout. The layout
          // is copied at once, so the tests don't depend on how long the sender keeps it.
          loaded_ = a == 0 ? std::nullopt : std::optional<Layout>(*reinterpret_cast<const Layout*>(a));
        },
        &bus_, 0);
  }

  void TapSlot(const LayoutShop& shop, int slot) {
    const ui::CButton* button = shop.slotButton(slot);
    // The point is given in the button's own space, centred across and 30 up from its origin, then
    // converted to world space for the tap.
    host_.Tap(button->ConvertToWorldSpace({button->ContentSize().width / 2, 30}));
    host_.Step(1);
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  Tavik::EventDispatcher::WeakHost bus_;
  int loadedEvents_ = 0;
  std::optional<Layout> loaded_;
};

TEST_F(LayoutShopTest, ALoadedSlotGoesToTheBoardAndAnEmptyOneChangesNothing) {
  const Layout stored = SeededLayout(4);
  LayoutStorage().save(LayoutSlotKey(1), stored);
  // One character short of the 66 that a layout's text has, two for each of 33 cells.
  engine::UserDefault::instance().SetString(LayoutSlotKey(2), std::string(65, '2'));  // corrupt: loads as none

  auto shop = LayoutShop::createForLoad();
  ASSERT_TRUE(shop);
  host_.Step(1);
  EXPECT_EQ(shop->mode(), LayoutShop::kLoad);
  EXPECT_FALSE(shop->slotLayout(0));
  EXPECT_EQ(shop->slotLayout(1), stored);
  EXPECT_FALSE(shop->slotLayout(2));
  EXPECT_EQ(PiecesOn(*shop->slotButton(0)), 0);
  EXPECT_EQ(PiecesOn(*shop->slotButton(1)), kPiecesPerSide);
  EXPECT_NE(host_.FindByText("进攻型"), nullptr);
  // An empty slot says that nothing is stored there; a stored one shows its pieces alone.
  const auto says = [](const ui::CButton& slot, std::string_view text) {
    for (const auto& child : const_cast<ui::CButton&>(slot).Children()) {
      if (child->Text() == text) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(says(*shop->slotButton(0), LayoutShop::kEmptyLoadText));
  EXPECT_FALSE(says(*shop->slotButton(1), LayoutShop::kEmptyLoadText));
  EXPECT_TRUE(says(*shop->slotButton(2), LayoutShop::kEmptyLoadText)) << "a damaged slot loads as none";
  // Slot 0 lowest, 394 apart.
  EXPECT_FLOAT_EQ(shop->slotButton(1)->Position().y - shop->slotButton(0)->Position().y, 394);

  TapSlot(*shop, 1);
  EXPECT_EQ(loadedEvents_, 1);
  EXPECT_EQ(loaded_, stored);
  // The test still owns the panel after it closes, so its state can be asked here although the
  // registry no longer knows it.
  EXPECT_FALSE(shop->IsRunning());
  EXPECT_EQ(MyDialogBase::registered(kDialogLayoutShop), nullptr);

  auto again = LayoutShop::createForLoad();
  host_.Step(1);
  TapSlot(*again, 0);
  // Tapping an empty slot still sends the event, with 0 as its layout: the count rises to 2 and
  // loaded_ loses the layout left by the first tap. Only the count tells this from no event at
  // all.
  EXPECT_EQ(loadedEvents_, 2);
  EXPECT_FALSE(loaded_);
  EXPECT_FALSE(again->IsRunning());
}

TEST_F(LayoutShopTest, SavingShowsTheOldContentsAndClosesAfterSaving) {
  const Layout old = SeededLayout(5);
  const Layout board = SeededLayout(6);
  LayoutStorage().save(LayoutSlotKey(2), old);

  auto first = LayoutShop::createForSave(board);
  host_.Step(1);
  // A second panel replaces the first.
  auto shop = LayoutShop::createForSave(board);
  host_.Step(1);
  EXPECT_FALSE(first->IsRunning());
  EXPECT_EQ(MyDialogBase::registered(kDialogLayoutShop), shop.get());
  EXPECT_EQ(shop->slotLayout(2), old);
  EXPECT_NE(host_.FindByText(LayoutShop::kEmptySaveText), nullptr) << "the empty slots offer to take the layout";

  // Slot 2 already holds old, and a single tap overwrites it. No load event goes out, since the
  // layout moves from the board to the store.
  TapSlot(*shop, 2);
  EXPECT_FALSE(shop->IsRunning());
  EXPECT_EQ(loadedEvents_, 0);
  EXPECT_EQ(LayoutStorage().load(LayoutSlotKey(2)), board);

  // The back button closes without saving.
  auto back = LayoutShop::createForSave(old);
  host_.Step(1);
  const ui::CButton* button = back->backButton();
  host_.Tap(button->ConvertToWorldSpace({button->ContentSize().width / 2, button->ContentSize().height / 2}));
  host_.Step(1);
  EXPECT_FALSE(back->IsRunning());
  // The panel was opened with old while slot 2 holds board, so a save on the way out would show
  // here or as a layout in the unused slot 0.
  EXPECT_EQ(LayoutStorage().load(LayoutSlotKey(2)), board);
  EXPECT_FALSE(LayoutStorage().load(LayoutSlotKey(0)));
}

class LayoutShopShotTest : public LayoutShopTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam() is static and its value is set before the fixture is built, so it can already be
  // passed to the base constructor.
  LayoutShopShotTest() : LayoutShopTest(GetParam()) {}
};

TEST_P(LayoutShopShotTest, Screenshot) {
  // Slots 0 and 2 are filled and slot 1 stays empty, so one picture shows both kinds of slot.
  LayoutStorage().save(LayoutSlotKey(0), SeededLayout(7));
  LayoutStorage().save(LayoutSlotKey(2), SeededLayout(8));
  auto shop = LayoutShop::createForSave(SeededLayout(9));
  ASSERT_TRUE(shop);
  host_.Step(2);
  const engine::Size w = GetParam();
  std::filesystem::create_directories(support::ScreenshotDir("army_chess"));
  EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("army_chess") + "/layout_shop_" + std::to_string(int(w.width)) +
                               "x" + std::to_string(int(w.height)) + ".png"));
  EXPECT_TRUE(host_.MissingResources().empty());
}

INSTANTIATE_TEST_SUITE_P(Portrait, LayoutShopShotTest,
                         ::testing::Values(engine::Size{768, 1024}, engine::Size{768, 1365}));

}  // namespace
}  // namespace Kardombel
