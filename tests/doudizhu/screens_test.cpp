// The Dou Di Zhu table's states as a player sees them, drawn at 16:9 and 4:3 and written beside the build: a grab
// offered, a hint raised in the hand under the closed mission tab, a bomb and the rocket with their animations, the
// automatic-play cover, the chat bubbles of every seat, the finished mission opened again and a win beside the
// opponents' shown cards.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "cards_text.h"
#include "games/doudizhu/view/lord_game.h"
#include "games/doudizhu/view/lord_player0.h"
#include "games/doudizhu/view/texts.h"
#include "services/user_interface.h"
#include "support/sound_log.h"
#include "support/three_seat_table.h"
#include "view_fixture.h"

namespace DDZ {
namespace {

template <class Width>
class LordScreens : public testing::ViewTest {
 protected:
  LordScreens() : ViewTest({Width::value, 768}, true), sounds_(std::make_shared<support::SoundLog>()) {
    support::InstallQuietAgent();
    SetTableEnvironment(sounds_);
    CLordPlayer0::SetRequestSink([](const trivem::MessageWithOpcode&) {});
    support::SeatLocalUser();
    table_ = CLordGame::create();
    scene_->AddChild(table_);
    host_.Step(1);
    support::EnterThreePlayers(*table_, players_, 0);
  }
  ~LordScreens() override {
    table_->RemoveFromParent();
    CLordPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  CLordPlayer0& Local() { return static_cast<CLordPlayer0&>(*table_->seat(0)); }
  static std::string Bytes(const char* cards) {
    const Cards parsed = Parse(cards);
    return std::string(parsed.begin(), parsed.end());
  }

  // A deal of 17, the local player made landlord with the bottom, and the mission set.
  void LandlordHand() {
    MSG_LORD_SENDCARD deal;
    deal.firstCallerChair = 255;
    deal.cards = Bytes("3 3 4 5 6 7 7 7 7 9 T J Q K A 2 b");
    table_->OnSendCardMsg(deal);
    host_.StepSeconds(1.2f);
    MSG_LORD_GAMESTART start;
    start.landlordChair = 0;
    start.bottomCards = Bytes("8 8 s");
    start.bottomType = 4;
    start.missionType = 13;
    start.missionMultiple = 3;
    start.multiple = 2;
    table_->OnGameStartMsg(start);
  }
  void Play(int chair, const char* cards, int next) {
    MSG_LORD_PUSHCARD play;
    play.chair = chair;
    play.cards = Bytes(cards);
    play.nextChair = next;
    play.multiple = 4;
    table_->OnPushCardMsg(play);
  }
  // The highest raised hand card's top: the mission tab must not stand in front of it.
  float HandTop() {
    float top = 0;
    for (const auto& card : Local().handCards()) {
      top = std::max(top, card->ConvertToWorldSpace({0, card->ContentSize().height}).y);
    }
    return top;
  }

  void Shot(const std::string& state) {
    if (!host_.CanDraw()) {
      return;
    }
    const std::string name =
        support::ScreenshotDir() + "/ddz_screen_" + state + "_" + std::to_string(Width::value) + ".png";
    EXPECT_TRUE(host_.Screenshot(name)) << name;
  }

  std::shared_ptr<support::SoundLog> sounds_;
  std::array<CTablePlayer, 3> players_;
  engine::Ref<CLordGame> table_;
};

using Widths = ::testing::Types<std::integral_constant<int, 1365>, std::integral_constant<int, 1024>>;
TYPED_TEST_SUITE(LordScreens, Widths);

TYPED_TEST(LordScreens, AGrabOfferedAfterACall) {
  MSG_LORD_SENDCARD deal;
  deal.firstCallerChair = 1;
  deal.cards = this->Bytes("3 3 4 5 6 7 7 7 7 9 T J Q K A 2 b");
  this->table_->OnSendCardMsg(deal);
  this->host_.StepSeconds(1.2f);
  MSG_LORD_CALL call;
  call.callKind = kCallLord;
  call.multiple = 2;
  call.chair = 1;
  call.accepted = true;
  call.nextCallKind = kGrabLord;
  call.nextChair = 0;
  this->table_->OnCallLordMsg(call);
  this->host_.Step(2);
  EXPECT_NE(this->Local().callBar(), nullptr);
  this->Shot("grab");
}

TYPED_TEST(LordScreens, AHintRaisedUnderTheClosedMissionTab) {
  this->LandlordHand();
  this->Play(0, "3", 1);
  this->Play(1, "6", 2);
  this->Play(2, "8", 0);
  this->Local().OnTipBtnClick();
  // The banner closes after three seconds and slides for half a second.
  this->host_.StepSeconds(4);
  ASSERT_NE(this->table_->mission(), nullptr);
  EXPECT_FALSE(this->Local().GetSelectCardBytes().empty());
  // The tab stands behind the seats: a raised card is drawn over it.
  EXPECT_LT(this->table_->mission()->LocalZOrder(), this->Local().LocalZOrder());
  EXPECT_GT(this->HandTop(), 0);
  this->Shot("hint_mission_closed");
}

TYPED_TEST(LordScreens, ABombAndTheRocketPlayTheirAnimations) {
  this->LandlordHand();
  this->Play(0, "3", 1);
  this->Play(1, "9 9 9 9", 2);
  this->host_.StepSeconds(0.6f);
  this->Shot("bomb");
  this->host_.StepSeconds(3);
  this->Play(2, "s b", 0);
  this->host_.StepSeconds(0.6f);
  this->Shot("rocket");
}

TYPED_TEST(LordScreens, TheCoverTakesTheHandInAutomaticPlay) {
  this->LandlordHand();
  MSG_LORD_AUTO on;
  on.chair = 0;
  on.on = true;
  this->table_->OnAutoMsg(on);
  this->host_.Step(2);
  EXPECT_TRUE(this->Local().isAuto());
  ASSERT_NE(this->Local().pushBar(), nullptr);
  EXPECT_FALSE(this->Local().pushBar()->IsVisible()) << "no dead buttons over the cover";
  this->Shot("auto");
  // Auto-play ends within the turn: the cover goes, and the bar and the turn come back.
  on.on = false;
  this->table_->OnAutoMsg(on);
  this->host_.Step(2);
  EXPECT_TRUE(this->Local().pushBar()->IsVisible());
  EXPECT_TRUE(this->Local().isMyTurn());
  this->Shot("auto_off_turn");
}

TYPED_TEST(LordScreens, EverySeatsBubblesAndTheFinishedMission) {
  this->LandlordHand();
  this->host_.StepSeconds(4);
  MSG_LORD_CHECK_TASK done;
  done.result = kMissionCompleted;
  this->table_->OnTaskFinished(done);
  for (int view = 0; view < 3; ++view) {
    this->table_->OnEventPhraseChat(&this->players_[view], view, kPhrases[view]);
  }
  this->table_->OnEventAudioChat(&this->players_[1], 4000);
  this->host_.StepSeconds(0.8f);
  this->Shot("chat_mission_done");
}

TYPED_TEST(LordScreens, AWinBesideTheOpponentsFullRowsOfShownCards) {
  this->LandlordHand();
  MSG_LORD_SHOWCARD shown;
  shown.cardsByChair[1] = this->Bytes("3 3 4 4 5 5 6 6 7 7 8 8 9 9 T T J J Q Q");
  shown.cardsByChair[2] = this->Bytes("3 3 4 4 5 5 6 6 7 7 8 8 9 9 T T J J Q Q");
  this->table_->OnShowCardMsg(shown);
  MSG_LORD_GAMEEND end;
  end.goldChangeByChair = {400, -200, -200};
  this->table_->OnGameEndMsg(end);
  this->host_.StepSeconds(2.5f);
  ASSERT_NE(this->table_->endPanel(), nullptr);
  this->Shot("end_win_shown");
}

}  // namespace
}  // namespace DDZ
