// Reads an animation description: only element names and their own text count, in file order.
#pragma once

#include <string>
#include <vector>

#include <tinyxml2.h>

#include "ui/animate_packer.h"

namespace ui {

class AnimateSaxDelegator final : public tinyxml2::XMLVisitor {
 public:
  enum Kind { kNone, kPlist, kAnimation, kName, kDelay, kFlipX, kFlipY, kSpriteFrame };

  bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attributes) override;
  bool VisitExit(const tinyxml2::XMLElement& element) override;
  bool Visit(const tinyxml2::XMLText& text) override;

  const std::vector<std::string>& sheets() const { return sheets_; }
  const std::vector<Animate>& animates() const { return animates_; }

 private:
  Kind state_ = kNone;
  std::vector<std::string> sheets_;
  std::vector<Animate> animates_;
};

}  // namespace ui
