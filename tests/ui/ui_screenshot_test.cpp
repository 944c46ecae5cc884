#include <gtest/gtest.h>

#include <string>

#include "engine/scene/layer.h"
#include "engine/testing/test_host.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"
#include "ui/head_gold.h"
#include "ui/trumpet_panel.h"
#include "ui/trumpet_queue.h"
#include "ui_environment.h"

namespace ui {
namespace {

// The marquee at the top centre over a table-coloured ground, heads with their badges below it.
void Compose(engine::testing::TestHost& host, engine::Size window) {
  engine::Scene* scene = host.RunScene();
  scene->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  TrumpetQueue& queue = __TrumpetQueue.CheckExists();
  TRUMPET_DATA item;
  while (queue.popItem(item)) {
  }
  item.kind = TRUMPET_DATA::kTrumpet;
  item.sender = "茶客";
  item.content = "今晚八点斗地主比赛，欢迎大家报名参加！";
  queue.pushNew(item);
  auto strip = TrumpetPanel::create({760, 45});
  strip->SetPosition(window.width / 2, window.height - 45.0f / 2);
  scene->AddChild(strip);

  auto head = CAsynUserHead::create("0", nullptr);
  head->SetPosition(window.width / 2 - 200, window.height / 2);
  scene->AddChild(head);
  auto badge = CHeadGold::create();
  badge->SetAlign(CHeadGold::kAlignLeft);
  badge->SetNum(1234567, false);
  badge->SetPosition(window.width / 2 - 275, window.height / 2 - 110);
  scene->AddChild(badge);

  auto seat = CAsynUserHead::create("0", nullptr);
  seat->SetPosition(window.width / 2 + 200, window.height / 2);
  scene->AddChild(seat);
  auto seatBadge = CGameHeadGold::create();
  seatBadge->SetNum(98765, false);
  seatBadge->SetPosition(window.width / 2 + 200, window.height / 2 - 100);
  scene->AddChild(seatBadge);
  host.StepSeconds(2.5f);
}

TEST(UiScreenshots, MarqueeHeadsAndBadgesOnBothScreenShapes) {
  for (const engine::Size window : {engine::Size{1024, 768}, engine::Size{1365, 768}}) {
    engine::testing::TestHost host(window, true);
    if (!host.CanDraw()) {
      GTEST_SKIP() << "no renderer";
    }
    Compose(host, window);
    const std::string name = "heads_marquee_" + std::to_string(static_cast<int>(window.width)) + "x768.png";
    EXPECT_TRUE(host.Screenshot(ui_test::ScreenshotPath(name)));
    EXPECT_NE(host.FindByText("茶客："), nullptr);
    EXPECT_TRUE(host.MissingResources().empty());
  }
}

}  // namespace
}  // namespace ui
