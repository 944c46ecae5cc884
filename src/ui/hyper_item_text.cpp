/*
 * Splits a 0xRRGGBB colour into bytes for the base class and writes the run back as a text element
 * that CHyperSerializer can read.
 */
#include "ui/hyper_item_text.h"

#include <cstdio>

namespace ui {

CHyperItemText::CHyperItemText(std::string text, std::uint32_t color)
    : CHyperItemBase(kText, std::move(text), static_cast<std::uint8_t>(color >> 16),
                     static_cast<std::uint8_t>(color >> 8), static_cast<std::uint8_t>(color)) {}

std::string CHyperItemText::GetSerializered() const {
  // Room for '#', six digits and the terminating zero.
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", Red(), Green(), Blue());
  return std::string("<text c=\"") + colour + "\">" + Text() + "</text>";
}

}  // namespace ui
