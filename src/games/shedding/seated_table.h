// The table base of the three-seat shedding games: the three seat views by view, the seat events the table
// framework raises, the voice bubbles, and the effect sheets and armature loaded for the table's life.
#pragma once

#include <array>

#include "engine/layout/armature_data.h"
#include "engine/render/sprite_frame_cache.h"
#include "games/common/screen.h"
#include "games/common/seat_lookup.h"
#include "games/common/table_edge.h"
#include "games/shedding/seat_points.h"
#include "games/shedding/table_dressing.h"
#include "games/shedding/table_effects.h"
#include "table/table_base.h"

namespace shedding {

inline constexpr std::array<const char*, 3> kEffectSheets = {
    "game/Lord/lordAni/doudizhu0.plist",
    "game/Lord/lordAni/doudizhu1.plist",
    "game/Lord/lordAni/shuyin0.plist",
};

// What a game's table puts around its seats: the edge buttons, the voice button's pictures, where the broadcast
// marquee stands below the top, the timed match's name plate and the rules panel.
struct TableFurniture {
  games::EdgeButton back;
  games::EdgeButton help;
  games::EdgeButton chat;
  const char* voice;
  const char* voicePressed;
  float trumpetFromTop;
  const char* matchName;
  const char* rulesTitle;
  const char* rules;
  // Where the marquee hangs from its point: a table whose point lies on its top bar hangs it below the bar.
  float trumpetAnchorY = 0.5f;
};

template <class Seat>
class SeatedTableT : public CTableBase {
 public:
  SeatedTableT() {
    for (const char* sheet : kEffectSheets) {
      engine::SpriteFrameCache::instance().AddSheet(sheet);
    }
    engine::ArmatureLibrary::instance().AddFile(kEffectFile);
  }
  ~SeatedTableT() override {
    for (const char* sheet : kEffectSheets) {
      engine::SpriteFrameCache::instance().RemoveSheet(sheet);
    }
  }

  // The seat view whose player has the chair or the user id; null when none.
  Seat* GetPlayerByChairId(int chair) const { return games::SeatWithChair(seats_, chair); }
  Seat* GetPlayerById(int userId) const { return games::SeatWithUser(seats_, userId); }
  Seat* seat(int view) const { return seats_[view].get(); }

  // The local player asks to be ready as soon as it sits down outside a hand.
  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool, bool local) override {
    const int view = player->GetViewId();
    if (view < 0 || view >= 3) {
      return;
    }
    seats_[view]->OnUserEnter(player);
    seats_[view]->SetIsReady(ready);
    if (local && !playing) {
      SendReadyRequest();
    }
  }
  void OnEventUserLeave(int viewSeat, int) override {
    if (viewSeat >= 0 && viewSeat < 3) {
      seats_[viewSeat]->OnUserLeave();
    }
  }
  void OnEventUserGoldUpdate(ITablePlayer* player) override {
    if (Seat* seat = GetPlayerById(player->GetUserId())) {
      seat->UpdateGold();
    }
  }
  void OnEventUserReady(ITablePlayer* player) override {
    if (Seat* seat = GetPlayerById(player->GetUserId())) {
      seat->SetIsReady(true);
    }
  }
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override {
    ShowVoiceBubble(*this, player->GetViewId(), durationMs);
  }
  engine::Vec2 GetKMatchScorePos(int viewSeat) override { return SeatScorePos(viewSeat); }

 protected:
  // The three seats, a head tap opening the player's card.
  void AddSeats() {
    for (int view = 0; view < 3; ++view) {
      seats_[view] = Seat::create(view);
      seats_[view]->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
      AddChild(seats_[view]);
    }
  }
  // The edge buttons, the voice and task buttons, both match panels, the marquee and the task icon; then, away from
  // a table, the request to be seated.
  void AddFurniture(const TableFurniture& look) {
    const float s = games::S();
    const engine::Size w = games::Win();
    games::AddTableEdge(
        *this,
        {
            .back = look.back,
            .help = look.help,
            .rulesTitle = look.rulesTitle,
            .rules = look.rules,
            .chat = look.chat,
            .voice = look.voice,
            .voicePressed = look.voicePressed,
            .voiceAt = {w.width - 50 * s, w.height / 2 - 10 * s},
            // The chest stands under the voice button: drawn smaller, its lid stays clear of
            // the button.
            .chest = games::EdgePiece{.at = {w.width - 90 * s, w.height / 2 - 110 * s}, .scale = kChestScale},
            .matchName = look.matchName,
            // Both match panels sit in the top-left corner; each stays empty until its
            // match's notices arrive.
            .matchCorner = {107 * s, w.height - 40 * s},
            .trumpet = {.at = {w.width / 2 + 23, w.height - look.trumpetFromTop},
                        .anchor = engine::Vec2{0.5f, look.trumpetAnchorY}},
            // The task icon hangs above its point, smaller, so the local seat's score rising
            // below it stays readable.
            .taskIcon = {.at = {65, 390}, .anchor = engine::Vec2{0.5f, kTaskIconAnchorY}, .scale = kTaskIconScale},
        });
  }

  std::array<engine::Ref<Seat>, 3> seats_;

 private:
  static constexpr float kChestScale = 0.72f;
  static constexpr float kTaskIconScale = 0.7f;
  static constexpr float kTaskIconAnchorY = 0.25f;
};

}  // namespace shedding
