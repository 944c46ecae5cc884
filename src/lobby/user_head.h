// The lobby top bar's block of the local player: head picture, name (red for a member), gold and the member mark,
// with two tap areas whose handlers the lobby sets: the head, and the name and gold.
#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/asyn_user_head.h"
#include "ui/head_gold.h"
#include "util/event_dispatcher.h"

class CUserHead : public engine::Layer {
 public:
  enum Event : int { kEventHead = 0, kEventNameAndGold = 1 };
  using Handler = void (engine::Object::*)();
  static constexpr engine::Color3B kVipName{255, 0, 0};
  static constexpr engine::Color3B kName{255, 255, 255};

  static engine::Ref<CUserHead> create();

  CUserHead();
  virtual bool init();

  // Areas other than the two are ignored.
  void setEvent(int area, engine::Object* target, Handler handler);
  template <class T>
  void setEvent(int area, T* target, void (T::*handler)()) {
    setEvent(area, static_cast<engine::Object*>(target), static_cast<Handler>(handler));
  }
  // Refreshes name, colour, member mark, gold and, when the face address changed, the head picture.
  void update();

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  engine::Label* nameLabel() const { return name_.get(); }
  engine::Sprite* vipMark() const { return vip_.get(); }
  ui::CHeadGold* gold() const { return gold_.get(); }
  ui::CAsynUserHead* head() const { return head_.get(); }

 private:
  void ReplaceHead();

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<ui::CHeadGold> gold_;
  engine::Ref<ui::CAsynUserHead> head_;
  std::string headAddress_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> vip_;
  engine::WeakRef<engine::Object> targets_[2];
  Handler handlers_[2] = {nullptr, nullptr};
};
