/*
 * Builds the table and answers the events around a hand: players entering, chat, resets and the
 * result panel's buttons. init makes the background and one seat a view, and the other methods
 * rely on both being there. Events name a player by chair or by view; the view picks the seat and
 * the bubble place, while the chair turns the background. A reset runs through the seats, the
 * background, the end panel and the ready-hand display.
 */
#include "games/mahjong/view/hunan_table.h"

#include "engine/layout/armature_data.h"
#include "engine/render/sprite_frame_cache.h"
#include "games/common/screen.h"
#include "games/common/seat_lookup.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/view/hunan_phrases.h"
#include "games/mahjong/view/table_chrome.h"
#include "games/mahjong/view/table_parts.h"
#include "match/screenshot_share.h"
#include "table/table_environment.h"

namespace MJ {

namespace {

constexpr int kCentreZ = 1;
// Where a speaker's chat bubble goes, by view seat.
struct BubblePlace {
  SeatPoint at;
  engine::Vec2 anchor;
  int arrowPlacement;
  int voiceSide;
};
// Views 1 and 2 sit near the right edge and anchor at x 1, the others near the left at x 0, so a
// bubble grows into the window. The top seat's point is 275 x sw in from the right and 60 x s
// below the top.
const std::array<BubblePlace, kSeats> kBubbles = {{
    {{{0, 210, 0}, {0, 180, 0}}, {0, 0.5f}, 0, 0},
    {{{1, -105, 0}, {0.5f, 150, 0}}, {1, 0.5f}, 3, 1},
    {{{1, 0, -275}, {1, -60, 0}}, {1, 0.5f}, 3, 1},
    {{{0, 105, 0}, {0.5f, 150, 0}}, {0, 0.5f}, 0, 0},
}};
// A speaker outside the four views.
const BubblePlace kNoBubblePlace{{}, {0, 0}, 0, 0};

// The check keeps a bad view from indexing past the array; such a speaker's bubble lands at the
// window's origin.
const BubblePlace& BubbleOf(int view) {
  return view >= 0 && view < kSeats ? kBubbles[view] : kNoBubblePlace;
}

}  // namespace

// Keeps a reference to the look, which must outlive the table. The callbacks hold `this`, and
// MakeHuPanel is pure virtual here, so the panel callback must not run during construction.
HunanTable::HunanTable(const HunanTableLook& look)
    : look_(look),
      ting_(
          this, [this](const TingDisplay::TingParam& param, bool modal) { return MakeHuPanel(param, modal); },
          [this] {
            // Read afresh on each call and empty until the local seat exists. The pointers own
            // nothing and last only as long as the seat keeps those tiles.
            std::vector<BaseMJCard*> hand;
            if (seats_[0]) {
              for (const auto& card : seats_[0]->handCards()) {
                hand.push_back(card.get());
              }
            }
            return hand;
          }) {}

HunanTable::~HunanTable() = default;

// A missing background or seat fails the whole table, since later calls use them unchecked. The
// centre animation may be null.
bool HunanTable::init() {
  if (!CTableBase::init(look_.gameId, kChairs)) {
    return false;
  }
  engine::ArmatureLibrary::instance().AddFile(CPGAnimation::kFile);
  const engine::Size w = games::Win();
  background_ = MakeBackground();
  if (!background_) {
    return false;
  }
  background_->SetBaseGold(TableBaseGold());
  AddChild(background_);
  for (int view = 0; view < kChairs; ++view) {
    seats_[view] = MakeSeat(view);
    if (!seats_[view]) {
      return false;
    }
    seats_[view]->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
    AddChild(seats_[view]);
  }

  AddTableChrome(*this, {
                            .title = look_.title,
                            .rules = look_.rules,
                            .backButton = "game/common/TableButton/Green/Back.png",
                            .helpButton = "game/common/TableButton/Green/Help.png",
                            .chatButton = "game/common/TableButton/Green/Chat.png",
                            .voiceButton = "game/common/TableButton/Green/Voice1.png",
                            .voiceButtonPressed = "game/common/TableButton/Green/Voice2.png",
                            .shortcutBelowTop = 420,
                            .shortcutZ = 0,
                            .voiceBelowTop = 490,
                            .chatBelowTop = 580,
                            .matchNamePicture = look_.matchNamePicture,
                            .trumpetShift = 23,
                        });
  centre_ = CPGAnimation::create();
  if (centre_) {
    centre_->SetPosition(w.width / 2, w.height / 2);
    AddChild(centre_.get(), kCentreZ);
  }
  return true;
}

void HunanTable::OnExit() {
  // Undoes the AddFile in init.
  engine::ArmatureLibrary::instance().RemoveFile(CPGAnimation::kFile);
  // The framework deletes the seated players as it leaves: no seat keeps one.
  LeaveSeats();
  CTableBase::OnExit();
}

void HunanTable::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kHunanMusic);
}

HunanSeat* HunanTable::seat(int view) const {
  return view >= 0 && view < kChairs ? seats_[view].get() : nullptr;
}

HunanSeat* HunanTable::GetPlayerByChairId(int chair) const {
  return games::SeatWithChair(seats_, chair);
}

// Null is allowed and becomes view -1, so a failed chair lookup can be passed straight in.
void HunanTable::Light(HunanSeat* seat) {
  background_->SetCurPlayer(seat != nullptr ? seat->GetViewId() : -1);
}

void HunanTable::OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) {
  if (HunanSeat* target = seat(player->GetViewId())) {
    target->OnUserEnter(player);
    target->SetIsReady(ready);
    target->SetIsOffline(offline);
  }
  if (local) {
    // A local player who comes back in the middle of a hand sends no ready request.
    if (!playing) {
      SendReadyRequest();
    }
    // Takes the chair, not the view, and is set even while a hand is being played.
    background_->SetDirect(player->GetChairId());
  }
}

void HunanTable::OnEventUpdateTableBaseGold() {
  background_->SetBaseGold(TableBaseGold());
}

void HunanTable::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const BubblePlace& place = BubbleOf(player->GetViewId());
  PlaySound(PhraseVoice(player->IsMale(), phraseId));
  ShowPhraseBubble(place.arrowPlacement, text, place.anchor, place.at.At());
}

void HunanTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const BubblePlace& place = BubbleOf(player->GetViewId());
  ShowVoiceBubble(place.voiceSide, durationMs, place.anchor, place.at.At());
}

void HunanTable::PumpChatDlg() {
  ShowPhraseDialog(kHunanPhrases);
}

void HunanTable::OnResetGame() {
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  background_->OnGameEnd();
  Drop(end_);
  // The end panel that hid the ready marks is gone, so they may show again.
  CoverReadyMarks(false);
  ClearTingDisplayInfo();
}

void HunanTable::CoverReadyMarks(bool covered) {
  for (const auto& seat : seats_) {
    seat->SetReadyCovered(covered);
  }
}

void HunanTable::OnEndEvent(int event) {
  switch (event) {
    case kEndContinue:
      SendReadyRequest();
      OnResetGame();
      break;
    case kEndBack:
      // Both branches do the same two steps; only their order depends on the game.
      if (look_.framesBeforeLeave) {
        engine::SpriteFrameCache::instance().RemoveSheet(look_.endSheet);
        SendLeaveSceneRequest();
      } else {
        SendLeaveSceneRequest();
        engine::SpriteFrameCache::instance().RemoveSheet(look_.endSheet);
      }
      break;
    case kEndChangeTable:
      SendChangeTableRequest();
      OnResetGame();
      break;
    // Sharing resets nothing, so the result panel stays up for another choice.
    case kEndShare:
      match::ShareScreenshot(look_.shareText);
      break;
    default:
      break;
  }
}

}  // namespace MJ
