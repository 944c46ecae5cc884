// What the flows cannot reach with the stand-in's robots, drawn at both portrait shapes: the answer to the
// opponent's request with its countdown, the rules panel, a puzzle's colour bar, a drawn game's result and the
// puzzle list's last row.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/xiangqi/view/chess_game.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/chess_rule_panel.h"
#include "games/xiangqi/view/requests.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/texts.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/find_node.h"

namespace CCHESS {
namespace {

class ScreenAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

// The portrait design stretched over the frame as the client frame does it.
void FitPortrait() {
  static engine::Vec2 stretch{1, 1};
  ScreenFrame frame;
  frame.setDesignSize = [](float width, float height) {
    auto& director = engine::Director::instance();
    const engine::Size window = director.FrameSize();
    const float frameAspect = window.width / window.height;
    stretch = frameAspect > width / height ? engine::Vec2{frameAspect * height / width, 1}
                                           : engine::Vec2{1, width / frameAspect / height};
    director.SetDesignResolutionSize({width * stretch.x, height * stretch.y});
  };
  frame.stretch = [] { return stretch; };
  SetScreenFrame(std::move(frame));
}

class ChessScreens : public ::testing::TestWithParam<engine::Size> {
 protected:
  ChessScreens() : host_(GetParam(), true) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    static ScreenAgent* agent = [] {
      auto* made = new ScreenAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    SetRequestSink([](const trivem::MessageWithOpcode&) {});
    FitPortrait();
    IUser::shareLocalUser()->setId(500);
    table_ = CChessGame::create();
    scene_->AddChild(table_);
    table_->InitGaming(0);
    for (int view = 0; view < 2; ++view) {
      players_[view].SetUserId(view == 0 ? 500 : 601);
      players_[view].SetViewId(view);
      players_[view].SetChairId(view);
      players_[view].SetNickName(view == 0 ? "茶客" : "对手");
      table_->OnEventUserEnter(&players_[view], false, true, false, view == 0);
    }
    // Both are seated: the server's matching is over and its waiting layer goes, as at a real table.
    table_->OnEventLocalUserPeizhuoFinished();
    MSG_CHESS_INITSTONE init;
    init.chair = 0;
    table_->OnInitStoneMsg(init);
    host_.StepSeconds(0.2f);
  }
  ~ChessScreens() override {
    table_->RemoveFromParent();
    SetRequestSink(nullptr);
    SetScreenFrame({});
  }

  void Shot(const std::string& name) {
    const std::string shape =
        std::to_string(static_cast<int>(GetParam().width)) + "x" + std::to_string(static_cast<int>(GetParam().height));
    const std::filesystem::path path =
        std::filesystem::path(support::ScreenshotDir("xiangqi")) / (name + "_" + shape + ".png");
    EXPECT_TRUE(host_.Screenshot(path.string())) << path;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::array<CTablePlayer, 2> players_;
  engine::Ref<CChessGame> table_;
};

TEST_P(ChessScreens, DialogsPanelsAndTheDrawnResult) {
  CChessPlayer0& local = *table_->localSeat();
  // The host's waiting banner goes once the opponent is in; a puzzle's chooser takes a colour before the game.
  table_->SetTipsWords(false, {});
  local.OnNextCall();
  host_.Step(2);
  ASSERT_NE(local.colourBar(), nullptr);
  Shot("xq_colour_bar");

  MSG_CHESS_GAMESTART start;
  start.redChair = 0;
  table_->OnGameStartMsg(start);
  host_.Step(2);
  local.OnShowGoBackMsg(true);
  host_.StepSeconds(2.1f);
  ASSERT_NE(local.openDialog(), nullptr);
  Shot("xq_answer_undo");
  local.OnGameEnd();

  auto rules = CChessRulePanel::create(kGameTitle, kRulesText);
  table_->AddChild(rules, CTableBase::kPopupZOrder);
  host_.Step(2);
  Shot("xq_rules_panel");
  rules->RemoveFromParent();

  MSG_CHESS_GAMEEND end;
  end.board = 0;
  end.scoreByChair.push_back(0);
  end.scoreByChair.push_back(0);
  table_->OnGameEndMsg(end);
  host_.StepSeconds(1.6f);
  ASSERT_NE(table_->endPanel(), nullptr);
  // The three buttons stand on the result board at every window shape.
  const engine::Node* panel = host_.FindByPicture("game/chinesechess/end/board.png");
  ASSERT_NE(panel, nullptr);
  const engine::Rect board = support::WorldBox(*panel);
  for (const char* name : {"game/chinesechess/end/btn_change.png", "game/chinesechess/end/btn_again.png",
                           "game/chinesechess/end/btn_back.png"}) {
    const engine::Node* button = host_.FindByPicture(name);
    ASSERT_NE(button, nullptr) << name;
    const engine::Rect box = support::WorldBox(*button);
    EXPECT_TRUE(box.MinX() >= board.MinX() && box.MaxX() <= board.MaxX() && box.MinY() >= board.MinY() &&
                box.MaxY() <= board.MaxY())
        << name << " sticks out of the result board";
  }
  Shot("xq_end_draw");
}

INSTANTIATE_TEST_SUITE_P(Portrait, ChessScreens, ::testing::Values(engine::Size{768, 1024}, engine::Size{768, 1365}));

}  // namespace
}  // namespace CCHESS
