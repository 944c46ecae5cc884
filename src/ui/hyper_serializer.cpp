/*
 * Turns XML markup into a list of coloured text items, read back by index. The constructor parses
 * the markup and walks the root's child elements once, taking the colour from the "c" attribute of
 * a text element or from an element named after a colour. Text directly under the root and
 * elements of other names are dropped.
 */
#include "ui/hyper_serializer.h"

#include <tinyxml2.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ui/hyper_item_text.h"

namespace ui {

namespace {

constexpr std::uint32_t kWhite = 0xffffff;

struct NamedColor {
  std::string_view name;
  std::uint32_t color;
};

// The colour names, used both as element names and as attribute values.
constexpr std::array<NamedColor, 8> kNamedColors = {{
    {"Black", 0x000000},
    {"Blue", 0x0000ff},
    {"Cyan", 0x00ffff},
    {"Green", 0x008000},
    {"Magenta", 0xff00ff},
    {"Red", 0xff0000},
    {"White", 0xffffff},
    {"Yellow", 0xffff00},
}};

// The match is exact, case included: "Red" is found and "red" is not, so an element named red is
// skipped and an attribute value red becomes white.
const NamedColor* FindNamed(std::string_view name) {
  for (const NamedColor& named : kNamedColors) {
    if (named.name == name) {
      return &named;
    }
  }
  return nullptr;
}

}  // namespace

CHyperSerializer::CHyperSerializer(const char* markup, std::size_t length) {
  if (markup == nullptr) {
    return;
  }
  // Entities are decoded, and whitespace is kept because runs are drawn edge to edge: a space at
  // the end of a run is what separates it from the next.
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(markup, length) != tinyxml2::XML_SUCCESS) {
    return;
  }
  const tinyxml2::XMLElement* root = document.RootElement();
  if (root == nullptr) {
    return;
  }
  for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element != nullptr;
       element = element->NextSiblingElement()) {
    // Gives only text that comes first inside the element; nested elements are not descended into.
    const char* text = element->GetText();
    // An element without text has nothing to show.
    if (text == nullptr) {
      continue;
    }
    const std::string_view name = element->Name();
    std::uint32_t color = 0;
    if (name == "text") {
      // A missing attribute arrives as null, which GetColor turns into white.
      color = GetColor(element->Attribute("c"));
    } else if (const NamedColor* named = FindNamed(name)) {
      color = named->color;
    } else {
      continue;
    }
    AddElement(std::make_unique<CHyperItemText>(text, color));
  }
}

const CHyperItemBase* CHyperSerializer::GetElement(std::size_t index) const {
  return index < items_.size() ? items_[index].get() : nullptr;
}

void CHyperSerializer::AddElement(std::unique_ptr<CHyperItemBase> item) {
  if (item) {
    items_.push_back(std::move(item));
  }
}

std::uint32_t CHyperSerializer::GetColor(const char* text) {
  if (text == nullptr) {
    return kWhite;
  }
  if (const NamedColor* named = FindNamed(text)) {
    return named->color;
  }
  if (text[0] != '#') {
    return kWhite;
  }
  // One hexadecimal number after the '#', read as far as it goes; red is bits 16 to 23.
  const char* digits = text + 1;
  // Tells "no digits" from a real zero: "#zz" leaves end at digits and gives white, while "#0"
  // gives black.
  char* end = nullptr;
  const unsigned long long value = std::strtoull(digits, &end, 16);
  if (end == digits) {
    return kWhite;
  }
  // Keeps the low 24 bits, so "#80ff0000" is red. Short forms are not expanded: "#f00" is
  // 0x000f00, a dark green.
  return static_cast<std::uint32_t>(value) & 0xffffff;
}

}  // namespace ui
