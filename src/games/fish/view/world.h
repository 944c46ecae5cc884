// Where the fishing table's moving parts find each other while the table is in the scene: the cannons, the fish and
// bullets, and the local player's firing. Each part enters itself when it is made and leaves when it goes.
#pragma once

#include "engine/scene/geometry.h"

namespace Fish {

class PaoManager;
class FishManager;
class FireManager;

struct World {
  PaoManager* pao = nullptr;
  FishManager* fish = nullptr;
  FireManager* fire = nullptr;
};

World& world();

// The play area W x H: the fitted design size of the table.
engine::Size PlaySize();
// Its centre C.
engine::Vec2 PlayCentre();

// Plays a sound through the table's environment, which keeps the player's mutes.
void PlaySound(const char* file);

}  // namespace Fish
