#include "ui/asyn_user_head.h"

#include <cstdlib>

#include "engine/render/texture_cache.h"
#include "engine/system/log.h"
#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "ui/picture_file.h"

namespace ui {

namespace {

constexpr const char* kTimeoutKey = "headTimeout";

// A head value that reads as decimal 0 (empty, "0", or not starting with a digit) means no custom head.
bool HasCustomHead(const std::string& head) {
  return std::strtoll(head.c_str(), nullptr, 10) != 0;
}

}  // namespace

engine::Ref<CAsynUserHead> CAsynUserHead::create(const std::string& head, const char* localPicture) {
  auto sprite = engine::MakeRef<CAsynUserHead>();
  if (!sprite->init(head, localPicture)) {
    return nullptr;
  }
  return sprite;
}

CAsynUserHead::~CAsynUserHead() {
  weakHost_.Unlink();
}

bool CAsynUserHead::init(const std::string& head, const char* localPicture) {
  head_ = head;
  if (!HasCustomHead(head_)) {
    ShowDefault();
    return true;
  }
  IAgent::sharedAgent()->AddListener(
      services::kEventHeadFetched,
      [this](int, int, long long a, long long) {
        if (const auto* fetched = reinterpret_cast<const services::HeadPictureFetched*>(a)) {
          OnHeadFetched(fetched->id, fetched->path);
        }
      },
      &weakHost_, 0);
  if (localPicture != nullptr && ShowFile(localPicture)) {
    loaded_ = true;
    return true;
  }
  IAgent::sharedAgent()->AsynRequestHead(head_);
  ScheduleOnce(
      kTimeoutKey,
      [this](float) {
        if (!loaded_) {
          ShowDefault();
        }
      },
      kTimeout);
  return true;
}

bool CAsynUserHead::ShowFile(const std::string& path) {
  auto texture = LoadPictureFile(path);
  if (!texture) {
    return false;
  }
  SetTexture(texture, engine::Rect(0, 0, kSide, kSide), path);
  return true;
}

void CAsynUserHead::ShowDefault() {
  if (engine::Texture* texture = engine::TextureCache::instance().Add(kDefaultHead)) {
    SetTexture(texture, engine::Rect(0, 0, kSide, kSide), kDefaultHead);
  }
}

void CAsynUserHead::OnHeadFetched(const std::string& head, const std::string& path) {
  if (head != head_) {
    return;
  }
  engine::Log("CAsynUserHead callback %s - %s", head.c_str(), path.c_str());
  if (ShowFile(path)) {
    Unschedule(kTimeoutKey);
    loaded_ = true;
  }
}

}  // namespace ui
