/*
 * Runs the TRSX table from server records and from its own frame updates. The constructor
 * registers a handler for each record, and init builds the layers, seats and dealer girl that
 * these handlers use without testing them, so init must have succeeded before a record is handled.
 * Dealing stores the local hand in myCards_, which the turn of the cards and the start of
 * arranging read later. Update counts the arranging time down and finishes for the local seat when
 * it runs out. The reconnect and game state handlers rebuild a running hand from a single record
 * instead.
 */
#include "games/trsx/view/tieren_game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature_data.h"
#include "engine/widget/sprite.h"
#include "games/common/chair_list.h"
#include "games/common/poker_card.h"
#include "games/common/score_text.h"
#include "games/common/screen.h"
#include "games/trsx/rules/rules_text.h"
#include "games/trsx/view/texts.h"
#include "services/listen.h"
#include "table/table_environment.h"

namespace TRSX {

namespace {

using games::AtChair;

constexpr std::array<const char*, 6> kAnimationFiles = {
    "game/tierensanxiang/skelstudio/niuniuAnimation/niuniuAnimation.csb",
    "game/tierensanxiang/skelstudio/winAnimation/winAnimation.csb",
    "game/tierensanxiang/skelstudio/pingjuAnimation/pingjuAnimation.csb",
    "game/tierensanxiang/skelstudio/loseAnimation/loseAnimation.csb",
    "game/tierensanxiang/skelstudio/selbankerAnimation/selbankerAnimation.csb",
    "game/tierensanxiang/skelstudio/girl/girl.csb",
};
// Also listed in kAnimationFiles; init adds it to the library itself before it creates the
// armature.
constexpr char kGirlFile[] = "game/tierensanxiang/skelstudio/girl/girl.csb";

// The values are matched to the fields by position, so a change in the field order of
// games::BankerTableStyle has to be followed here.
const games::BankerTableStyle kTableStyle{
    "game/tierensanxiang/game_head_goldIcon.png",
    kCoinsSound,
    {"game/tierensanxiang/gameend/jia.png", "game/tierensanxiang/gameend/jian.png",
     "game/tierensanxiang/gameend/winNum.png", "game/tierensanxiang/gameend/loseNum.png"},
    {"game/tierensanxiang/start.png", "game/tierensanxiang/changeTable.png", "game/tierensanxiang/share.png"},
    -210,
    100,
    true,
    kShareText,
    games::kBubblesBesideHeads,
    kAnimationFiles,
    kPhrases,
    // The scores rise a long way: the local one from low beside its plate to level with the plate's top, every other
    // one from below its plate to just under it, so that none crosses a plate or the window's edges and each ends at
    // its own seat.
    {{
        {{0, 1}, {66, -28}},
        {{0.5f, 1}, {0, -179}},
        {{0.5f, 1}, {-3, -179}},
        {{0.5f, 1}, {3, -179}},
        {{0.5f, 1}, {0, -179}},
    }},
    kMusic,
};

const games::BankerChrome kChrome{
    {"game/tierensanxiang/bk/zhuangshi_lt.png", "game/tierensanxiang/bk/zhuangshi_lb.png",
     "game/tierensanxiang/bk/zhuangshi_rt.png", "game/tierensanxiang/bk/zhuangshi_rb.png"},
    0.8f,
    {"game/common/TableButton/Brown/Back.png", 50, 45},
    {"game/common/TableButton/Brown/Help.png", 50, 125},
    {"game/common/TableButton/Brown/Chat.png", 50, 205},
    {"game/common/TableButton/Brown/Voice1.png", "game/common/TableButton/Brown/Voice2.png"},
    200,
    {65, 200},
    true,
    "game/tierensanxiang/NNmatchName.png",
    kGameTitle,
};

constexpr games::BaseScoreLook kBaseScore{"", 28, {54, 62, 90}, {0, 0.5f}, {2, -43}};
constexpr std::uint8_t kDimAlpha = 127;
constexpr engine::Color3B kGirlLit{255, 255, 255};
constexpr engine::Color3B kGirlDimmed{166, 166, 166};
constexpr int kGirlLoops = 10;

using games::CardsOf;

// A chair's six cards in a restore record's map; empty when the chair is not there.
Cards CardsOfChair(const plovex::CardsByChair& map, int chair) {
  return games::CardsAtChair(map, chair);
}

// True once the flag is set for at least one chair. RestoreShown uses it to learn how far the
// whole table has come, not just one seat.
template <class List>
bool AnyChair(const List& list) {
  for (int chair = 0; chair < CTieRenGame::kChairs; ++chair) {
    if (AtChair(list, chair)) {
      return true;
    }
  }
  return false;
}

}  // namespace

engine::Ref<CTieRenGame> CTieRenGame::create() {
  return games::CreateBankerTable<CTieRenGame>();
}

CTieRenGame::CTieRenGame() : games::CBankerTableOf<CTieRenPlayer>(kTableStyle) {
  using services::Listen;
  Listen<plovex::MSG_TRSX_BANKER>(Host(), [this](auto& m) { OnBankerMsg(m); });
  Listen<plovex::MSG_TRSX_SENDCARD>(Host(), [this](auto& m) { OnSendCardMsg(m); });
  Listen<plovex::MSG_TRSX_MATCHINGCARD>(Host(), [this](auto& m) { OnMatchingCardMsg(m); });
  Listen<plovex::MSG_TRSX_SHOWCARD>(Host(), [this](auto& m) { OnShowCardMsg(m); });
  Listen<plovex::MSG_TRSX_SHOWSTAGESCORE>(Host(), [this](auto& m) { OnShowStageScoreMsg(m); });
  Listen<plovex::MSG_TRSX_SHOWFINISH>(Host(), [this](auto& m) { OnShowFinishMsg(m); });
  Listen<plovex::MSG_TRSX_GREAT>(Host(), [this](auto& m) { OnBoomMsg(m); });
  Listen<plovex::MSG_TRSX_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<plovex::MSG_TRSX_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<plovex::MSG_TRSX_GAMESTATE>(Host(), [this](auto& m) { OnGameStateMsg(m); });
}

bool CTieRenGame::init() {
  // A failed base init ends here, before any of the table's own nodes exist.
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  if (auto table = engine::Sprite::Create("game/tierensanxiang/bk/table.png")) {
    // Each axis is stretched on its own to fill a window larger than 1365 by 768, and the picture
    // is never shrunk: a width of 1600 gives a factor of about 1.17, a width of 1000 gives 1.
    table->SetScaleX(std::max(1.0f, w.width / 1365));
    table->SetScaleY(std::max(1.0f, w.height / 768));
    table->SetPosition(w.width / 2, w.height / 2);
    AddChild(table);
  }
  AddCorners(kChrome);
  AddBaseScore(kBaseScore);
  timerBk_ = engine::Sprite::Create("game/tierensanxiang/timerbk.png");
  if (timerBk_) {
    timerBk_->SetScale(s);
    timerBk_->SetPosition(w.width / 2 + 5 * s, w.height / 2 + 170 * s);
    timerBk_->SetVisible(false);
    AddChild(timerBk_);
  }
  timerLabel_ = engine::DigitLabel::Create("00", "game/tierensanxiang/timerRes.png", 25, 37, '0');
  if (timerLabel_) {
    timerLabel_->SetScale(s);
    timerLabel_->SetAnchorPoint({0.5f, 0.5f});
    timerLabel_->SetPosition(w.width / 2 + 5 * s, w.height / 2 + 155 * s);
    timerLabel_->SetVisible(false);
    AddChild(timerLabel_);
  }

  main_ = engine::Layer::Create();
  AddChild(main_);
  dealLayer_ = engine::Layer::Create();
  main_->AddChild(dealLayer_);
  // Added after the deal layer, while the card layer takes order 1, so the dimmer darkens what
  // lies below without covering the revealed cards.
  dimmer_ = engine::ColorLayer::Create({0, 0, 0, kDimAlpha});
  dimmer_->SetVisible(false);
  main_->AddChild(dimmer_);
  cardLayer_ = engine::Layer::Create();
  main_->AddChild(cardLayer_, 1);
  InstallSeats([](int view) { return engine::Ref<games::CBankerSeat>(CTieRenPlayer::create(view)); }, *main_, 1);

  engine::ArmatureLibrary::instance().AddFile(kGirlFile);
  girl_ = engine::Armature::Create("girl");
  girl_->SetPosition(w.width / 2, w.height / 2 + 270 * s);
  girl_->SetScale(s);
  main_->AddChild(girl_);
  // Set before the first Play, so that no movement event is missed.
  girl_->SetMovementListener([this](engine::Armature* girl, engine::MovementEvent event, const std::string& movement) {
    OnGirlMovement(girl, event, movement);
  });
  girl_->Play("girl", kGirlLoops);

  effectLayer_ = engine::Layer::Create();
  main_->AddChild(effectLayer_, 1);
  AddChrome(kChrome, std::string(RulesText()));
  return true;
}

void CTieRenGame::ShowTimer(bool shown) {
  if (timerBk_) {
    timerBk_->SetVisible(shown);
  }
  if (timerLabel_) {
    timerLabel_->SetVisible(shown);
  }
}

// Only sets the countdown; callers show the timer themselves. The label is first written in Update
// when a whole second is crossed, so a start at 20 reads 19 after the first short frame.
void CTieRenGame::StartTimer(float seconds) {
  left_ = seconds;
  running_ = true;
}

// Clears the time, the running flag and the display together; a second call changes nothing.
void CTieRenGame::StopTimer() {
  left_ = 0;
  running_ = false;
  ShowTimer(false);
}

void CTieRenGame::Update(float dt) {
  CTableBase::Update(dt);
  if (!running_) {
    return;
  }
  const float before = left_;
  if (left_ > 0) {
    left_ -= dt;
  }
  // A countdown at 0 ends on the next frame: a reconnect with less than a second left still sends.
  if (left_ <= 0) {
    // Stopping first clears running_, so the next frame returns early and the finish is requested
    // only once per countdown.
    StopTimer();
    CTieRenPlayer* local = seat(0);
    if (local->IsGaming()) {
      local->OnTimeOverSendFinish();
    }
    return;
  }
  // The text is rebuilt only when the whole second changes: going from 12.01 to 11.99 writes 11,
  // going from 11.99 to 11.97 writes nothing.
  if (timerLabel_ && std::floor(left_) != std::floor(before)) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(left_));
    timerLabel_->SetString(text);
  }
}

// Advances the dealer girl's chain of movements whenever a loop completes. After a deal,
// girlAgain_ is false, so the first SendCard sets it and repeats; the second clears it and plays
// girl, whose own completion just stops her.
void CTieRenGame::OnGirlMovement(engine::Armature* girl, engine::MovementEvent event, const std::string& movement) {
  if (event == engine::MovementEvent::kComplete && movement == "play") {
    girl->Stop();
    girl->RemoveFromParent();
    return;
  }
  if (event != engine::MovementEvent::kLoopComplete) {
    return;
  }
  girl->Stop();
  if (movement != "SendCard") {
    return;
  }
  // Each deal plays "SendCard" twice, then "girl" once.
  if (girlAgain_) {
    girlAgain_ = false;
    girl->Play("girl", 1);
  } else {
    girlAgain_ = true;
    girl->Play("SendCard", 1);
  }
}

void CTieRenGame::OnBankerMsg(plovex::MSG_TRSX_BANKER& msg) {
  girl_->SetColor(kGirlLit);
  // The cast holds because the factory given to InstallSeats creates nothing but CTieRenPlayer
  // seats. The result is tested because the banker's chair may have no seat.
  if (auto* banker = static_cast<CTieRenPlayer*>(ResetSeatsForBanker(msg.bankerChair.value()))) {
    banker->ShowSelectBanker(true, true);
  }
}

void CTieRenGame::OnSendCardMsg(plovex::MSG_TRSX_SENDCARD& msg) {
  // Reset with each deal, so the first reveal of the new hand sounds again.
  firstShown_ = false;
  // The callback captures only this and reads myCards_ when it runs, so it has to run after the
  // assignment below.
  DealThenTurnLocal(kHandSize, [this] { OnShowMyCard(); });
  const Cards cards = CardsOf(msg.cards);
  // Keeps at most six cards; a shorter list is taken whole, so the end iterator never passes the
  // end of cards.
  myCards_.assign(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(cards.size(), 6)));
  // A deal that interrupts the previous chain would otherwise skip the second SendCard.
  girlAgain_ = false;
  girl_->Play("SendCard", 1);
  TableEnvironment().PlaySndEffect(kStartSound);
}

void CTieRenGame::OnShowMyCard() {
  seat(0)->ShowHandCard(myCards_);
}

void CTieRenGame::OnMatchingCardMsg(plovex::MSG_TRSX_MATCHINGCARD&) {
  ShowTimer(true);
  StartTimer(kArrangeSeconds);
  for (CTieRenPlayer* at : Seats()) {
    if (at->IsUserExist() && at->IsGaming()) {
      // Every playing seat gets the same call, so remote seats receive the local hand as well. The
      // false marks a fresh start; OnReconnectMsg passes true.
      at->StartMakeNiu(0, myCards_, false);
    }
  }
}

void CTieRenGame::OnShowFinishMsg(plovex::MSG_TRSX_SHOWFINISH& msg) {
  if (CTieRenPlayer* at = GetPlayerByChairId(msg.chair.value())) {
    at->ShowFinish(msg.show.value());
  }
  // Outside the test, so it sounds even when no seat matches the chair.
  TableEnvironment().PlaySndEffect(kFinishSound);
}

void CTieRenGame::OnShowCardMsg(plovex::MSG_TRSX_SHOWCARD& msg) {
  CTieRenPlayer* at = GetPlayerByChairId(msg.chair.value());
  if (at == nullptr) {
    return;
  }
  // The first reveal ends arranging for the whole table; a countdown left running could still send
  // a finish for the local seat.
  StopTimer();
  dimmer_->SetVisible(true);
  girl_->SetColor(kGirlDimmed);
  at->ShowNiu(msg.groupType.value(), CardsOf(msg.cards), msg.group.value());
  if (!firstShown_) {
    TableEnvironment().PlaySndEffect(kFirstShowSound);
    firstShown_ = true;
  }
}

void CTieRenGame::OnShowStageScoreMsg(plovex::MSG_TRSX_SHOWSTAGESCORE& msg) {
  if (CTieRenPlayer* at = GetPlayerByChairId(msg.chair.value())) {
    at->ShowScoreNum(msg.score.value(), msg.stage.value(), msg.chair.value());
  }
}

void CTieRenGame::OnBoomMsg(plovex::MSG_TRSX_GREAT& msg) {
  ShowRisingScores(msg.valueByChair, *main_, 1);
}

// The returned time already includes the delay: 2 s of waiting plus five sixths of a second of
// animation make 2.83 s, so the coins start as the animation ends.
float CTieRenGame::DoGameEndAni(int localDelta) {
  After(kEndAnimationDelay, [this, localDelta] { PlayGameEnd(localDelta); });
  return kEndAnimationSeconds;
}

void CTieRenGame::PlayGameEnd(int localDelta) {
  const char* name = localDelta > 0 ? "winAnimation" : (localDelta == 0 ? "pingjuAnimation" : "loseAnimation");
  PlayEndAnimation(name);
}

void CTieRenGame::OnGameEndMsg(plovex::MSG_TRSX_GAMEEND& msg) {
  HideNNTipMsg();
  // A watcher has no chair: the draw animation is theirs.
  SettleRecord(msg, [this](int localDelta) { return DoGameEndAni(localDelta); });
}

// A template because the reconnect and game state records are different types with the same field
// names. The hand is dealt to the seat before any group is shown on it.
template <class Record>
void CTieRenGame::RestoreShown(const Record& msg, int chair, CTieRenPlayer& at) {
  if (chair == msg.bankerChair.value()) {
    at.SetBanker(true);
  }
  if (AtChair(msg.finishedByChair, chair)) {
    at.ShowFinish(true);
  }
  const Cards cards = CardsOfChair(msg.cardsByChair, chair);
  at.SendHandCard(cards, kHandSize);
  const int type = AtChair(msg.groupTypeByChair, chair);
  const std::array<bool, 3> shown = {AtChair(msg.shownGroup1ByChair, chair), AtChair(msg.shownGroup2ByChair, chair),
                                     AtChair(msg.shownGroup3ByChair, chair)};
  for (int group = 1; group <= 3; ++group) {
    // Groups are numbered from 1 for ShowNiu, while the array starts at 0.
    if (shown[static_cast<std::size_t>(group - 1)]) {
      at.ShowNiu(type, cards, group);
    }
  }
  // A stage score appears once the next group is out at any chair. If one chair has shown group 2
  // and none group 3, every restored seat gets its stage 1 score, even a seat whose own group 2 is
  // still hidden, and no stage 2 score.
  if (AnyChair(msg.shownGroup2ByChair)) {
    at.ShowScoreNum(AtChair(msg.stage1ScoreByChair, chair), 1, at.GetViewId());
  }
  if (AnyChair(msg.shownGroup3ByChair)) {
    at.ShowScoreNum(AtChair(msg.stage2ScoreByChair, chair), 2, at.GetViewId());
  }
}

// Each playing chair is restored by the state: revealed groups while showing, hands and countdown
// while arranging, and nothing in any other state.
void CTieRenGame::OnReconnectMsg(plovex::MSG_TRSX_RECONNECT& msg) {
  const int state = msg.state.value();
  ForEachRestoredSeat(msg.playingByChair, [&](int chair, CTieRenPlayer& at) {
    if (state == kStateShowing) {
      RestoreShown(msg, chair, at);
      return;
    }
    if (state != kStateArranging) {
      return;
    }
    if (chair == msg.bankerChair.value()) {
      at.SetBanker(true);
    }
    const bool finished = AtChair(msg.finishedByChair, chair);
    if (at.GetViewId() != 0) {
      // The record carries open cards only for the local player while arranging, so the other
      // seats get six face-down cards.
      at.SendHandCard(Cards(kHandSize, games::kFaceDown), kHandSize);
      if (finished) {
        at.ShowFinish(true);
      }
      return;
    }
    ShowTimer(true);
    // The whole seconds left: the countdown resumes on a whole second.
    const int wholeSeconds = msg.leftMs.value() / 1000;
    // The division drops the fraction: 7850 ms resumes at 7, and 900 ms resumes at 0, which Update
    // treats as run out on its next frame.
    StartTimer(static_cast<float>(wholeSeconds));
    const Cards own = CardsOf(msg.cards);
    // Kept for the table as well, as a deal would have done, because later handlers read the hand
    // from here.
    myCards_ = own;
    at.SendHandCard(own, kHandSize);
    // A seat that had already finished gets its hand back without entering arranging again.
    if (finished) {
      at.ShowHandReconnect();
    } else {
      at.StartMakeNiu(msg.cardType.value(), own, true);
    }
  });
}

// Unlike OnReconnectMsg, this uses no cards of the local player and starts no countdown: in every
// state but showing, all restored seats, view 0 included, get face-down cards.
void CTieRenGame::OnGameStateMsg(plovex::MSG_TRSX_GAMESTATE& msg) {
  ForEachRestoredSeat(msg.playingByChair, [&](int chair, CTieRenPlayer& at) {
    if (msg.state.value() == kStateShowing) {
      RestoreShown(msg, chair, at);
      return;
    }
    if (chair == msg.bankerChair.value()) {
      at.SetBanker(true);
    }
    at.SendHandCard(Cards(kHandSize, games::kFaceDown), kHandSize);
    if (AtChair(msg.finishedByChair, chair)) {
      at.ShowFinish(true);
    }
  });
}

void CTieRenGame::ClearGameWidgets() {
  dimmer_->SetVisible(false);
  // The dealer is dimmed only while the groups are shown.
  girl_->SetColor(kGirlLit);
  // Without this, a countdown from the cleared hand could run out later and send a finish.
  StopTimer();
  HideNNTipMsg();
}

// Indexes up to 6 come from the common folder and higher ones from poker: a male 7 gives
// GameSound/HeBeiPhrase/poker/male/7.mp3.
std::string CTieRenGame::PhraseVoice(bool male, int index) const {
  return std::string("GameSound/HeBeiPhrase/") + (index > 6 ? "poker/" : "common/") + (male ? "male" : "female") + "/" +
         std::to_string(index) + ".mp3";
}

}  // namespace TRSX
