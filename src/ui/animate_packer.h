// Frame animations described in small XML files: loads their sheets and animations into the engine's caches, hands
// out ready-to-run actions by name, and unloads a file again once its last user frees it.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "ui/singleton.h"

namespace ui {

// One animation as its file describes it.
struct Animate {
  std::string name;
  // Seconds a frame.
  float delay = 0;
  bool flipX = false;
  bool flipY = false;
  std::vector<std::string> spriteFrames;
};

class AnimatePacker {
 public:
  static AnimatePacker* getInstance() { return Singleton<AnimatePacker>::getInstance(); }

  // Loading a file that is loaded already replaces what it loaded and counts one more user.
  void loadAnimations(const std::string& path);
  // One user fewer; the last one unloads the file's sheets and animations.
  void freeAnimations(const std::string& path);
  bool IsLoadedAnimations(const std::string& path) const;
  // A new action playing the cached animation, or null when no animation has the name.
  engine::Ref<engine::TimedAction> getAnimate(const std::string& name);
  // Sets the record's mirroring, then plays the animation; null when no animation has the name.
  engine::Ref<engine::TimedAction> getSequence(const std::string& name);
  // The actions one after another, chained left to right; at least two are expected.
  engine::Ref<engine::TimedAction> createSequence(const std::vector<engine::Ref<engine::TimedAction>>& actions);
  engine::Ref<engine::TimedAction> createSequence(std::initializer_list<engine::Ref<engine::TimedAction>> actions);

  // How many users hold the file loaded.
  int LoadCount(const std::string& path) const;

 private:
  void Unload(const std::string& path);

  std::map<std::string, Animate> records_;
  std::map<std::string, std::vector<std::string>> sheetsByFile_;
  std::map<std::string, std::set<std::string>> namesByFile_;
  std::map<std::string, int> loads_;
};

}  // namespace ui
