// The knockout match at the fishing table: the score board at the top with score, rank and the stage clock, and the
// big countdown of the stage's last 30 seconds in the middle; it opens the award when the player is out.
#pragma once

#include <cstdint>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "util/event_dispatcher.h"

class CTableBase;

namespace Fish {

class MatchLayer : public engine::Node {
 public:
  static constexpr int kZOrder = 11;
  // From this many seconds left the countdown shows big in the middle.
  static constexpr int kEndSeconds = 30;

  // Made, listening to the match events, and added to the table.
  static engine::Ref<MatchLayer> create(CTableBase* table);
  explicit MatchLayer(CTableBase* table);

  void onStateChanged();
  void onBeOut(long long noticeAddress);
  // The board and end text go; the labels are forgotten.
  void clear();
  void Update(float dt) override;

  // What tests read.
  engine::Sprite* board() const { return board_.get(); }
  int countdown() const { return countdown_; }
  engine::Node* endText() const { return endText_.get(); }
  engine::DigitLabel* countdownLabel() const { return countdownLabel_.get(); }
  engine::Label* scoreLabel() const { return scoreLabel_.get(); }
  engine::Label* rankLabel() const { return rankLabel_.get(); }

 private:
  void createTopBoard();
  void updateLayer();
  void updateScore();
  // Takes the server's seconds only when they are 2 or more away from the local count.
  void updateCountdown();
  void updateCountdown(int seconds);
  void removeEndText();

  CTableBase* table_;
  Tavik::EventDispatcher::WeakHost host_;
  std::int64_t lastSecond_ = 0;
  int countdown_ = 0;
  engine::Ref<engine::Sprite> board_;
  engine::Ref<engine::Label> scoreLabel_;
  engine::Ref<engine::Label> rankLabel_;
  engine::Ref<engine::DigitLabel> countdownLabel_;
  engine::Ref<engine::Node> endText_;
};

}  // namespace Fish
