// What every fish of one kind shares: its layers, its shadow's offset and its swimming animation, cached by kind.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/render/animation.h"

namespace Fish {

class FishProfile {
 public:
  // The screen bomb: one still picture, no animation.
  static constexpr int kBombKind = 100;
  // The golden toad: three pictures played as a fixed fifteen-frame blink.
  static constexpr int kToadKind = 25;
  // Frames of a kind are numbered from 1; the numbering stops at the first gap or after this many.
  static constexpr int kMaxFrames = 29;

  // The sheet and frame names of a kind: "game/fish/fish/fish_frame_<kind>.plist", "fish_<kind>_<nn>.png".
  static std::string sheetName(int kind);
  static std::string frameName(int kind, int frame);

  // The kind's profile, made on first use; never null. It stays valid after clear().
  static std::shared_ptr<FishProfile> find(int kind);
  // Forgets every profile; their animations go with the last holder.
  static void clear();

  void init(int kind);
  // Loads the kind's sheet and builds the animation from its frames.
  void createAnimation();
  void createAnimationOfJinChan();
  // Seconds a frame of the kind's swimming animation shows.
  float getAnimationDelay() const;

  // Whether the kind has pictures to show: a kind other than the bomb without them is logged when it is made, and a
  // fish of that kind is dropped.
  bool hasFrames() const;
  // The first picture of the animation, or null without frames.
  engine::SpriteFrame* firstFrame() const;
  // A fresh action that plays the swimming animation for ever; null without frames.
  engine::Ref<engine::RepeatForever> createSwimAction() const;

  int kind = 0;
  int bodyZOrder = 0;
  int shadowZOrder = 0;
  int shadowOffsetX = 0;
  int shadowOffsetY = 0;
  // One round of the frames; played for ever through createSwimAction(). Null for the bomb and for a kind without
  // frames.
  engine::Ref<engine::Animation> animation;

 private:
  static std::map<int, std::shared_ptr<FishProfile>> _items;
};

}  // namespace Fish
