// A player's head picture: a local picture at once when there is one, else the host's picture when it arrives, with
// the default head meanwhile.
#pragma once

#include <string>

#include "engine/widget/sprite.h"
#include "util/event_dispatcher.h"

namespace ui {

class CAsynUserHead : public engine::Sprite {
 public:
  // head is the player's head value as text; localPicture may be null or name a missing file.
  static engine::Ref<CAsynUserHead> create(const std::string& head, const char* localPicture);
  ~CAsynUserHead() override;

  bool init(const std::string& head, const char* localPicture);
  bool IsLoaded() const { return loaded_; }

  static constexpr float kSide = 150;
  static constexpr float kTimeout = 0.5f;
  static constexpr const char* kDefaultHead = "common/defaultHead.png";

 private:
  // Shows a decoded picture file; false when it does not decode.
  bool ShowFile(const std::string& path);
  void ShowDefault();
  void OnHeadFetched(const std::string& head, const std::string& path);

  Tavik::EventDispatcher::WeakHost weakHost_;
  bool loaded_ = false;
  std::string head_;
};

}  // namespace ui
