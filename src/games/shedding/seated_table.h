// The table base of the three-seat shedding games: the three seat views by view, the seat events the table
// framework raises, the voice bubbles, and the effect sheets and armature loaded for the table's life.
#pragma once

#include <array>

#include "engine/layout/armature_data.h"
#include "engine/render/sprite_frame_cache.h"
#include "games/common/seat_lookup.h"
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
  void OnEventUserDisconnect(ITablePlayer*) override {}
  void OnEventUserReconnect(ITablePlayer*) override {}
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
  void OnEventEFaceChat(ITablePlayer*, int) override {}
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override {
    ShowVoiceBubble(*this, player->GetViewId(), durationMs);
  }
  engine::Vec2 GetKMatchScorePos(int viewSeat) override { return SeatScorePos(viewSeat); }

 protected:
  std::array<engine::Ref<Seat>, 3> seats_;
};

}  // namespace shedding
