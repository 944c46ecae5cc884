// A dialog opened on a game's table stays over everything the table draws, banners and animations a game adds
// after it included, and while it shows it takes every touch: on tables of different families alike.
#include <gtest/gtest.h>

#include <string>

#include "app/game_module.h"
#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "support/build_paths.h"
#include "support/find_node.h"
#include "table/table_base.h"
#include "ui/button.h"
#include "ui/tip_dialog.h"

namespace {

struct Game {
  plovex::PID pid;
  const char* name;
};

class TablePopupTest : public ::testing::TestWithParam<Game> {
 protected:
  TablePopupTest() : host_({1024, 768}, true) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    IGameModule* module = game_get_module(GetParam().pid);
    if (module != nullptr) {
      table_ = module->CreateTable(GetParam().pid);
    }
  }
  ~TablePopupTest() override {
    if (table_) {
      table_->RemoveFromParent();
    }
  }

  CTableBase* Table() { return dynamic_cast<CTableBase*>(table_.get()); }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<engine::Layer> table_;
};

TEST_P(TablePopupTest, ADialogDrawsOverALaterBannerAndTakesEveryTouch) {
  ASSERT_NE(Table(), nullptr);
  scene_->AddChild(table_);
  host_.Step(2);
  const engine::Size window = engine::Director::instance().WinSize();
  // Inside the dialog's frame, above its button: where its message stands.
  const engine::Vec2 centre{window.width / 2, window.height / 2 + 90};

  // The matching failed: the table's own dialog opens at its z-order 0.
  Table()->OnEventLocalUserPeizhuoFailed(0);
  host_.Step(1);
  auto* dialog = support::FindNode<ui::CTipDialog>(table_.get());
  ASSERT_NE(dialog, nullptr);

  // Then the game lays a banner over the whole table and shows a button of its own, high in z and first in touch.
  auto banner = engine::ColorLayer::Create({255, 0, 0, 255});
  table_->AddChild(banner, 20000);
  int tableClicks = 0;
  auto button = ui::CButton::create("common/tip/cancel.png");
  ASSERT_TRUE(button);
  button->setPriority(-5000);
  button->setButtonEvent(ui::CButton::kClicked, [&](ui::CButton::BtEvent) { ++tableClicks; });
  button->SetPosition(centre);
  table_->AddChild(button, 30000);
  host_.Step(1);

  ASSERT_TRUE(host_.CanDraw());
  // Beside the table's button, still on the dialog's frame.
  const engine::Color4B shown = host_.PixelAt({centre.x + 115, centre.y});
  EXPECT_FALSE(shown.r > 200 && shown.g < 60 && shown.b < 60)
      << GetParam().name << ": the banner covers the dialog (" << int(shown.r) << "," << int(shown.g) << ","
      << int(shown.b) << ")";
  host_.Tap(centre);
  EXPECT_EQ(tableClicks, 0) << GetParam().name << ": the table took a touch through the dialog";

  engine::Node* ok = host_.FindByPicture("common/tip/ok.png");
  ASSERT_NE(ok, nullptr);
  const engine::Rect box = support::WorldBox(*ok);
  host_.Tap({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
  host_.Step(1);
  EXPECT_EQ(support::FindNode<ui::CTipDialog>(table_.get()), nullptr) << GetParam().name;
  host_.Tap(centre);
  EXPECT_EQ(tableClicks, 1) << GetParam().name << ": the table takes touches again once the dialog is gone";
}

INSTANTIATE_TEST_SUITE_P(Families, TablePopupTest,
                         ::testing::Values(Game{plovex::kPidNiuniu, "NiuNiu"},
                                           Game{plovex::kPidPinSanZhang, "PinSanZhang"},
                                           Game{plovex::kPidDoudizhu, "Doudizhu"},
                                           Game{plovex::kPidChangshaMahjong, "Changsha"},
                                           Game{plovex::kPidArmyChess, "ArmyChess"}),
                         [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

}  // namespace
