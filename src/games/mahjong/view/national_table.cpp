/*
 * Builds a table from its look and turns player events and the end of a hand into calls on the
 * seats and background. Seats are stored by view, with the local player at index 0, and chairs and
 * user ids are looked up among them. At a hand's end the winner's tiles are opened at once, while
 * the result panel waits hidden on a timer. The panel's buttons then come back through OnEndEvent,
 * which resets the table or leaves it. A reset cancels that timer, so a late panel cannot appear
 * over the next hand.
 */
#include "games/mahjong/view/national_table.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature_data.h"
#include "games/common/seat_lookup.h"
#include "games/mahjong/view/table_chrome.h"
#include "games/mahjong/view/table_parts.h"
#include "match/screenshot_share.h"
#include "table/table_environment.h"

namespace MJ {

namespace {

// Above kTingPanelZ, so the result panel covers the ready-hand panels.
constexpr int kEndZ = 10;
constexpr float kTingJump = 5;
constexpr float kTingJumpSeconds = 2;
constexpr char kEndTimer[] = "national.end";

// The ready-hand panels stand just over the seats.
constexpr int kTingPanelZ = 2;

}  // namespace

// The display gets callbacks rather than objects, because neither the seats nor a game's overrides
// exist yet while this constructor runs. The hand is read afresh at each call and is empty without
// a local seat.
NationalTable::NationalTable(const NationalTableLook& look)
    : look_(look),
      ting_(
          this, [this](const NationalTing& ting, bool modal) { return MakeHuPanel(ting, modal); },
          [this] {
            std::vector<BaseMJCard*> hand;
            if (NationalLocalSeat* local = localSeat()) {
              for (const auto& card : local->handCards()) {
                hand.push_back(card.get());
              }
            }
            return hand;
          },
          kTingPanelZ) {}

NationalTable::~NationalTable() = default;

// Any false return makes Create give null. The armature files are loaded before the seats, which
// play animations by name, and OnExit unloads the same list.
bool NationalTable::init() {
  if (!CTableBase::init(look_.gameId, look_.chairs)) {
    return false;
  }
  for (const char* file : look_.armatureFiles) {
    engine::ArmatureLibrary::instance().AddFile(file);
  }
  background_ = MakeBackground();
  if (!background_) {
    return false;
  }
  background_->SetBaseGold(TableBaseGold());
  AddChild(background_);
  // The smaller number wins: 2 chairs with layouts for 4 views make 2 seats.
  const int views = std::min(look_.chairs, static_cast<int>(look_.views.size()));
  for (int view = 0; view < views; ++view) {
    engine::Ref<NationalSeat> made;
    if (view == 0) {
      // Index 0 must hold a NationalLocalSeat, as localSeat() casts it without a check.
      made = MakeLocalSeat();
    } else {
      made = engine::MakeRef<NationalSeat>(look_, view);
    }
    if (!made || !made->init(this)) {
      return false;
    }
    made->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
    AddChild(made);
    // Views are added in order and a failure ends init, so a seat's index equals its view.
    seats_.push_back(made);
  }
  AddTableChrome(*this, {look_.title, look_.rules, look_.backButton, look_.helpButton, look_.chatButton,
                         look_.voiceButton, look_.voiceButtonPressed, look_.shortcutBelowTop, look_.shortcutZ,
                         look_.voiceBelowTop, look_.chatBelowTop, nullptr, 0});
  // Made hidden; a null button does not stop the table from starting.
  tingButton_ = MakeTingButton(kTingButtonPicture, false);
  return true;
}

// Both ting pictures can use this, since the place and anchor come from view 0's layout. The
// button is already a child of the table when returned. Without layouts there is no place for it,
// so the result is null.
engine::Ref<ui::CButton> NationalTable::MakeTingButton(const char* picture, bool visible) {
  auto button = ui::CButton::create(picture);
  if (!button || look_.views.empty()) {
    return nullptr;
  }
  const NationalSeatGeometry& local = look_.views[0];
  button->SetAnchorPoint(NationalSeat::GetTingIconAnchor(local));
  button->SetPosition(NationalSeat::GetTingIconPos(local));
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnTingButtonClicked(); });
  button->RunAction(
      engine::RepeatForever::Create(engine::JumpBy::Create(kTingJumpSeconds, {0, 0}, kTingJump, 1).get()).get());
  button->SetVisible(visible);
  AddChild(button);
  return button;
}

void NationalTable::OnExit() {
  for (const char* file : look_.armatureFiles) {
    engine::ArmatureLibrary::instance().RemoveFile(file);
  }
  // The framework deletes the seated players as it leaves: no seat keeps one.
  LeaveSeats();
  CTableBase::OnExit();
}

void NationalTable::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(look_.music);
}

// Gives null for a view out of range, so callers can pass a player's view unchecked.
NationalSeat* NationalTable::seat(int view) const {
  return view >= 0 && view < static_cast<int>(seats_.size()) ? seats_[view].get() : nullptr;
}

int NationalTable::localChair() const {
  const NationalSeat* local = seat(0);
  return local != nullptr ? local->GetChairId() : -1;
}

NationalLocalSeat* NationalTable::localSeat() const {
  return seats_.empty() ? nullptr : static_cast<NationalLocalSeat*>(seats_[0].get());
}

NationalSeat* NationalTable::GetPlayerByChairId(int chair) const {
  return games::SeatWithChair(seats_, chair);
}

NationalSeat* NationalTable::GetPlayerById(unsigned userId) const {
  return games::SeatWithUser(seats_, static_cast<int>(userId));
}

// A null seat becomes view -1, which stands for nobody.
void NationalTable::Light(NationalSeat* target) {
  background_->SetCurPlayer(target != nullptr ? target->GetViewId() : -1);
}

void NationalTable::OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) {
  if (NationalSeat* target = seat(player->GetViewId())) {
    // The marks follow OnUserEnter, because that call may first empty a seat that is still taken.
    target->OnUserEnter(player);
    target->SetIsReady(ready);
    target->SetIsOffline(offline);
  }
  // A local player who comes back into a running hand must not ask to be ready again.
  if (local && !playing) {
    SendReadyRequest();
  }
}

void NationalTable::OnEventUpdateTableBaseGold() {
  background_->SetBaseGold(TableBaseGold());
}

void NationalTable::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  char voice[96];
  // Sex 1 selects the female folder, so phrase 7 in folder "chat" gives "chat/female/7.mp3". A
  // path over 95 characters is cut to fit.
  std::snprintf(voice, sizeof voice, "%s/%s/%d.mp3", look_.phraseFolder, player->GetSex() == 1 ? "female" : "male",
                phraseId);
  PlaySound(voice);
  const int view = player->GetViewId();
  // The voice has already been started, so a player in a view without a bubble place is heard but
  // shows no text.
  if (view < 0 || view >= static_cast<int>(look_.bubbles.size())) {
    return;
  }
  const NationalBubble& place = look_.bubbles[view];
  ShowPhraseBubble(place.textKind, text, place.textAnchor, place.text.At());
}

void NationalTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const int view = player->GetViewId();
  if (view < 0 || view >= static_cast<int>(look_.bubbles.size())) {
    return;
  }
  const NationalBubble& place = look_.bubbles[view];
  ShowVoiceBubble(place.voiceKind, durationMs, place.voiceAnchor, place.voice.At());
}

void NationalTable::PumpChatDlg() {
  ShowPhraseDialog(look_.phrases);
}

void NationalTable::OnResetGame() {
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  // A hand still waiting for the deal to finish is forgotten, or it could be laid in the next one.
  handAfterFlowers_.reset();
  background_->OnGameEnd();
  Unschedule(kEndTimer);
  Drop(end_);
  ClearGuoHuPanel();
  ClearTingDisplayInfo(false);
}

// With no winner seat found, the method stops after switching off the light, clock and local
// buttons. Kind 0 still plays its sound but opens no tiles.
void NationalTable::OnHandEnd(const NationalReveal& reveal) {
  Light(nullptr);
  background_->StartTimer(0);
  ClearTingDisplayInfo(true);
  localSeat()->ClearOperBtn();
  NationalSeat* winner = GetPlayerByChairId(reveal.winnerChair);
  if (winner == nullptr) {
    return;
  }
  PlayGameEndSndEffect(reveal.kind, winner);
  if (reveal.kind == 0) {
    return;
  }
  // The setters below append, so the winner's tiles on the table must go first or they would stand
  // beside the revealed ones.
  winner->ClearOperCard();
  winner->ClearHandCard();
  for (const MJ_OPERATE& meld : reveal.melds) {
    winner->AddOperCard(meld);
  }
  winner->SetHandCard(reveal.hand, true);
  // The reveal keeps the winning tile apart from the hand, so it is added on its own.
  winner->AddHandCard(static_cast<std::uint8_t>(reveal.winningTile), true);
}

// An earlier panel and its timer are removed first, even when the new call shows nothing. The new
// panel joins the table at once but stays invisible for 2 seconds, so a reset in between can still
// drop it.
void NationalTable::ShowEndPanel(const engine::Ref<engine::Node>& panel) {
  Unschedule(kEndTimer);
  Drop(end_);
  if (GetGameType() == 1 || !panel) {
    return;
  }
  end_ = panel;
  end_->SetVisible(false);
  AddChild(end_.get(), kEndZ);
  ScheduleOnce(
      kEndTimer, [this](float) { OnShowGameEnd(); }, kEndPanelDelay);
}

void NationalTable::OnShowGameEnd() {
  // A reset may have taken the panel away meanwhile.
  if (end_) {
    end_->SetVisible(true);
  }
}

// Continue and change-table clear the table before sending their request, which also drops the
// panel. Back and share leave the table as it stands, and unknown events are ignored.
void NationalTable::OnEndEvent(int event) {
  switch (event) {
    case kEndContinue:
      OnResetGame();
      SendReadyRequest();
      break;
    case kEndBack:
      SendLeaveSceneRequest();
      break;
    case kEndChangeTable:
      OnResetGame();
      SendChangeTableRequest();
      break;
    case kEndShare:
      match::ShareScreenshot(look_.shareText);
      break;
    default:
      break;
  }
}

}  // namespace MJ
