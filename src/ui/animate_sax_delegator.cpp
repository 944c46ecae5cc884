#include "ui/animate_sax_delegator.h"

#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

struct Element {
  const char* name;
  AnimateSaxDelegator::Kind kind;
};

constexpr Element kElements[] = {
    {"plist", AnimateSaxDelegator::kPlist},
    {"animation", AnimateSaxDelegator::kAnimation},
    {"name", AnimateSaxDelegator::kName},
    {"delay", AnimateSaxDelegator::kDelay},
    {"flipX", AnimateSaxDelegator::kFlipX},
    {"flipY", AnimateSaxDelegator::kFlipY},
    {"spriteFrame", AnimateSaxDelegator::kSpriteFrame},
};

}  // namespace

bool AnimateSaxDelegator::VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute*) {
  state_ = kNone;
  for (const Element& e : kElements) {
    if (std::strcmp(element.Name(), e.name) == 0) {
      state_ = e.kind;
    }
  }
  if (state_ == kAnimation) {
    animates_.emplace_back();
  }
  return true;
}

bool AnimateSaxDelegator::VisitExit(const tinyxml2::XMLElement&) {
  state_ = kNone;
  return true;
}

bool AnimateSaxDelegator::Visit(const tinyxml2::XMLText& node) {
  const std::string text = node.Value();
  if (state_ == kPlist) {
    sheets_.push_back(text);
    return true;
  }
  // Record fields before any animation element have no record to go to.
  if (animates_.empty()) {
    return true;
  }
  Animate& current = animates_.back();
  switch (state_) {
    case kName:
      current.name = text;
      break;
    case kDelay:
      // Text that is not a number gives 0.
      current.delay = static_cast<float>(std::atof(text.c_str()));
      break;
    case kFlipX:
      current.flipX = text == "true";
      break;
    case kFlipY:
      current.flipY = text == "true";
      break;
    case kSpriteFrame:
      current.spriteFrames.push_back(text);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace ui
