/*
 * Runs the three-seat table by turning game messages into changes of the seats, the top strip and
 * the mission banner. A hand goes through the deal, the calls for landlord, the plays and the
 * result; the base class carries the common hand flow, and the handlers here add the landlord, the
 * multiple and the mission. firstCaller_ carries the opening offer over to the end of dealing, and
 * mission_ holds a banner from the start of plays until the next reset. A reconnect rebuilds this
 * state from a single message.
 */
#include "games/doudizhu/view/lord_game.h"

#include <algorithm>

#include "games/common/chair_list.h"
#include "games/doudizhu/view/layout.h"
#include "games/doudizhu/view/lord_effects.h"
#include "games/doudizhu/view/screen.h"
#include "games/doudizhu/view/sounds.h"
#include "games/doudizhu/view/texts.h"
#include "services/listen.h"

namespace DDZ {

namespace {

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

// What the hand flow differs in: a list of cards holds at most a whole deck.
const shedding::HandLook kHandLook{kDeckSize, kShareText, kPhrases, PhraseVoice, PlayPushEffect};

}  // namespace

engine::Ref<CLordGame> CLordGame::create() {
  auto table = engine::MakeRef<CLordGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

// The handlers capture this and use top_ and the seats without waiting for init, which creates
// them. No message may therefore be delivered between construction and a successful init.
CLordGame::CLordGame() : HandTableT(kHandLook) {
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

void CLordGame::OnEventUpdateTableBaseGold() {
  top_->SetBaseScore(TableBaseGold());
}

void CLordGame::OnHandReset() {
  // Clearing the reference as well as the parent link makes a late task result fall through in
  // OnTaskFinished instead of changing a banner no longer shown.
  if (mission_) {
    mission_->RemoveFromParent();
    mission_ = nullptr;
  }
  top_->reset();
  top_->SetBaseScore(TableBaseGold());
  firstCaller_ = -1;
}

void CLordGame::OnSendCardMsg(MSG_LORD_SENDCARD& msg) {
  BeginDeal();
  DealToLocalSeat(CardsOf(msg.cards));
  // The other two views get face-down placeholders, since only the local cards are read from the
  // message. Three hands of 17 make 51 of the 54 cards, which leaves 3 for the bottom.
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

// Makes the opening offer once the cards are out. The chair was remembered by the deal; if its
// answer arrived in the meantime, firstCaller_ is already -1 and no longer names that seat.
void CLordGame::OnDealt() {
  if (CLordPlayer* seat = GetPlayerByChairId(firstCaller_)) {
    seat->OnNextCall(kCallLord);
  }
}

void CLordGame::OnCallLordMsg(MSG_LORD_CALL& msg) {
  // A first caller who has answered is not asked again when the deal ends: the offer has moved on.
  if (msg.chair.value() == firstCaller_) {
    firstCaller_ = -1;
  }
  // The answer and the next offer are looked up separately, so a final answer is still shown and
  // voiced when no seat is to be asked next.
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
  // The table shows one banner at a time, so the old one must leave the scene before its reference
  // is overwritten.
  if (mission_) {
    mission_->RemoveFromParent();
  }
  mission_ = CLordMission::create();
  mission_->SetScale(S());
  mission_->SetPosition(at);
  // The type is narrowed to 8 bits and the two numbers to 16, so larger values wrap: a multiple of
  // 65536 would arrive as 0.
  mission_->setMission(static_cast<std::uint8_t>(type), static_cast<std::uint16_t>(multiple),
                       static_cast<std::uint16_t>(value));
  AddChild(mission_, kMissionZ);
}

void CLordGame::OnGameStartMsg(MSG_LORD_GAMESTART& msg) {
  StartPlays();
  const Cards bottom = CardsOf(msg.bottomCards);
  top_->SetDeepCard(bottom, msg.bottomType.value());
  top_->SetMultiple(msg.multiple.value());
  if (CLordPlayer* landlord = GetPlayerByChairId(msg.landlordChair.value())) {
    landlord->SetIsLord(true);
    // The bottom joins the hand before the turn opens, so the landlord's first play can already
    // use it.
    landlord->AddHandCard(bottom);
    landlord->OnNextPushCard(true, false);
  }
  NewMission(msg.missionType.value(), msg.missionMultiple.value(), msg.missionCardValue.value(),
             kMissionPoint.At(Win(), S()));
}

void CLordGame::OnPushCardMsg(MSG_LORD_PUSHCARD& msg) {
  top_->SetMultiple(msg.multiple.value());
  ShowPlayAndTurn(msg.clearFirst.value(), msg.chair.value(), CardsOf(msg.cards), msg.nextChair.value(),
                  msg.freeLead.value(), msg.cannotBeat.value());
}

void CLordGame::OnShowCardMsg(MSG_LORD_SHOWCARD& msg) {
  // The lists are moved out of the message, so nothing may read them from it afterwards.
  ShowRemainingLater(std::move(msg.cardsByChair));
}

void CLordGame::OnGameEndMsg(MSG_LORD_GAMEEND& msg) {
  OnGameEnd();
  // EndSeats supplies the record for the panel, so the delay for a spring can be set only after
  // it, and before the panel is shown. Any other result keeps the delay EndSeats gave.
  GameEndData data = EndSeats(msg.goldChangeByChair);
  top_->SetMultiple(msg.multiple.value());
  const int spring = msg.spring.value();
  if (spring == kSpring || spring == kAntiSpring) {
    PlayTableEffect(this, spring == kSpring ? "chuntian" : "fanchuntian", true, 100);
    data.delay = kSpringDelay;
  }
  ShowEndPanel(data);
}

void CLordGame::OnAutoMsg(MSG_LORD_AUTO& msg) {
  SetSeatAuto(msg.chair.value(), msg.on.value());
}

void CLordGame::OnTaskFinished(MSG_LORD_CHECK_TASK& msg) {
  // A result can come when no banner stands, as after a reset. Results other than failed or
  // completed leave the banner as it is.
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
  // Scores and hands are restored ahead of the split by state, because both calling and playing
  // need them.
  top_->SetBaseScore(msg.baseScore.value());
  top_->SetMultiple(msg.multiple.value());
  RestoreSeats(msg.cards, msg.cardCountByChair.bytes(), msg.autoPlayByChair);
  if (state == kReconnectCalling || state == kReconnectCalling2) {
    if (msg.turnChair.value() != kNoChair) {
      if (CLordPlayer* seat = GetPlayerByChairId(msg.turnChair.value())) {
        seat->OnNextCall(msg.callKind.value());
      }
    }
    // During the calls there is no landlord, bottom or mission to restore yet.
    return;
  }
  if (state != kReconnectPlaying) {
    return;
  }
  StartPlays();
  if (CLordPlayer* landlord = GetPlayerByChairId(msg.landlordChair.value())) {
    // Unlike at the game start, the landlord is only marked: RestoreSeats has already set the
    // hands from the message, so adding the bottom here would count it twice.
    landlord->SetIsLord(true);
  }
  top_->SetDeepCard(CardsOf(msg.bottomCards), msg.bottomType.value());
  const int missionState = msg.missionState.value();
  // A mission decided before the reconnect goes up 140 units further right than an open one, and
  // is told its result straight after.
  const bool decided = missionState == kMissionFailed || missionState == kMissionCompleted;
  NewMission(msg.missionType.value(), msg.missionMultiple.value(), msg.missionCardValue.value(),
             (decided ? kRestoredMissionPoint : kMissionPoint).At(Win(), S()));
  if (missionState == kMissionFailed) {
    mission_->setMissionFailed();
  } else if (missionState == kMissionCompleted) {
    mission_->setMissionFinished();
  }
  // The last play and the turn come last, when the hands, the landlord and the top strip are
  // already in place.
  RestoreTurn(msg.lastPlay, msg.lastPlayChair.value(), msg.turnChair.value(), msg.freeLead.value());
}

}  // namespace DDZ
