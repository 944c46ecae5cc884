/*
 * Builds a full-window panel with one button per stored slot and acts on the slot clicked. Both
 * public create functions go through createAndShow, which keeps the layout to be saved, runs init
 * with the mode and attaches the panel to the running scene. Init reads each slot from storage and
 * draws its button from what was read. A click either writes layout_ to storage or sends the
 * slot's layout over the event bus, and then the panel removes itself.
 */
#include "games/army_chess/view/layout_shop.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widget/label.h"
#include "games/army_chess/rules/board_tables.h"
#include "games/army_chess/view/chess.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/res.h"

namespace Kardombel {

namespace {
constexpr int kSceneZOrder = 10000;
constexpr float kBackX = 67;
// Slot 0 is the lowest; the three stand 394 apart, centred in the room below the title bar.
constexpr float kFirstSlotY = 197;
constexpr float kSlotsHeight = 1182;
constexpr float kSlotStep = 394;
constexpr float kNameY = 354;
constexpr float kNameSize = 30;
constexpr engine::Color3B kNameColour{161, 231, 232};
// A slot's pieces stand where the board would put them, moved by (274 - C.x, -188) into the slot.
constexpr float kPieceShiftX = 274;
constexpr float kPieceShiftY = -188;
constexpr std::array<const char*, kLayoutSlots> kSlotNames{"普通型", "进攻型", "防御型"};
constexpr float kEmptySize = 28;
constexpr engine::Color3B kEmptyColour{200, 214, 190};
}  // namespace

const char* LayoutShop::SlotName(int slot) {
  // The range test comes before the table is indexed; a slot outside it gets an empty string,
  // never null.
  return slot >= 0 && slot < kLayoutSlots ? kSlotNames[slot] : "";
}

engine::Ref<LayoutShop> LayoutShop::createForLoad() {
  return createAndShow(kLoad, Layout{});
}

engine::Ref<LayoutShop> LayoutShop::createForSave(const Layout& layout) {
  return createAndShow(kSave, layout);
}

engine::Ref<LayoutShop> LayoutShop::createAndShow(int mode, const Layout& layout) {
  auto shop = engine::MakeRef<LayoutShop>();
  shop->layout_ = layout;
  if (!shop->init(mode)) {
    return nullptr;
  }
  // Without a running scene the panel is still returned, but unattached, and lives only as long as
  // the caller's reference.
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    scene->AddChild(shop, kSceneZOrder);
  }
  return shop;
}

LayoutShop::LayoutShop() : MyDialogBase({0, 0, 0, 0}) {}

bool LayoutShop::init(int mode) {
  mode_ = mode;
  const engine::Size win = KDB_winSize();
  const engine::Vec2 c = KDB_centre();
  SetContentSize(win);

  auto background = engine::Sprite::Create(KDB_resPath("bg.jpg"));
  auto titleBar = engine::Sprite::Create(KDB_resPath("layout/title_bg.png"));
  auto title = engine::Sprite::Create(KDB_resPath(mode == kSave ? "layout/title_save.png" : "layout/title_load.png"));
  back_ = ui::CButton::create(KDB_resPath("layout/back.png").c_str());
  // All four are tested before the first is used, so the code below can rely on them.
  if (!background || !titleBar || !title || !back_) {
    return false;
  }
  background->SetAnchorPoint({0, 0});
  background->SetScale(win.width / background->ContentSize().width, win.height / background->ContentSize().height);
  AddChild(background);

  titleBar->SetAnchorPoint({0, 1});
  titleBar->SetScaleX(win.width / titleBar->ContentSize().width);
  titleBar->SetPosition(0, win.height);
  AddChild(titleBar);
  const float t = titleBar->ContentSize().height;
  title->SetPosition(c.x, win.height - t / 2);
  AddChild(title);
  back_->m_nPressStyle = ui::CButton::kPressShrink;
  back_->SetPosition(kBackX, win.height - t / 2);
  back_->setPriority(-1);
  back_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { close(); });
  AddChild(back_);

  for (int slot = 0; slot < kLayoutSlots; ++slot) {
    // Must come before createPanel, which draws the layout this call puts into the slot.
    loadItem(slot);
    slots_[slot].button = createPanel(slot, slots_[slot].layout, kSlotNames[slot]);
    if (!slots_[slot].button) {
      return false;
    }
    // Half of the height left over goes below the slots. With a window 1920 high and a title bar
    // of 138, 600 is left over, so the slots stand at 197 + 300 = 497, then 891 and 1285.
    slots_[slot].button->SetPosition(c.x, kFirstSlotY + (win.height - t - kSlotsHeight) / 2 + kSlotStep * slot);
    AddChild(slots_[slot].button);
  }
  return true;
}

engine::Ref<ui::CButton> LayoutShop::createPanel(int slot, const std::optional<Layout>& layout, const char* name) {
  auto panel = ui::CButton::create(KDB_resPath("layout/panel.png").c_str());
  if (!panel) {
    return nullptr;
  }
  panel->m_nPressStyle = ui::CButton::kPressShrink;
  panel->setPriority(-1);
  // The lambda holds a plain this: slots_ keeps the button, so a counted reference here would form
  // a cycle and the panel would never be freed.
  panel->setButtonEvent(ui::CButton::kClicked, [this, slot](ui::CButton::BtEvent) { onClickPanel(slot); });
  const engine::Size size = panel->ContentSize();
  if (auto label = engine::Label::Create(name, "arial", kNameSize)) {
    label->SetColor(kNameColour);
    label->SetPosition(size.width / 2, kNameY);
    panel->AddChild(label, 1);
  }
  if (!layout) {
    // An empty slot says so, rather than showing a bare board.
    if (auto empty = engine::Label::Create(mode_ == kSave ? kEmptySaveText : kEmptyLoadText, "arial", kEmptySize)) {
      empty->SetColor(kEmptyColour);
      empty->SetPosition(size.width / 2, size.height / 2 - kNameSize / 2);
      panel->AddChild(empty, 1);
    }
  } else {
    const engine::Vec2 c = KDB_centre();
    // Subtracting c.x takes the window's width out of the result: a piece the board would put at x
    // = c.x lands at 274 in the slot.
    const engine::Vec2 shift{kPieceShiftX - c.x, kPieceShiftY};
    for (int i = 0; i < kLayoutSize; ++i) {
      if ((*layout)[i] == 0) {
        continue;
      }
      auto piece = Chess::create(0, (*layout)[i], LAYOUT_POINTS[i]);
      // The piece has already placed itself from its layout point, so only the shift is added.
      const engine::Vec2 at = piece->Position();
      piece->SetPosition(at.x + shift.x, at.y + shift.y);
      panel->AddChild(piece, 2);
    }
  }
  return panel;
}

void LayoutShop::loadItem(int slot) {
  if (slot < 0 || slot >= kLayoutSlots) {
    return;
  }
  slots_[slot].layout = LayoutStorage().load(LayoutSlotKey(slot));
}

void LayoutShop::saveItem(int slot, const Layout& layout) {
  if (slot < 0 || slot >= kLayoutSlots) {
    return;
  }
  // Writes to storage only. slots_ and the drawn button keep the old layout, which doesn't show
  // because onClickPanel closes the panel straight after.
  LayoutStorage().save(LayoutSlotKey(slot), layout);
}

void LayoutShop::onClickPanel(int slot) {
  if (slot < 0 || slot >= kLayoutSlots) {
    return;
  }
  // Closing may drop the last other reference to the panel while this method is still running, so
  // one is held until it returns.
  engine::Ref<LayoutShop> keep(this);
  if (mode_ == kSave) {
    saveItem(slot, layout_);
  } else {
    // A copy of its own keeps the layout unchanged during the event even if the slot is read
    // again. The event carries a pointer to this local, so a listener must copy the layout before
    // it returns.
    const std::optional<Layout> loaded = slots_[slot].layout;
    Bus().DispatchEvent(kEventLayoutLoaded, loaded ? reinterpret_cast<long long>(&*loaded) : 0, 0);
  }
  close();
}

void LayoutShop::close() {
  engine::Ref<LayoutShop> keep(this);
  RemoveFromParent();
}

}  // namespace Kardombel
