// The table scene: the scene that holds one game's table, made through the game-module registry.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "protocol/data_records.h"

class CTableScene : public engine::Layer {
 public:
  // A scene holding a table scene layer for the game; the layer is empty when no table could be made.
  static engine::Ref<engine::Scene> scene(plovex::PID pid);

  // Adds the game's table when the registry makes one; always true.
  virtual bool init(plovex::PID pid);
  // Enters the table and tells the host that a game started. Without a table nothing would ever resume the paused
  // dispatching or leave the room: the room is left and the lobby comes back instead.
  void OnEnter() override;
  // Drops the table, then the textures nobody holds.
  void OnExit() override;
};
