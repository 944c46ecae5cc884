// Rich-text markup parsed into coloured runs: each child element of the root is one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/hyper_item_base.h"

namespace ui {

class CHyperSerializer {
 public:
  CHyperSerializer() = default;
  // Markup that is not well-formed gives no items.
  CHyperSerializer(const char* markup, std::size_t length);
  virtual ~CHyperSerializer() = default;
  CHyperSerializer(const CHyperSerializer&) = delete;
  CHyperSerializer& operator=(const CHyperSerializer&) = delete;

  // Null when index is out of range.
  const CHyperItemBase* GetElement(std::size_t index) const;
  std::size_t Count() const { return items_.size(); }
  // Takes ownership; null is ignored.
  void AddElement(std::unique_ptr<CHyperItemBase> item);

  // 0xRRGGBB of a colour attribute: null is white, one of the eight colour names, else "#" and hexadecimal digits;
  // anything else is white.
  static std::uint32_t GetColor(const char* text);

 private:
  std::vector<std::unique_ptr<CHyperItemBase>> items_;
};

}  // namespace ui
