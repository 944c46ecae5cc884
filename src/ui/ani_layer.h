// A full-screen panel mix-in that slides in from the left as the scene beneath slides out, and back again to close.
#pragma once

#include <functional>
#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace ui {

template <class Base>
class AniLayerT : public Base {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  template <typename... Args>
  explicit AniLayerT(Args&&... args) : Base(std::forward<Args>(args)...) {}

  virtual bool init() {
    if constexpr (requires(Base & base) { base.init(); }) {
      if (!Base::init()) {
        return false;
      }
    }
    const float width = engine::Director::instance().WinSize().width;
    content_ = engine::Layer::Create();
    content_->SetAnchorPoint({0.5f, 0.5f});
    this->AddChild(content_, 0);
    content_->SetPosition(-width, 0);
    engine::WeakRef<engine::Node> self(this);
    if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
      scene->RunAction(engine::Sequence::Create({
          engine::MoveTo::Create(kSlideSeconds, {width, 0}),
          engine::Place::Create({0, 0}),
          engine::Call::Create([self] {
            if (auto* panel = static_cast<AniLayerT*>(self.get())) {
              panel->OnInitFinished();
            }
          }),
      }));
    }
    content_->RunAction(
        engine::Sequence::Create({engine::Delay::Create(kSlideSeconds), engine::Place::Create({0, 0})}));
    return true;
  }

  // Where the derived panel puts all its children.
  engine::Layer* contentLayer() const { return content_.get(); }
  // Called once the closing animation has ended, before the panel removes itself.
  void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  bool isOpened() const { return opened_; }
  bool isClosing() const { return closing_; }
  // What a close button or the back key asks before DoCloseAction.
  bool canStartClosing() const { return opened_ && !closing_; }

  void DoCloseAction() {
    const float width = engine::Director::instance().WinSize().width;
    engine::WeakRef<engine::Node> self(this);
    if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
      scene->RunAction(engine::Sequence::Create({
          engine::Place::Create({width, 0}),
          engine::MoveTo::Create(kSlideSeconds, {0, 0}),
          engine::Call::Create([self] {
            if (auto* panel = static_cast<AniLayerT*>(self.get())) {
              panel->OnCloseActionFinished();
            }
          }),
      }));
    }
    content_->SetPosition(-width, 0);
    closing_ = true;
  }

 protected:
  virtual void OnInitFinished() { opened_ = true; }
  virtual void OnCloseActionFinished() {
    engine::Ref<engine::Node> keep(this);
    if (closeCallback_) {
      const std::function<void()> callback = closeCallback_;
      callback();
    }
    this->RemoveFromParent(true);
  }

 private:
  engine::Ref<engine::Layer> content_;
  std::function<void()> closeCallback_;
  bool closing_ = false;
  bool opened_ = false;
};

}  // namespace ui
