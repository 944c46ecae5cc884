// A skeletal-animation node: parts (sprites) keyframed by named movements, with complete and loop-complete events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/armature_data.h"
#include "engine/widget/sprite.h"

namespace engine {

enum class MovementEvent { kStart = 0, kComplete = 1, kLoopComplete = 2 };

class Armature : public Node {
 public:
  using MovementListener = std::function<void(Armature* armature, MovementEvent event, const std::string& movement)>;

  // An armature of a loaded name. An unknown name (logged once) gives an armature with no parts whose movements
  // complete at once, so that whatever waits for the event is not left waiting.
  static Ref<Armature> Create(std::string_view name);
  explicit Armature(ArmatureData* data, std::string name);

  // loop: -1 the file's setting, 0 once (holding the last frame), 1 or more looped.
  void Play(std::string_view movement, int loop = -1);
  void PlayByIndex(int index, int loop = -1);
  void Stop();
  bool IsPlaying() const { return playing_; }
  const std::string& CurrentMovement() const { return movement_; }
  std::size_t MovementCount() const;
  // The start event is never sent.
  void SetMovementListener(MovementListener listener) { listener_ = std::move(listener); }
  void SetSpeedScale(float scale) { speed_ = scale; }
  const std::string& ArmatureName() const { return name_; }
  bool IsEmpty() const { return !data_; }
  Sprite* Bone(std::string_view name) const;

  void Update(float dt) override;

 private:
  void Pose(float frame);
  void Send(MovementEvent event);

  Ref<ArmatureData> data_;
  std::string name_;
  std::vector<Ref<Sprite>> bones_;
  const MovementData* current_ = nullptr;
  std::string movement_;
  bool playing_ = false;
  bool looped_ = false;
  bool completeAtOnce_ = false;
  float frame_ = 0;
  float speed_ = 1;
  MovementListener listener_;
};

}  // namespace engine
