// An army chess player panel: the head in its frame, the name and gold, the VIP badge, the three leaders' icons
// with a cross on a fallen one, and the move countdown round the head.
#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "engine/widget/label.h"
#include "engine/widget/progress_timer.h"
#include "engine/widget/sprite.h"
#include "services/user_interface.h"
#include "table/table_player.h"

namespace Kardombel {

class PlayerNode : public engine::Node {
 public:
  static constexpr engine::Size kSize{174, 238};
  // Seconds left at and below which the countdown turns red, grows in and ticks.
  static constexpr int kWarnSeconds = 6;

  static engine::Ref<PlayerNode> create();
  PlayerNode();

  // From a seated player, or (view seat 0) from the local user.
  void reset(ITablePlayer* player);
  void reset(IUser* user);
  // Removes the head, the name, the gold and the crosses and hides the countdown.
  void clear();
  void setName(const std::string& name, bool vip);
  void setGold(int gold);
  void setVip(bool on);
  void showCountdown(int seconds);
  void hideCountdown();
  void updateCountdownNumber(int value);
  // In world space.
  engine::Vec2 getHeadPosition() const;
  engine::Vec2 getLeaderIconPosition(int arm) const;
  // Puts the cross on the arm's leader icon; an arm outside 1-3 is ignored.
  void markDeadOfLeader(int arm);

  // The panel's gold text: "%d" up to 9999, "%d万" above 999999, otherwise "%d,%04d" of ten-thousands and the rest.
  static std::string GoldText(int gold);

  int viewId() const { return view_; }
  void setViewId(int view) { view_ = view; }
  bool isCounting() const { return counting_; }
  float timeLeft() const { return left_; }
  engine::Sprite* headFrame() const { return headFrame_.get(); }
  engine::Label* nameLabel() const { return name_.get(); }
  engine::Label* goldLabel() const { return gold_.get(); }
  bool isLeaderDead(int arm) const;
  engine::Node* countdownNumber() const { return number_.get(); }

  void Update(float dt) override;
  void OnEnter() override;
  void OnExit() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

 private:
  bool init();
  void setHead(const std::string& address, const std::string& local);
  bool insideHead(const engine::Touch& touch) const;

  int view_ = 0;
  int length_ = 0;
  float left_ = 0;
  int shown_ = -1;
  bool counting_ = false;
  engine::Ref<engine::Sprite> headFrame_;
  std::array<engine::Ref<engine::Sprite>, 3> leaders_;
  std::array<engine::Ref<engine::Sprite>, 3> crosses_;
  engine::Ref<engine::Node> head_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Label> gold_;
  engine::Ref<engine::ProgressTimer> ring_;
  engine::Ref<engine::Node> number_;
};

}  // namespace Kardombel
