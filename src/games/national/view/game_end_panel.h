// The national result panel, for every outcome: a title, the winner's melds, hand, winning tile and fans, a score
// sheet for the four chairs with the win, discarder, self-draw and banker marks, an avatar and the share, back, change
// table and start buttons. Modal.
#pragma once

#include <functional>

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/view/winner_tiles.h"
#include "games/national/messages.h"

namespace GBMJ {

class GameTable;

class GameEndPanel : public MJ::ResultVeil {
 public:
  enum EventType : int { kContinue = 0, kBack = 1, kChangeTable = 2, kShare = 3 };
  using Callback = std::function<void(EventType)>;

  static engine::Ref<GameEndPanel> create();
  void SetGameEnd(const plovex::MSG_GBMJ_GAMEEND& record, int localChair, const GameTable* table, Callback callback);

  void OnContinueClick() { Fire(kContinue); }
  void OnBackClick() { Fire(kBack); }
  void OnChangeTableClick() { Fire(kChangeTable); }
  void OnShareClick() { Fire(kShare); }

  // What tests read.
  engine::Sprite* background() const { return background_.get(); }
  engine::Sprite* title() const { return title_.get(); }
  engine::Sprite* cardSheet() const { return cardSheet_.get(); }
  engine::Sprite* scoreSheet() const { return scoreSheet_.get(); }
  engine::Sprite* avatar() const { return avatar_.get(); }
  engine::Label* fanLabel() const { return fans_.get(); }

 private:
  void Fire(EventType event);
  void BuildTiles(const plovex::MSG_GBMJ_GAMEEND& record);
  void BuildScores(const plovex::MSG_GBMJ_GAMEEND& record, const GameTable* table);

  Callback callback_;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::Sprite> title_;
  engine::Ref<engine::Sprite> cardSheet_;
  engine::Ref<engine::Sprite> scoreSheet_;
  engine::Ref<engine::Sprite> avatar_;
  engine::Ref<engine::Label> fans_;
};

}  // namespace GBMJ
