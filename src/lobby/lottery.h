// The daily login wheel: twelve prize slots, an arrow that spins while the server picks the prize and stops on its
// slot, the login-day gifts and the start button. The displayed gold is held back until the prize has been shown.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/action/composite_actions.h"
#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "lobby/lottery_item.h"
#include "protocol/lobby.h"
#include "ui/button.h"
#include "ui/key_back_layer.h"
#include "util/event_dispatcher.h"

class CLottery : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  static constexpr int kSlots = 12;
  static constexpr int kDayGifts = 5;
  static constexpr float kDetailTimeout = 3.0f;
  static constexpr float kTurnTimeout = 10.0f;
  static constexpr float kTopSpeed = 7;
  static constexpr char kSheet[] = "lobby/lottery/lottery.plist";
  static constexpr char kSheetPicture[] = "lobby/lottery/lottery.png";
  static constexpr char kDetailFailed[] = "获取转盘数据失败，请重试...";
  static constexpr char kNoNetwork[] = "当前网络不可用，请检查网络后再试。";
  static constexpr char kNoGold[] = "您的金币不足，是否快速充值？";
  static constexpr char kTurnTimedOut[] = "请求超时，请重试！！";

  enum class State { kWaiting, kReady, kTurning };
  enum class Phase { kSpeedUp, kCruise, kStop, kDone };
  enum TurnKind : int { kTurnFree = 0, kTurnVip = 1, kTurnGold = 2 };

  static engine::Ref<CLottery> create();

  CLottery();
  ~CLottery() override;

  bool init();
  void Update(float dt) override;
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void onBackKeyClicked() override { OnCloseClick(); }
  virtual void setCallback(const std::function<void()>& callback) { callback_ = callback; }

  void OnGoClick();
  void OnCloseClick();
  void OnRouletteDetailReply(const plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY& reply);
  void OnRouletteTurnReply(const plovex::MSG_LOBBY_ROULETTE_TURN_REPLY& reply);

  State state() const { return state_; }
  Phase phase() const { return phase_; }
  int litSlot() const { return litSlot_; }
  int targetSlot() const { return targetSlot_; }
  bool resultKnown() const { return resultKnown_; }
  int turnKind() const { return turnKind_; }
  // The speed factor of the arrow's rotation, 0 when none runs.
  float speed() const;
  engine::Sprite* arrow() const { return arrow_.get(); }
  engine::Sprite* arrowLight(int slot) const { return arrowLights_[slot].get(); }
  engine::Label* slotLabel(int slot) const { return labels_[slot].get(); }
  CLotteryItem* slotItem(int slot) const { return items_[slot].get(); }
  CLotteryItemEx* dayItem(int index) const { return dayItems_[index].get(); }
  engine::Node* marker() const { return marker_.get(); }
  engine::Label* dayLabel() const { return dayLabel_.get(); }
  ui::CButton* startButton() const { return start_.get(); }
  engine::Layer* content() const { return content_.get(); }

 private:
  void initTimeout();
  void createBK();
  void updateGoReq(int kind);
  void updateRightGift(int kind);
  void ShowItemLight();
  void updateRotateOnStart(float dt);
  void updateRotateOnWaitting(float dt);
  void updateRotateOnStoping(float dt);
  void OnRotateAniFinished();
  void OnClosedAction();
  // Shows the held gold and VIP level; once the panel holds no lock it does nothing.
  void ReleaseGoldLock();

  State state_ = State::kWaiting;
  Phase phase_ = Phase::kDone;
  float phaseClock_ = 0;
  int litSlot_ = 0;
  int targetSlot_ = 0;
  bool resultKnown_ = false;
  int turnKind_ = 0;
  bool detailReceived_ = false;
  bool closing_ = false;
  bool closed_ = false;
  bool holdsGoldLock_ = false;
  // The cost of a gold turn taken off the shown gold, until the server sends a gold value or the turn is decided.
  int unsettledCost_ = 0;
  std::optional<plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY> detail_;
  std::optional<plovex::MSG_LOBBY_ROULETTE_TURN_REPLY> turn_;
  engine::Ref<engine::Speed> rotation_;

  std::array<engine::Ref<engine::Label>, kSlots> labels_;
  std::array<engine::Ref<CLotteryItem>, kSlots> items_;
  std::array<engine::Ref<CLotteryItemEx>, kDayGifts> dayItems_;
  std::vector<engine::Ref<engine::Sprite>> bulbs_;
  std::array<engine::Ref<engine::Sprite>, kSlots> arrowLights_;
  engine::Ref<engine::Sprite> arrow_;
  engine::Ref<ui::CButton> start_;
  engine::Ref<engine::Sprite> goLight_;
  engine::Ref<engine::Node> marker_;
  engine::Ref<engine::Label> dayLabel_;
  engine::Ref<engine::Layer> content_;

  std::function<void()> callback_;
  Tavik::EventDispatcher::WeakHost weakHost_;
};
