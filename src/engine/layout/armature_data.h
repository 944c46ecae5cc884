// Skeletal animations as read from our files (XML behind the ".csb" names, docs/animation.md), by armature name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

struct BoneKey {
  float frame = 0;
  Vec2 position;
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;
  float opacity = 255;
  // Empty: the bone keeps its picture.
  std::string picture;
};

struct BoneData {
  std::string name;
  std::string picture;
  int z = 0;
};

struct MovementData {
  std::string name;
  float frames = 1;
  bool loop = false;
  // Keys by bone index, in frame order.
  std::vector<std::vector<BoneKey>> tracks;
};

class ArmatureData : public Object {
 public:
  std::string name;
  float fps = 24;
  std::vector<BoneData> bones;
  std::vector<MovementData> movements;

  const MovementData* Movement(std::string_view movement) const;
  int MovementIndex(std::string_view movement) const;
};

// Loaded files, counted: a file loaded twice needs two unloads. A name defined by several files is the latest
// loaded one's; unloading a file frees its names, while armatures already made keep their data.
class ArmatureLibrary {
 public:
  static ArmatureLibrary& instance();

  // False (logged once, by name) when the file is missing or malformed.
  bool AddFile(std::string_view file);
  void RemoveFile(std::string_view file);
  int LoadCount(std::string_view file) const;
  ArmatureData* Find(std::string_view name) const;
  // Reads armatures from text; `file` names them for unloading and the log.
  bool AddFromText(std::string_view text, std::string_view file);

 private:
  struct FileEntry {
    int loads = 0;
    std::vector<Ref<ArmatureData>> armatures;
  };
  std::map<std::string, FileEntry, std::less<>> files_;
  // Load order: later entries win.
  std::vector<std::pair<std::string, Ref<ArmatureData>>> byName_;
};

}  // namespace engine
