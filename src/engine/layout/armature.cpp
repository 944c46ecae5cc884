/*
 * Animates a set of sprites, one per bone, by blending between the keyframes of the current
 * movement. Play picks the movement and rewinds, Update advances frame_ and has Pose place the
 * sprites, and Send tells the listener when a pass ends. bones_ and each movement's tracks share
 * the bone order of data_, so an index means the same bone in both. data_ also keeps alive the
 * movement that current_ points to.
 */
#include "engine/layout/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// Tries the name as a sprite frame, then as a picture file, and falls back to an empty sprite, so
// that a missing picture does not shift the later bones against their tracks.
Ref<Sprite> PictureSprite(const std::string& picture) {
  Ref<Sprite> sprite;
  if (!picture.empty()) {
    sprite = Sprite::CreateWithFrameName(picture);
    if (!sprite) {
      sprite = Sprite::Create(picture);
    }
  }
  return sprite ? sprite : Sprite::Create();
}

float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

Ref<Armature> Armature::Create(std::string_view name) {
  ArmatureData* data = ArmatureLibrary::instance().Find(name);
  if (data == nullptr) {
    FileUtils::instance().ReportOnce(name, "no armature of that name is loaded");
  }
  return MakeRef<Armature>(data, std::string(name));
}

Armature::Armature(ArmatureData* data, std::string name) : data_(data), name_(std::move(name)) {
  SetAnchorPoint({0.5f, 0.5f});
  SetCascadeColorEnabled(true);
  SetCascadeOpacityEnabled(true);
  if (data_) {
    for (const BoneData& bone : data_->bones) {
      Ref<Sprite> sprite = PictureSprite(bone.picture);
      sprite->SetName(bone.name);
      AddChild(sprite, bone.z);
      bones_.push_back(sprite);
    }
  }
  ScheduleUpdate();
}

std::size_t Armature::MovementCount() const {
  return data_ ? data_->movements.size() : 0;
}

Sprite* Armature::Bone(std::string_view name) const {
  for (const auto& bone : bones_) {
    if (bone->Name() == name) {
      return bone.get();
    }
  }
  return nullptr;
}

void Armature::Play(std::string_view movement, int loop) {
  movement_ = movement;
  frame_ = 0;
  playing_ = true;
  current_ = data_ ? data_->Movement(movement) : nullptr;
  // Completion is left to the next Update instead of being sent from here, so a listener set just
  // after Play still hears it.
  completeAtOnce_ = current_ == nullptr;
  if (current_ == nullptr) {
    if (data_) {
      FileUtils::instance().ReportOnce(name_ + "/" + std::string(movement), "no movement of that name");
    }
    looped_ = false;
    return;
  }
  // A negative loop takes the movement's own setting; 0 plays once and anything above loops.
  looped_ = loop < 0 ? current_->loop : loop > 0;
  Pose(0);
}

void Armature::PlayByIndex(int index, int loop) {
  if (data_ && index >= 0 && static_cast<std::size_t>(index) < data_->movements.size()) {
    Play(data_->movements[static_cast<std::size_t>(index)].name, loop);
  } else {
    Play("", loop);
  }
}

void Armature::Stop() {
  playing_ = false;
  completeAtOnce_ = false;
}

void Armature::Send(MovementEvent event) {
  if (listener_) {
    // The listener may drop the last outside reference, replace itself or start another movement,
    // so the node, the function and the name are all held for the length of the call.
    Ref<Armature> keep(this);
    auto listener = listener_;
    const std::string movement = movement_;
    listener(this, event, movement);
  }
}

void Armature::Update(float dt) {
  if (!playing_) {
    return;
  }
  if (completeAtOnce_) {
    // State is settled before Send, so a listener may call Play to chain the next movement without
    // it being undone afterwards.
    playing_ = false;
    completeAtOnce_ = false;
    Send(MovementEvent::kComplete);
    return;
  }
  // current_ is not null here: Play sets completeAtOnce_ whenever it finds no movement, and that
  // case has returned above.
  const float length = current_->frames;
  // Counts in frames, not seconds: 0.5 s at 24 fps and speed 1 adds 12.
  frame_ += dt * data_->fps * speed_;
  if (frame_ < length) {
    Pose(frame_);
    return;
  }
  if (looped_) {
    // Keeps the overshoot so loops stay in time: at length 10, frame 23 becomes 3. One event is
    // sent even if several passes went by in one step.
    frame_ = std::fmod(frame_, length);
    Pose(frame_);
    Send(MovementEvent::kLoopComplete);
    return;
  }
  // Once: hold the last frame.
  Pose(length);
  playing_ = false;
  Send(MovementEvent::kComplete);
}

void Armature::Pose(float frame) {
  if (current_ == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < bones_.size() && i < current_->tracks.size(); ++i) {
    const auto& keys = current_->tracks[i];
    // A bone without keys in this movement keeps the pose it had.
    if (keys.empty()) {
      continue;
    }
    Sprite& bone = *bones_[i];
    // The last key at or before the frame, and the next one.
    std::size_t k = 0;
    // With keys at 0, 10 and 20, frame 12 stops at the key of 10; the next is 20, so t is 0.2.
    while (k + 1 < keys.size() && keys[k + 1].frame <= frame) {
      ++k;
    }
    const BoneKey& a = keys[k];
    // After the last key both ends are the same key, which gives t = 0 and holds it. Before the
    // first key the clamp does likewise.
    const BoneKey& b = k + 1 < keys.size() ? keys[k + 1] : a;
    const float span = b.frame - a.frame;
    const float t = span > 0 ? std::clamp((frame - a.frame) / span, 0.0f, 1.0f) : 0;
    bone.SetPosition({Mix(a.position.x, b.position.x, t), Mix(a.position.y, b.position.y, t)});
    bone.SetScale(Mix(a.scaleX, b.scaleX, t), Mix(a.scaleY, b.scaleY, t));
    bone.SetRotation(Mix(a.rotation, b.rotation, t));
    bone.SetOpacity(static_cast<std::uint8_t>(std::clamp(Mix(a.opacity, b.opacity, t), 0.0f, 255.0f)));
    // Pictures switch at a key instead of blending. The comparison avoids setting the same one
    // again on each frame.
    if (!a.picture.empty() && a.picture != bone.PictureName()) {
      if (!bone.SetSpriteFrame(a.picture)) {
        if (Ref<Sprite> loaded = Sprite::Create(a.picture)) {
          bone.SetTexture(loaded->GetTexture(), loaded->TextureRect(), a.picture);
        }
      }
    }
  }
}

}  // namespace engine
