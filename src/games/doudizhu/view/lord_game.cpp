#include "games/doudizhu/view/lord_game.h"

#include <algorithm>

#include "games/common/chair_list.h"
#include "games/doudizhu/view/layout.h"
#include "games/doudizhu/view/lord_effects.h"
#include "games/doudizhu/view/screen.h"
#include "games/doudizhu/view/sounds.h"
#include "games/doudizhu/view/texts.h"
#include "games/shedding/table_dressing.h"
#include "match/screenshot_share.h"
#include "services/listen.h"
#include "table/table_environment.h"
#include "ui/button.h"
#include "ui/phrase_chat_dlg.h"

namespace DDZ {

namespace {

constexpr char kDealTimer[] = "lord.deal";
constexpr char kShowCardTimer[] = "lord.showcard";
constexpr char kShowEndTimer[] = "lord.showend";
constexpr int kPopupZ = CTableBase::kPopupZOrder;
// The mission banner lies under the seats, so that a raised card stays in front of its closed tab; the felt lies
// under both.
constexpr int kFeltZ = -2;
constexpr int kMissionZ = -1;
constexpr float kSpringDelay = 1.5f;
// The timed-match award shows the game's match name.
constexpr char kMatchNamePicture[] = "game/Lord/matchName.png";

// What stands around the seats: the round buttons at the top right, the marquee and the match name.
const shedding::TableFurniture kFurniture{
    {"game/common/TableButton/Green/Back.png", 50, 55},
    {"game/common/TableButton/Green/Help.png", 145, 55},
    {"game/common/TableButton/Green/Chat.png", 245, 55},
    "game/common/TableButton/Green/Voice1.png",
    "game/common/TableButton/Green/Voice2.png",
    90,
    kMatchNamePicture,
    kGameTitle,
    kRulesText,
};

// The mission banner's place, open, and a slide further right for a restored result.
constexpr TablePoint kMissionPoint{1, -220, 0.5f, -235};
constexpr TablePoint kRestoredMissionPoint{1, -80, 0.5f, -235};

// The server's cards, cut at a whole deck: a longer list would lay out a sprite for each of its bytes.
Cards CardsOf(const trivem::StringField& field) {
  const std::string_view bytes = field.bytes().substr(0, kDeckSize);
  return Cards(bytes.begin(), bytes.end());
}

using games::AtChair;

}  // namespace

engine::Ref<CLordGame> CLordGame::create() {
  auto table = engine::MakeRef<CLordGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

CLordGame::CLordGame() {
  using services::Listen;
  Listen<MSG_LORD_SENDCARD>(Host(), [this](auto& m) { OnSendCardMsg(m); });
  Listen<MSG_LORD_CALL>(Host(), [this](auto& m) { OnCallLordMsg(m); });
  Listen<MSG_LORD_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_LORD_PUSHCARD>(Host(), [this](auto& m) { OnPushCardMsg(m); });
  Listen<MSG_LORD_SHOWCARD>(Host(), [this](auto& m) { OnShowCardMsg(m); });
  Listen<MSG_LORD_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_LORD_AUTO>(Host(), [this](auto& m) { OnAutoMsg(m); });
  Listen<MSG_LORD_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_LORD_CHECK_TASK>(Host(), [this](auto& m) { OnTaskFinished(m); });
}

bool CLordGame::init() {
  if (!CTableBase::init(kGameId, 3)) {
    return false;
  }
  AddChild(CLordBK::create(), kFeltZ);
  top_ = CLordTop::create();
  top_->SetBaseScore(TableBaseGold());
  AddChild(top_);
  AddSeats();
  AddFurniture(kFurniture);
  return true;
}

void CLordGame::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

void CLordGame::OnEventUpdateTableBaseGold() {
  top_->SetBaseScore(TableBaseGold());
}

void CLordGame::ResetTop() {
  top_->reset();
  top_->SetBaseScore(TableBaseGold());
}

void CLordGame::StopDeal() {
  Unschedule(kDealTimer);
  Unschedule(kShowCardTimer);
  Unschedule(kShowEndTimer);
  toDeal_.clear();
  remaining_.cardsByChair.clear();
}

void CLordGame::OnEventResetGame() {
  StopDeal();
  if (end_) {
    end_->RemoveFromParent();
    end_ = nullptr;
  }
  if (mission_) {
    mission_->RemoveFromParent();
    mission_ = nullptr;
  }
  for (const auto& seat : seats_) {
    seat->OnUserLeave();
  }
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  ResetTop();
}

void CLordGame::ResetHand() {
  StopDeal();
  if (end_) {
    end_->RemoveFromParent();
    end_ = nullptr;
  }
  if (mission_) {
    mission_->RemoveFromParent();
    mission_ = nullptr;
  }
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  ResetTop();
  firstCaller_ = -1;
}

void CLordGame::OnSendCardMsg(MSG_LORD_SENDCARD& msg) {
  StopDeal();
  for (const auto& seat : seats_) {
    seat->SetIsReady(false);
    seat->Reset();
  }
  toDeal_ = CardsOf(msg.cards);
  Schedule(
      kDealTimer, [this](float dt) { DealNext(dt); }, kDealStep);
  for (int view = 1; view < 3; ++view) {
    seats_[view]->SetHandCard(Cards(17, kFaceDown));
  }
  firstCaller_ = -1;
  const int first = msg.firstCallerChair.value();
  if (first != kNoChair) {
    firstCaller_ = first;
    if (first != 0) {
      if (CLordPlayer* seat = GetPlayerByChairId(first)) {
        seat->OnNextCall(kCallLord);
      }
    }
  }
  top_->SetMultiple(1);
  PlaySound(kStartSound);
}

void CLordGame::DealNext(float) {
  if (toDeal_.empty()) {
    Unschedule(kDealTimer);
    if (CLordPlayer* seat = GetPlayerByChairId(firstCaller_)) {
      seat->OnNextCall(kCallLord);
    }
    return;
  }
  const std::uint8_t card = toDeal_.front();
  toDeal_.erase(toDeal_.begin());
  seats_[0]->AddHandCard({card});
}

void CLordGame::OnCallLordMsg(MSG_LORD_CALL& msg) {
  if (CLordPlayer* seat = GetPlayerByChairId(msg.chair.value())) {
    seat->OnUserCall(msg.accepted.value(), msg.callKind.value());
    PlaySound(CallVoice(seat->IsMale(), msg.callKind.value(), msg.accepted.value()));
  }
  if (CLordPlayer* next = GetPlayerByChairId(msg.nextChair.value())) {
    next->OnNextCall(msg.nextCallKind.value());
  }
  top_->SetMultiple(msg.multiple.value());
}

void CLordGame::NewMission(int type, int multiple, int value, engine::Vec2 at) {
  if (mission_) {
    mission_->RemoveFromParent();
  }
  mission_ = CLordMission::create();
  mission_->SetScale(S());
  mission_->SetPosition(at);
  mission_->setMission(static_cast<std::uint8_t>(type), static_cast<std::uint16_t>(multiple),
                       static_cast<std::uint16_t>(value));
  AddChild(mission_, kMissionZ);
}

void CLordGame::OnGameStartMsg(MSG_LORD_GAMESTART& msg) {
  for (const auto& seat : seats_) {
    seat->OnGameStart();
  }
  const Cards bottom = CardsOf(msg.bottomCards);
  top_->SetDeepCard(bottom, msg.bottomType.value());
  top_->SetMultiple(msg.multiple.value());
  if (CLordPlayer* landlord = GetPlayerByChairId(msg.landlordChair.value())) {
    landlord->SetIsLord(true);
    landlord->AddHandCard(bottom);
    landlord->OnNextPushCard(true, false);
  }
  NewMission(msg.missionType.value(), msg.missionMultiple.value(), msg.missionCardValue.value(),
             kMissionPoint.At(Win(), S()));
}

void CLordGame::OnPushCardMsg(MSG_LORD_PUSHCARD& msg) {
  top_->SetMultiple(msg.multiple.value());
  if (msg.clearFirst.value()) {
    for (const auto& seat : seats_) {
      seat->CleanPushCard();
      seat->CleanCallSign();
    }
  }
  if (CLordPlayer* seat = GetPlayerByChairId(msg.chair.value())) {
    const Cards cards = CardsOf(msg.cards);
    if (!cards.empty()) {
      seat->PushCard(cards, true, true);
      PlayPushEffect(this, seat->IsMale(), cards);
    } else {
      seat->PassCard();
      PlaySound(VoiceLine(seat->IsMale(), "Pass"));
    }
  }
  if (msg.nextChair.value() != kNoChair) {
    if (CLordPlayer* next = GetPlayerByChairId(msg.nextChair.value())) {
      next->CleanPushCard();
      next->OnNextPushCard(msg.freeLead.value(), msg.cannotBeat.value());
    }
  }
}

void CLordGame::OnShowCardMsg(MSG_LORD_SHOWCARD& msg) {
  remaining_ = std::move(msg);
  ScheduleOnce(
      kShowCardTimer, [this](float dt) { ShowRemainingCards(dt); }, kShowCardDelay);
}

void CLordGame::ShowRemainingCards(float) {
  for (const auto& [chair, cards] : remaining_.cardsByChair) {
    CLordPlayer* seat = GetPlayerByChairId(chair);
    if (seat != nullptr && seat->GetViewId() != 0) {
      seat->PushCard(CardsOf(cards), false, false);
    }
  }
  remaining_.cardsByChair.clear();
}

void CLordGame::OnGameEndMsg(MSG_LORD_GAMEEND& msg) {
  OnGameEnd();
  GameEndData data;
  for (int view = 0; view < 3; ++view) {
    CLordPlayer& seat = *seats_[view];
    seat.OnGameEnd();
    // A seat without a player, or a chair the list leaves out, changed by nothing.
    const int change = seat.IsUserExist() ? AtChair(msg.goldChangeByChair, seat.GetChairId()) : 0;
    if (change <= 0) {
      seat.CleanPushCard();
    }
    data.names[view] = seat.GetNickName();
    data.goldChange[view] = change;
  }
  top_->SetMultiple(msg.multiple.value());
  const int spring = msg.spring.value();
  if (spring == kSpring || spring == kAntiSpring) {
    PlayTableEffect(this, spring == kSpring ? "chuntian" : "fanchuntian", true, 100);
    data.delay = kSpringDelay;
  }
  if (GetGameType() == 1) {
    return;
  }
  if (end_) {
    end_->RemoveFromParent();
  }
  end_ = CLordGameEnd::create();
  end_->SetGameEnd(data, [this](CLordGameEnd::EventType event) { OnEndEvent(event); });
  end_->SetVisible(false);
  AddChild(end_, kPopupZ);
  PlaySound(data.goldChange[0] >= 1 ? kWinSound : kLoseSound);
  if (data.delay <= 0) {
    end_->SetVisible(true);
    return;
  }
  ScheduleOnce(
      kShowEndTimer,
      [this](float) {
        if (end_) {
          end_->SetVisible(true);
        }
      },
      data.delay);
}

void CLordGame::OnEndEvent(CLordGameEnd::EventType event) {
  switch (event) {
    case CLordGameEnd::kContinue:
      if (IsLocalPlayerOnTable()) {
        SendReadyRequest();
      } else {
        SendPeizhuoRequest();
      }
      ResetHand();
      break;
    case CLordGameEnd::kBack:
      SendLeaveSceneRequest();
      break;
    case CLordGameEnd::kChangeTable:
      SendChangeTableRequest();
      OnEventResetGame();
      break;
    case CLordGameEnd::kShare:
      match::ShareScreenshot(kShareText);
      break;
  }
}

void CLordGame::OnAutoMsg(MSG_LORD_AUTO& msg) {
  if (CLordPlayer* seat = GetPlayerByChairId(msg.chair.value())) {
    seat->SetIsAuto(msg.on.value());
  }
}

void CLordGame::OnTaskFinished(MSG_LORD_CHECK_TASK& msg) {
  if (!mission_) {
    return;
  }
  if (msg.result.value() == kMissionFailed) {
    mission_->setMissionFailed();
  } else if (msg.result.value() == kMissionCompleted) {
    mission_->setMissionFinished();
  }
}

void CLordGame::OnReconnectMsg(MSG_LORD_RECONNECT& msg) {
  const int state = msg.state.value();
  if (state == kReconnectNothing) {
    return;
  }
  top_->SetBaseScore(msg.baseScore.value());
  top_->SetMultiple(msg.multiple.value());
  // A hand in progress shows no ready marks, as after its deal.
  for (const auto& seat : seats_) {
    seat->SetIsReady(false);
  }
  const std::string_view counts = msg.cardCountByChair.bytes();
  for (int chair = 0; chair < 3; ++chair) {
    CLordPlayer* seat = GetPlayerByChairId(chair);
    if (seat == nullptr) {
      continue;
    }
    if (seat->GetViewId() == 0) {
      seat->SetHandCard(CardsOf(msg.cards));
    } else {
      const int count = chair < static_cast<int>(counts.size()) ? static_cast<std::uint8_t>(counts[chair]) : 0;
      seat->SetHandCard(Cards(static_cast<std::size_t>(count), kFaceDown));
    }
    seat->SetIsAuto(AtChair(msg.autoPlayByChair, chair));
  }
  if (state == kReconnectCalling || state == kReconnectCalling2) {
    if (msg.turnChair.value() != kNoChair) {
      if (CLordPlayer* seat = GetPlayerByChairId(msg.turnChair.value())) {
        seat->OnNextCall(msg.callKind.value());
      }
    }
    return;
  }
  if (state != kReconnectPlaying) {
    return;
  }
  for (const auto& seat : seats_) {
    seat->OnGameStart();
  }
  if (CLordPlayer* landlord = GetPlayerByChairId(msg.landlordChair.value())) {
    landlord->SetIsLord(true);
  }
  top_->SetDeepCard(CardsOf(msg.bottomCards), msg.bottomType.value());
  const int missionState = msg.missionState.value();
  const bool decided = missionState == kMissionFailed || missionState == kMissionCompleted;
  NewMission(msg.missionType.value(), msg.missionMultiple.value(), msg.missionCardValue.value(),
             (decided ? kRestoredMissionPoint : kMissionPoint).At(Win(), S()));
  if (missionState == kMissionFailed) {
    mission_->setMissionFailed();
  } else if (missionState == kMissionCompleted) {
    mission_->setMissionFinished();
  }
  const Cards last = CardsOf(msg.lastPlay);
  if (!last.empty()) {
    if (CLordPlayer* seat = GetPlayerByChairId(msg.lastPlayChair.value())) {
      seat->PushCard(last, true, false);
    }
  }
  if (CLordPlayer* turn = GetPlayerByChairId(msg.turnChair.value())) {
    turn->OnNextPushCard(msg.freeLead.value(), false);
  }
}

void CLordGame::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const int view = player->GetViewId();
  if (view < 0 || view >= 3) {
    return;
  }
  PlaySound(PhraseVoice(player->IsMale(), phraseId));
  shedding::ShowPhraseBubble(*this, view, text);
}

void CLordGame::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(kPhrases))) {
    AddChild(dialog, kPopupZ);
  }
}

}  // namespace DDZ
