/*
 * Draws parsed rich text as one label per item, placed left to right without wrapping. Both
 * factories end in init, which reads the serializer only during the call, so the one built from
 * markup can be a local.
 */
#include "ui/hyper_text.h"

#include <algorithm>

#include "engine/widget/label.h"

namespace ui {

engine::Ref<CHyperText> CHyperText::create(const char* markup, std::size_t length) {
  const CHyperSerializer serializer(markup, length);
  return create(&serializer);
}

engine::Ref<CHyperText> CHyperText::create(const CHyperSerializer* serializer) {
  auto text = engine::MakeRef<CHyperText>();
  if (!text->init(serializer)) {
    return nullptr;
  }
  return text;
}

bool CHyperText::init(const CHyperSerializer* serializer) {
  float x = 0;
  float height = 0;
  const std::size_t count = serializer != nullptr ? serializer->Count() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const CHyperItemBase* item = serializer->GetElement(i);
    auto label = engine::Label::Create(item->Text(), kFont, kFontSize);
    if (!label) {
      // An item whose label cannot be created takes no width, and the next one closes up.
      continue;
    }
    label->SetColor({item->Red(), item->Green(), item->Blue()});
    label->SetAnchorPoint({0, 0});
    // x is the total width so far: runs 30 and 50 wide start at 0 and 30, and the node becomes 80
    // wide.
    label->SetPosition(x, 0);
    AddChild(label);
    x += label->ContentSize().width;
    height = std::max(height, label->ContentSize().height);
  }
  SetContentSize({x, height});
  return true;
}

}  // namespace ui
