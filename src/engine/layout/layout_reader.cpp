/*
 * Builds a widget tree from layout XML. Load reads the file and hands its text to Parse, which
 * checks the document and passes the top widget element to Build. Build asks Make for a widget of
 * the right type, applies the attributes common to them all, then calls itself for each child
 * element. Bad documents give null, while a single widget that cannot be made is replaced by an
 * empty one.
 */
#include "engine/layout/layout_reader.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine::ui {
namespace {

// A missing attribute and an empty one look alike here; callers that must tell them apart ask the
// element directly. The view points into the document and must not outlive it.
std::string_view Attr(const tinyxml2::XMLElement& e, const char* name) {
  const char* value = e.Attribute(name);
  return value == nullptr ? std::string_view{} : std::string_view(value);
}

// "#rrggbb" or "#rrggbbaa"; anything else gives the fallback.
Color4B ParseColour(std::string_view text, Color4B fallback) {
  if (text.size() != 7 && text.size() != 9) {
    return fallback;
  }
  if (text[0] != '#') {
    return fallback;
  }
  char* end = nullptr;
  // strtoul needs a terminated string, which a view does not promise.
  const std::string digits(text.substr(1));
  const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
  // The parse has to reach the end of the digits: "#12345g" stops at the g and gives the fallback.
  if (end == nullptr || *end != '\0') {
    return fallback;
  }
  if (text.size() == 7) {
    // Each cast keeps the low 8 bits: "#ff8000" gives 255, 128, 0, and alpha is set to 255.
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), 255};
  }
  // With eight digits the last pair is alpha: "#ff800040" has alpha 64.
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// Handles what differs between types. The result may be null, for an unknown type or when a Create
// call yields nothing, and Build deals with that.
Ref<Widget> Make(const tinyxml2::XMLElement& e, std::string_view file) {
  const std::string_view type = Attr(e, "type");
  const std::string_view text = Attr(e, "text");
  if (type == "Panel") {
    auto panel = Panel::Create();
    // Without the attribute the panel keeps its own background; one that cannot be parsed becomes
    // fully transparent.
    if (e.Attribute("background") != nullptr) {
      panel->SetBackgroundColor(ParseColour(Attr(e, "background"), {0, 0, 0, 0}));
    }
    return panel;
  }
  if (type == "Image") {
    return ImageView::Create(Attr(e, "image"));
  }
  if (type == "Text") {
    const char* font = e.Attribute("font");
    auto label = TextLabel::Create(text, font != nullptr ? font : "arial", e.FloatAttribute("fontSize", 20));
    const std::string_view align = Attr(e, "align");
    if (align == "center") {
      label->GetLabel()->SetAlignment(TextAlignment::kCenter);
    } else if (align == "right") {
      label->GetLabel()->SetAlignment(TextAlignment::kRight);
    }
    return label;
  }
  if (type == "AtlasLabel" || type == "BitmapLabel") {
    const std::string_view start = Attr(e, "startChar");
    return AtlasText::Create(text, Attr(e, "image"), e.IntAttribute("itemWidth"), e.IntAttribute("itemHeight"),
                             start.empty() ? '0' : start.front());
  }
  if (type == "Button") {
    auto button = Button::Create(Attr(e, "normal"), Attr(e, "pressed"));
    // Button::Create's result is checked before the title is set, as it may be null.
    if (button && e.Attribute("title") != nullptr) {
      const char* font = e.Attribute("font");
      const Color4B c = ParseColour(Attr(e, "titleColor"), {255, 255, 255, 255});
      button->SetTitle(Attr(e, "title"), font != nullptr ? font : "arial", e.FloatAttribute("fontSize", 20),
                       {c.r, c.g, c.b});
    }
    return button;
  }
  if (type == "Node" || type.empty()) {
    auto node = Widget::Create();
    // Plain nodes hang from their lower left corner unless the anchor attributes, which Build
    // reads later, say otherwise.
    node->SetAnchorPoint({0, 0});
    return node;
  }
  FileUtils::instance().ReportOnce(file, "unknown widget type");
  return nullptr;
}

// Needs the widget's own size and anchor as defaults, so it creates the widget first and then
// overrides what the element names.
Ref<Widget> Build(const tinyxml2::XMLElement& e, std::string_view file) {
  Ref<Widget> widget = Make(e, file);
  if (!widget) {
    // A widget whose picture is missing stands as an empty one, so that the rest of the layout still works.
    widget = Widget::Create();
  }
  widget->SetName(Attr(e, "name").empty() ? std::string{} : std::string(Attr(e, "name")));
  if (e.Attribute("width") != nullptr || e.Attribute("height") != nullptr) {
    // With only one side given, the other keeps the size the widget already had, such as that of
    // its picture.
    widget->SetContentSize({e.FloatAttribute("width", widget->ContentSize().width),
                            e.FloatAttribute("height", widget->ContentSize().height)});
  }
  const Vec2 anchor = widget->AnchorPoint();
  widget->SetAnchorPoint({e.FloatAttribute("anchorX", anchor.x), e.FloatAttribute("anchorY", anchor.y)});
  widget->SetPosition(e.FloatAttribute("x"), e.FloatAttribute("y"));
  widget->SetScale(e.FloatAttribute("scaleX", 1), e.FloatAttribute("scaleY", 1));
  widget->SetRotation(e.FloatAttribute("rotation"));
  widget->SetVisible(e.BoolAttribute("visible", true));
  // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap to 44.
  widget->SetOpacity(static_cast<std::uint8_t>(std::clamp(e.IntAttribute("opacity", 255), 0, 255)));
  widget->SetTag(e.IntAttribute("tag", -1));
  widget->SetLocalZOrder(e.IntAttribute("z", 0));
  if (e.Attribute("color") != nullptr) {
    const Color4B c = ParseColour(Attr(e, "color"), {255, 255, 255, 255});
    widget->SetColor({c.r, c.g, c.b});
    // A text label gets the colour twice, as the node's colour and as its text colour.
    if (auto* text = dynamic_cast<TextLabel*>(widget.get())) {
      text->SetTextColor({c.r, c.g, c.b});
    }
  }
  // Buttons take touches unless the layout turns them off; other types only when it turns them on.
  const bool button = dynamic_cast<Button*>(widget.get()) != nullptr;
  widget->SetTouchEnabled(e.BoolAttribute("touchEnabled", button));
  widget->SetSwallowsTouches(e.BoolAttribute("swallow", true));
  widget->SetCascadeOpacityEnabled(true);
  for (const auto* child = e.FirstChildElement("widget"); child != nullptr;
       child = child->NextSiblingElement("widget")) {
    // The child comes back with its whole subtree built. Its z is the same value Build has just
    // set on it, so adding it does not change its order.
    widget->AddChild(Build(*child, file), child->IntAttribute("z", 0));
  }
  return widget;
}

}  // namespace

Ref<Widget> LayoutReader::Load(std::string_view file) {
  const auto text = FileUtils::instance().ReadAll(file);
  if (!text) {
    return nullptr;
  }
  return Parse(*text, file);
}

Ref<Widget> LayoutReader::Parse(std::string_view text, std::string_view name) {
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    FileUtils::instance().ReportOnce(name, "not well-formed");
    return nullptr;
  }
  const auto* root = document.FirstChildElement("layout");
  const auto* top = root != nullptr ? root->FirstChildElement("widget") : nullptr;
  // Only the first widget under the layout element becomes the tree; any siblings are not read.
  if (top == nullptr) {
    FileUtils::instance().ReportOnce(name, "no <layout><widget>");
    return nullptr;
  }
  return Build(*top, name);
}

}  // namespace engine::ui
