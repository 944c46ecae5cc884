// One row of the quick-phrase list: highlights while pressed, picks its phrase on release, lets the list scroll.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "ui/phrase.h"

namespace ui {

class CPhraseItem : public engine::ColorLayer {
 public:
  static constexpr engine::Size kSize{550, 60};
  // A finger that moves further than this vertically is scrolling the list.
  static constexpr float kScrollSlop = 30;
  static constexpr std::uint8_t kHighlight = 10;

  static engine::Ref<CPhraseItem> create(const Phrase& phrase);

  CPhraseItem();
  virtual bool init(const Phrase& phrase);

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  std::function<void(const Phrase&)> pickCallback;
  const Phrase& phrase() const { return phrase_; }
  bool pressed() const { return pressed_; }

 private:
  // False when a scroll view above the row clips the point away.
  bool ShownAt(engine::Vec2 world) const;

  Phrase phrase_;
  bool pressed_ = false;
};

}  // namespace ui
