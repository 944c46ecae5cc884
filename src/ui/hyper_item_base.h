// One item of rich text: its kind, its text and its colour.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

class CHyperItemBase {
 public:
  enum ItemKind : int { kText = 1 };

  CHyperItemBase(int kind, std::string text, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : kind_(kind), text_(std::move(text)), red_(red), green_(green), blue_(blue) {}
  virtual ~CHyperItemBase() = default;
  CHyperItemBase(const CHyperItemBase&) = delete;
  CHyperItemBase& operator=(const CHyperItemBase&) = delete;

  // The item written back as markup.
  virtual std::string GetSerializered() const = 0;

  int Kind() const { return kind_; }
  const std::string& Text() const { return text_; }
  std::uint8_t Red() const { return red_; }
  std::uint8_t Green() const { return green_; }
  std::uint8_t Blue() const { return blue_; }

 private:
  int kind_;
  std::string text_;
  std::uint8_t red_ = 255;
  std::uint8_t green_ = 255;
  std::uint8_t blue_ = 255;
};

}  // namespace ui
