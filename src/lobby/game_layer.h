// The strip of a kind page: one big button a game of that kind, the last entered first and then by how often the
// player has entered them, scrolling sideways, with a blinking arrow while the last game is cut off.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/sprite.h"
#include "lobby/game_btn.h"
#include "protocol/data_records.h"
#include "services/room_list.h"

class CGameLayer : public engine::ScrollView, public engine::ScrollViewDelegate {
 public:
  static constexpr char kArrow[] = "lobby/gameArraw.png";
  static constexpr float kButtonWidth = 280;
  static constexpr float kGap = 50;
  static constexpr float kArrowBlinkSeconds = 1.5f;
  static constexpr std::size_t kArrowFromButtons = 4;
  using Selector = void (engine::Object::*)(int, int);

  static engine::Ref<CGameLayer> create(plovex::GameKind kind);

  CGameLayer();
  virtual bool init(plovex::GameKind kind);

  // The lobby passes itself and its handler of a tapped game.
  template <class T>
  void SetCallback(T* target, void (T::*handler)(int, int)) {
    target_ = target;
    selector_ = static_cast<Selector>(handler);
  }
  void OnGameBtnClick(CGameBtn* button);

  // Higher sort values first.
  static bool CompareGameSort(const RoomList::GameItem* a, const RoomList::GameItem* b);
  void RecalcGamePos();
  void CheckLeftRightArraw();
  bool IsGameBtnVisible(const engine::Node* button) const;
  void ShowRightArraw(bool show);

  void scrollViewDidScroll(engine::ScrollView* view) override;
  void touchEnded(const engine::Touch& touch) override;
  // Once a drag is let go, the strip settles with a whole game at its left end (or at its far end), never halfway
  // through a game.
  void OnStopDragging();

  const std::vector<CGameBtn*>& buttons() const { return buttons_; }
  engine::Sprite* arrow() const { return arrow_.get(); }

 private:
  engine::Ref<engine::Layer> container_;
  std::vector<CGameBtn*> buttons_;
  engine::WeakRef<engine::Object> target_;
  Selector selector_ = nullptr;
  engine::Ref<engine::Sprite> arrow_;
  bool dragged_ = false;
};
