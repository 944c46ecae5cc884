// What the Hunan result panels share: the records' common part, showing and filling a sheet's named widgets, and the
// drawn hand's animation after whose first round its three buttons appear.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/layout/armature.h"
#include "engine/layout/widget.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace MJ {

// Sets the text of a text or bitmap-font widget; any other kind is left alone.
void SetWidgetText(engine::ui::Widget* widget, const std::string& text);
// Shows or hides the widget of that name under `parent`; a layout without it changes nothing.
void SetShown(engine::Node* parent, const char* name, bool shown);

// Hands a panel's event to its callback. The callback may remove the panel: it stays alive until the call returns,
// and the callback called is a copy.
template <class Panel, class Callback, class Event>
void ReportEvent(Panel* panel, const Callback& callback, Event event) {
  const engine::Ref<Panel> keep(panel);
  const Callback call = callback;
  if (call) {
    call(event);
  }
}

// What both Hunan games' result records hold alike; lists by view (0 the local player).
struct HunanEndData {
  static constexpr int kViews = 4;
  int endKind = 0;       // 0 a drawn hand
  int laizi = 0;         // the table's wild tile
  int huCard = 0;        // the winning tile
  int dianpaoView = -1;  // who let the winning tile go; -1 none
  int bankerView = -1;
  std::array<std::string, kViews> nickNames;
  std::array<int, kViews> score{};
  std::array<int, kViews> extraValue{};  // carried, not shown
};

// Reads the sheet of a win and shows it over the panel, scaled, in the middle of the window; null when it cannot be
// read.
engine::Ref<engine::ui::Widget> ShowSheet(engine::Node* panel, const char* file);

struct DrawnHandLook {
  const char* file;
  // Back, change table and continue, at x (times s, from the window's centre), all at one height (times s).
  std::array<const char*, 3> buttons;
  std::array<float, 3> buttonX;
  float buttonY;
};

// Adds the drawn hand's animation to `panel` and plays its first round; the panel listens to it.
engine::Armature* StartDrawnHand(engine::Node* panel, const DrawnHandLook& look);
void PlayDrawnRound(engine::Armature* armature);
// The panel's listener: at the end of the first round the animation stops and the buttons appear once (`shown`),
// reporting the panels' events 1 (back), 2 (change table) and 0 (continue).
void OnDrawnHandEvent(engine::Node* panel, const DrawnHandLook& look, engine::Armature* armature,
                      engine::MovementEvent type, const std::string& movement, bool& shown,
                      const std::function<void(int event)>& report);

}  // namespace MJ
