#include "ui/animate_packer.h"

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/render/animation.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "ui/animate_sax_delegator.h"
#include "ui/ui_assert.h"

namespace ui {

namespace {

std::string SheetPath(const std::string& fullPath, const std::string& sheet) {
  return engine::FileUtils::RelativeTo(fullPath, sheet);
}

}  // namespace

void AnimatePacker::loadAnimations(const std::string& path) {
  const std::string fullPath = engine::FileUtils::instance().FullPath(path);
  const auto text = engine::FileUtils::instance().ReadAll(fullPath.empty() ? path : fullPath);
  if (!text) {
    engine::Log("parser XML failed!");
    return;
  }
  tinyxml2::XMLDocument document;
  // A file that does not parse yields what the parser got to, if anything.
  if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
    engine::FileUtils::instance().ReportOnce(path, "not well-formed");
  }
  AnimateSaxDelegator delegator;
  document.Accept(&delegator);

  // Again: what it loaded before goes first, so that nothing of the old contents stays behind.
  const int users = loads_[path];
  if (users > 0) {
    Unload(path);
  }
  for (const std::string& sheet : delegator.sheets()) {
    engine::SpriteFrameCache::instance().AddSheet(SheetPath(fullPath, sheet));
  }
  std::set<std::string>& names = namesByFile_[path];
  for (const Animate& record : delegator.animates()) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (const std::string& frameName : record.spriteFrames) {
      // A frame the sheets do not hold is left out.
      if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().Find(frameName)) {
        frames.emplace_back(frame);
      }
    }
    engine::AnimationCache::instance().Add(record.name, engine::Animation::Create(std::move(frames), record.delay));
    names.insert(record.name);
  }
  for (const Animate& record : delegator.animates()) {
    records_[record.name] = record;
  }
  sheetsByFile_[path] = delegator.sheets();
  loads_[path] = users + 1;
}

void AnimatePacker::freeAnimations(const std::string& path) {
  const auto found = loads_.find(path);
  if (found != loads_.end() && --found->second > 0) {
    return;
  }
  if (found != loads_.end()) {
    loads_.erase(found);
  }
  Unload(path);
}

void AnimatePacker::Unload(const std::string& path) {
  const std::string fullPath = engine::FileUtils::instance().FullPath(path);
  for (const std::string& sheet : sheetsByFile_[path]) {
    engine::SpriteFrameCache::instance().RemoveSheet(SheetPath(fullPath, sheet));
  }
  sheetsByFile_.erase(path);
  for (const std::string& name : namesByFile_[path]) {
    engine::AnimationCache::instance().Remove(name);
    records_.erase(name);
  }
  namesByFile_.erase(path);
}

bool AnimatePacker::IsLoadedAnimations(const std::string& path) const {
  return sheetsByFile_.count(path) != 0;
}

int AnimatePacker::LoadCount(const std::string& path) const {
  const auto found = loads_.find(path);
  return found != loads_.end() ? found->second : 0;
}

engine::Ref<engine::TimedAction> AnimatePacker::getAnimate(const std::string& name) {
  engine::Animation* animation = engine::AnimationCache::instance().Find(name);
  if (animation == nullptr) {
    return nullptr;
  }
  return engine::Animate::Create(animation);
}

engine::Ref<engine::TimedAction> AnimatePacker::getSequence(const std::string& name) {
  engine::Ref<engine::TimedAction> animate = getAnimate(name);
  if (!animate) {
    return nullptr;
  }
  const Animate& record = records_[name];
  return engine::Sequence::Create({engine::Flip::X(record.flipX), engine::Flip::Y(record.flipY), animate});
}

engine::Ref<engine::TimedAction> AnimatePacker::createSequence(
    const std::vector<engine::Ref<engine::TimedAction>>& actions) {
  UI_ASSERT(actions.size() >= 2);
  if (actions.empty()) {
    return nullptr;
  }
  engine::Ref<engine::TimedAction> chained = actions.front();
  for (std::size_t i = 1; i < actions.size(); ++i) {
    chained = engine::Sequence::Create({chained, actions[i]});
  }
  return chained;
}

engine::Ref<engine::TimedAction> AnimatePacker::createSequence(
    std::initializer_list<engine::Ref<engine::TimedAction>> actions) {
  return createSequence(std::vector<engine::Ref<engine::TimedAction>>(actions));
}

}  // namespace ui
