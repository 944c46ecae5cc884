// A run of rich text in one colour.
#pragma once

#include <cstdint>
#include <string>

#include "ui/hyper_item_base.h"

namespace ui {

class CHyperItemText final : public CHyperItemBase {
 public:
  // colour is 0xRRGGBB.
  CHyperItemText(std::string text, std::uint32_t color);

  // <text c="#rrggbb">text</text>, the text as it stands.
  std::string GetSerializered() const override;
};

}  // namespace ui
