/*
 * Wraps a label or sprite in a small notice that waits, plays an exit effect and then removes
 * itself, all as one action sequence. Both make functions go through create, where init and Frame
 * do the layout, and then Show, which picks the exit, places the toast and attaches it. A failed
 * init comes up as a null reference, which Show turns into a null result. SetReleaseMode can be
 * called again later, since it drops the running actions before it starts others.
 */
#include "ui/toast.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/label.h"
#include "ui/screen_scale.h"
#include "ui/sprite9.h"

namespace ui {

namespace {

constexpr std::array<const char*, 9> kFramePieces = {"bg1", "bg2", "bg3", "bg4", "bg5", "bg6", "bg7", "bg8", "bg9"};

}  // namespace

engine::Ref<CToast> CToast::create(const std::string& text, engine::Size size, engine::Color3B colour, float fontSize) {
  auto toast = engine::MakeRef<CToast>();
  if (!toast->init(text, size, colour, fontSize)) {
    return nullptr;
  }
  return toast;
}

engine::Ref<CToast> CToast::create(engine::Sprite* sprite, bool withFrame, engine::Size size) {
  auto toast = engine::MakeRef<CToast>();
  if (!toast->init(sprite, withFrame, size)) {
    return nullptr;
  }
  return toast;
}

CToast* CToast::makeText(engine::Node* parent, const std::string& text, engine::Size size, engine::Vec2 position,
                         engine::Color3B colour, float fontSize, int z, int mode, float delay) {
  return Show(create(text, size, colour, fontSize), parent, position, z, mode, delay);
}

CToast* CToast::makeSprite(engine::Node* parent, engine::Sprite* sprite, engine::Size size, engine::Vec2 position,
                           bool withFrame, int z, int mode, float delay) {
  return Show(create(sprite, withFrame, size), parent, position, z, mode, delay);
}

CToast* CToast::Show(const engine::Ref<CToast>& toast, engine::Node* parent, engine::Vec2 position, int z, int mode,
                     float delay) {
  if (!toast) {
    return nullptr;
  }
  toast->SetReleaseMode(mode, delay);
  toast->SetPosition(position);
  if (parent != nullptr) {
    parent->AddChild(toast, z);
  }
  return toast.get();
}

bool CToast::init(const std::string& text, engine::Size size, engine::Color3B colour, float fontSize) {
  auto label = engine::Label::Create(text, "arial", fontSize, {}, engine::TextAlignment::kCenter,
                                     engine::VerticalAlignment::kCenter);
  label->SetColor(colour);
  return Frame(label, true, size);
}

bool CToast::init(engine::Sprite* sprite, bool withFrame, engine::Size size) {
  // A null picture is refused here because Frame reads the content's size.
  if (sprite == nullptr) {
    return false;
  }
  return Frame(sprite, withFrame, size);
}

bool CToast::Frame(engine::Node* content, bool withFrame, engine::Size size) {
  // Fading the toast fades what it holds.
  SetCascadeOpacityEnabled(true);
  content->SetAnchorPoint({0.5f, 0.5f});
  // A label of 100 x 30 with a zero size gives 112 x 42: the centre is at (56, 21) and 6 units are
  // left on each side.
  if (size == engine::Size()) {
    size = {content->ContentSize().width + kFramePadding, content->ContentSize().height + kFramePadding};
  }
  // The frame goes in at z 0 and the content at z 1, so the text lies over it. Without a frame the
  // size still becomes the toast's own.
  if (withFrame) {
    const SPRITE9_INFO info = SPRITE9_INFO::FromFolder("common/Toast", kFramePieces, size.width, size.height);
    auto frame = CSprite9::create(&info);
    frame->SetAnchorPoint({0.5f, 0.5f});
    frame->SetPosition(size.width / 2, size.height / 2);
    AddChild(frame, 0);
  }
  content->SetPosition(size.width / 2, size.height / 2);
  AddChild(content, 1);
  SetContentSize(size);
  SetAnchorPoint({0.5f, 0.5f});
  return true;
}

void CToast::SetReleaseMode(int mode, float delay) {
  StopAllActions();
  // The delay plays no part here: no removal is queued.
  if (mode == kStay) {
    return;
  }
  const float s = ScreenScale();
  engine::Ref<engine::TimedAction> release;
  switch (mode) {
    case kVanish:
      release = engine::FadeOut::Create(0);
      break;
    case kFadeRising:
    case kFadeSinking: {
      // With a screen scale of 2 the move is 50 x 2 = 100 units, upwards for kFadeRising and -100
      // for kFadeSinking, in the same half second as the fade.
      const float dy = (mode == kFadeRising ? 1.0f : -1.0f) * moveDistance_ * s;
      release = engine::Parallel::Create(
          {engine::FadeOut::Create(fadeDuration_), engine::MoveBy::Create(fadeDuration_, {0, dy})});
      break;
    }
    case kFadeInPlace:
      release = engine::FadeOut::Create(fadeDuration_);
      break;
    default:
      // An unknown mode waits and does nothing further.
      RunAction(engine::Delay::Create(delay));
      return;
  }
  // A weak reference keeps the callback from holding the toast alive; the test inside covers a
  // toast that is gone when the call comes.
  engine::WeakRef<engine::Node> self(this);
  RunAction(engine::Sequence::Create({engine::Delay::Create(delay), release, engine::Call::Create([self] {
                                        if (auto* toast = static_cast<CToast*>(self.get())) {
                                          toast->OnRemoveTimer();
                                        }
                                      })}));
}

void CToast::OnRemoveTimer() {
  RemoveFromParent(true);
}

}  // namespace ui
