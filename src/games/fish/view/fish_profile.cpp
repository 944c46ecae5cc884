/*
 * Builds and caches the shared look of each kind of fish. find makes a profile on first use, and
 * its init loads the kind's sheet and collects the frames into one animation, from which
 * createSwimAction makes a separate action on each call. A kind without frames still gets a
 * profile, with a null animation, and hasFrames is how callers find that out.
 */
#include "games/fish/view/fish_profile.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "engine/action/animate.h"
#include "engine/render/sprite_frame_cache.h"
#include "ui/ui_assert.h"
#include "util/clamp_to_int.h"
#include "util/string_format.h"

namespace Fish {

std::map<int, std::shared_ptr<FishProfile>> FishProfile::_items;

namespace {

constexpr int kShadowOffsetX = 50;
constexpr int kShadowOffsetY = -40;
constexpr float kDefaultDelay = 0.04f;
constexpr float kToadDelay = 0.1f;

// A row gives one frame time to several kinds. No kind stands in two rows, so their order does not
// matter.
struct DelayOfKinds {
  std::initializer_list<int> kinds;
  float delay;
};

// The big, slow kinds beat their fins slowly.
const std::array<DelayOfKinds, 3> kDelays = {{
    {{14, 16, 17, 19, 20, 21}, 0.166f},
    {{11, 12, 13, 18, 22, 23, 24}, 0.125f},
    {{6, 7, 8, 9, 10, 15}, 0.083f},
}};

// The toad's blink: its three pictures, then the first held for twelve frames.
constexpr std::array<int, 15> kToadFrames = {1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

}  // namespace

std::string FishProfile::sheetName(int kind) {
  return Tavik::string_format2_t("game/fish/fish/fish_frame_%d.plist", kind);
}

std::string FishProfile::frameName(int kind, int frame) {
  // Two digits at least: kind 3, frame 7 gives "fish_3_07.png".
  return Tavik::string_format2_t("fish_%d_%02d.png", kind, frame);
}

std::shared_ptr<FishProfile> FishProfile::find(int kind) {
  // The lookup itself inserts an empty entry, which is filled below. A kind that found no frames
  // stays cached too, so its sheet is not loaded again for every fish.
  auto& profile = _items[kind];
  if (!profile) {
    profile = std::make_shared<FishProfile>();
    profile->init(kind);
  }
  return profile;
}

void FishProfile::clear() {
  // The kinds' sheets go with their profiles: a later table loads what its fish need.
  for (const auto& [kind, profile] : _items) {
    engine::SpriteFrameCache::instance().RemoveSheet(sheetName(kind));
  }
  _items.clear();
}

void FishProfile::init(int kind) {
  this->kind = kind;
  // Ten layers a kind, with the shadow just under its body: kind 3 uses 30 and 29, kind 4 uses 40
  // and 39, so even the shadow of a higher kind lies above the body of a lower one. The product is
  // taken as long long so that it cannot overflow before the clamp.
  bodyZOrder = Tavik::ClampToInt(kind * 10LL);
  shadowZOrder = Tavik::ClampToInt(kind * 10LL - 1);
  shadowOffsetX = kShadowOffsetX;
  shadowOffsetY = kShadowOffsetY;
  animation = nullptr;
  if (kind == kToadKind) {
    createAnimationOfJinChan();
  } else if (kind != kBombKind) {
    createAnimation();
  }
  UI_ASSERT(kind == kBombKind || hasFrames());
}

void FishProfile::createAnimation() {
  auto& cache = engine::SpriteFrameCache::instance();
  // The sheet has to be loaded before its frames can be found by name.
  cache.AddSheet(sheetName(kind));
  std::vector<engine::Ref<engine::SpriteFrame>> frames;
  for (int i = 1; i <= kMaxFrames; ++i) {
    engine::SpriteFrame* frame = cache.Find(frameName(kind, i));
    if (frame == nullptr) {
      // With pictures 1, 2 and 4 only the first two are used.
      break;
    }
    frames.emplace_back(frame);
  }
  animation = frames.empty() ? nullptr : engine::Animation::Create(std::move(frames), getAnimationDelay());
}

void FishProfile::createAnimationOfJinChan() {
  auto& cache = engine::SpriteFrameCache::instance();
  cache.AddSheet(sheetName(kToadKind));
  std::vector<engine::Ref<engine::SpriteFrame>> frames;
  frames.reserve(kToadFrames.size());
  // Unlike the numbered search, a missing picture is skipped here and the rest still play. The
  // full round lasts 15 times 0.1, or 1.5 seconds.
  for (const int number : kToadFrames) {
    if (engine::SpriteFrame* frame = cache.Find(frameName(kToadKind, number))) {
      frames.emplace_back(frame);
    }
  }
  animation = frames.empty() ? nullptr : engine::Animation::Create(std::move(frames), kToadDelay);
}

float FishProfile::getAnimationDelay() const {
  for (const auto& row : kDelays) {
    if (std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end()) {
      return row.delay;
    }
  }
  // Reached by kinds in no row, such as 1, which then shows 25 frames a second.
  return kDefaultDelay;
}

bool FishProfile::hasFrames() const {
  return animation && !animation->Frames().empty();
}

engine::SpriteFrame* FishProfile::firstFrame() const {
  // The animation keeps ownership; the pointer is good only as long as the animation is.
  return hasFrames() ? animation->Frames().front().get() : nullptr;
}

engine::Ref<engine::RepeatForever> FishProfile::createSwimAction() const {
  if (!hasFrames()) {
    return nullptr;
  }
  return engine::RepeatForever::Create(engine::Animate::Create(animation.get()).get());
}

}  // namespace Fish
