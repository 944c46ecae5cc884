/*
 * Builds a sideways strip of game buttons for one kind and keeps its scroll position tidy. init
 * sorts the kind's games, makes a button for each and lets RecalcGamePos lay them out, size the
 * container and decide on the arrow. The strip is its own scroll delegate: scrolling hides the
 * arrow, and a finished drag ends in OnStopDragging, which snaps to a button. Taps come back
 * through a weak reference and go on to the target set with SetCallback.
 */
#include "lobby/game_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "lobby/lobby_engine.h"
#include "services/game_traits.h"
#include "services/global_data_interface.h"
#include "util/singleton_object.h"

engine::Ref<CGameLayer> CGameLayer::create(plovex::GameKind kind) {
  engine::Ref<CGameLayer> strip = engine::MakeRef<CGameLayer>();
  if (!strip->init(kind)) {
    return nullptr;
  }
  return strip;
}

CGameLayer::CGameLayer() : engine::ScrollView(engine::Director::instance().WinSize(), nullptr) {}

bool CGameLayer::init(plovex::GameKind kind) {
  const engine::Size window = engine::Director::instance().WinSize();
  const float s = lobby::LobbyEngine().GetScreenScale();
  SetTouchEnabled(true);
  SetDelegate(this);
  SetBounceable(true);
  SetDirection(Direction::kHorizontal);
  SetCascadeOpacityEnabled(true);

  container_ = engine::Layer::Create();
  container_->SetCascadeOpacityEnabled(true);
  SetContainer(container_);
  container_->SetContentSize({300, 768});
  container_->SetPosition(0, 0);
  SetViewSize(window);

  const auto& kinds = Tavik::SingletonObjectT<RoomList>::instance().kinds();
  const auto found = kinds.find(kind);
  if (found != kinds.end()) {
    std::vector<const RoomList::GameItem*> games;
    for (const RoomList::GameItem& game : found->second) {
      games.push_back(&game);
    }
    std::sort(games.begin(), games.end(), CompareGameSort);
    for (const RoomList::GameItem* game : games) {
      engine::Ref<CGameBtn> button = CGameBtn::create(GameTraits::GetGameButtonImage(game->gameId).c_str());
      // A game without a picture is left out and leaves no gap, because positions follow the index
      // in buttons_.
      if (!button) {
        continue;
      }
      button->SetScale(s);
      button->SetCascadeOpacityEnabled(true);
      button->SetRoomInfo(game->gameId, game->rooms);
      container_->AddChild(button);
      // The strip owns the container, which owns the button and its callback; a strong reference
      // here would close the circle and keep them all alive.
      engine::WeakRef<CGameLayer> self(this);
      button->SetClickCallback([self](CGameBtn* tapped) {
        if (CGameLayer* strip = self.get()) {
          strip->OnGameBtnClick(tapped);
        }
      });
      buttons_.push_back(button.get());
    }
  }
  RecalcGamePos();
  return true;
}

// The strict comparison is what std::sort requires. Games with equal sort values come out in no
// promised order.
bool CGameLayer::CompareGameSort(const RoomList::GameItem* a, const RoomList::GameItem* b) {
  IGlobalData* global = IGlobalData::sharedGlobalData();
  return global->GetGameSort(static_cast<plovex::PID>(a->gameId)) >
         global->GetGameSort(static_cast<plovex::PID>(b->gameId));
}

void CGameLayer::OnGameBtnClick(CGameBtn* button) {
  engine::Object* target = target_.get();
  // The tap is dropped when no handler has been set or the target is gone.
  if (target != nullptr && selector_ != nullptr && button != nullptr) {
    (target->*selector_)(button->gameId(), 0);
  }
}

// Centres a row that fits the window and otherwise starts it at the left and lets it scroll. At
// scale 1 in a 1280 wide window, two buttons make 560 + 50 + 100 = 710, so the offset is 285 and
// the centres are 475 and 805. Four make 1370, so the offset is 0, the first centre is 190 and the
// container is 1370 wide.
void CGameLayer::RecalcGamePos() {
  const engine::Size window = engine::Director::instance().WinSize();
  const float s = lobby::LobbyEngine().GetScreenScale();
  const float b = kButtonWidth * s;
  const float g = kGap * s;
  const auto n = static_cast<float>(buttons_.size());
  const float row = n * b + (n - 1) * g + 2 * g;
  float offset = 0;
  float width = row;
  if (window.width > row) {
    offset = (window.width - row) / 2;
    width = window.width;
  }
  for (std::size_t k = 0; k < buttons_.size(); ++k) {
    buttons_[k]->SetPosition(offset + g + b / 2 + static_cast<float>(k) * (b + g), window.height / 2);
  }
  container_->SetContentSize({width, 768});
  CheckLeftRightArraw();
}

void CGameLayer::CheckLeftRightArraw() {
  // Also keeps back() away from an empty list.
  if (buttons_.size() < kArrowFromButtons) {
    return;
  }
  ShowRightArraw(!IsGameBtnVisible(buttons_.back()));
}

bool CGameLayer::IsGameBtnVisible(const engine::Node* button) const {
  const engine::Vec2 offset = ContentOffset();
  const float zoom = container_->ScaleX();
  const engine::Size view = ViewSize();
  // The part of the container now in view, in the container's own coordinates: at zoom 1 an offset
  // of -330 shows x from 330 onwards. Both opposite corners of the button must lie inside, so a
  // partly cut button counts as not visible.
  const engine::Rect visible(-offset.x / zoom, -offset.y / zoom, view.width / zoom, view.height / zoom);
  const engine::Rect box = button->BoundingBox();
  return visible.ContainsPoint({box.MinX(), box.MinY()}) && visible.ContainsPoint({box.MaxX(), box.MaxY()});
}

void CGameLayer::ShowRightArraw(bool show) {
  // The arrow is made on first need; if its picture fails to load, the next call to show it tries
  // again.
  if (show && !arrow_) {
    const engine::Size window = engine::Director::instance().WinSize();
    arrow_ = engine::Sprite::Create(kArrow);
    if (!arrow_) {
      return;
    }
    arrow_->SetAnchorPoint({1, 0.5f});
    arrow_->SetPosition(window.width, window.height / 2);
    container_->AddChild(arrow_);
    arrow_->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::FadeOut::Create(kArrowBlinkSeconds), engine::FadeIn::Create(kArrowBlinkSeconds)})));
  }
  if (arrow_) {
    arrow_->SetVisible(show);
  }
}

void CGameLayer::scrollViewDidScroll(engine::ScrollView*) {
  ShowRightArraw(false);
  if (IsDragging() && IsTouchMoved()) {
    dragged_ = true;
  } else if (dragged_) {
    // Cleared before settling, so that a scroll callback raised by the settling itself does not
    // start it again.
    dragged_ = false;
    OnStopDragging();
  }
}

void CGameLayer::touchEnded(const engine::Touch& touch) {
  engine::ScrollView::touchEnded(touch);
  // Letting go need not move the strip, so the callback is run by hand to notice that the drag has
  // ended.
  scrollViewDidScroll(this);
}

void CGameLayer::OnStopDragging() {
  const float x = ContentOffset().x;
  const float least = MinContainerOffset().x;
  const float most = MaxContainerOffset().x;
  // An offset pulled past either end is not snapped.
  if (x < least || x > most) {
    return;
  }
  const float s = lobby::LobbyEngine().GetScreenScale();
  const float step = (kButtonWidth + kGap) * s;
  // Rounds to the nearest whole step, 330 at scale 1: an x of -400 gives 1.21 steps and settles at
  // -330. The clamp covers the far end: with least at -500, an x of -500 rounds to -660 and is
  // brought back to -500.
  const float settled = std::clamp(-step * std::round(-x / step), least, most);
  SetContentOffset({settled, 0}, true);
}
