/*
 * Shows the stage's background and wipes from one to the next when the stage changes. The new
 * picture is laid under the old one, and the old one is then moved into a clipping window that
 * shrinks away from right to left, with a strip of surf running along its edge. background_ refers
 * to the newest picture, while an outgoing one belongs to its wipe and disappears with it.
 */
#include "games/fish/view/stage_manager.h"

#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/system/file_utils.h"
#include "engine/widget/clipping_node.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/world.h"

namespace Fish {
namespace {

constexpr char kStencilFrame[] = "black_1pixel.png";
constexpr char kSurfFrame[] = "stage_surf.png";
constexpr int kBackgroundZOrder = -1;
constexpr int kWipeZOrder = 0;
constexpr int kSurfZOrder = 4;

}  // namespace

StageManager::StageManager(engine::Node* table) : table_(table) {
  background_ = createBackground(1);
  if (background_ && table_ != nullptr) {
    table_->AddChild(background_.get(), 0);
  }
  ListenEvent(bus_, kEventEnterTable, [this](int, int, long long, long long) { onEnterTable(); });
  ListenEvent(bus_, kEventStageChanged, [this](int, int, long long a, long long b) {
    onChangeStageNotify(static_cast<int>(a), static_cast<int>(b));
  });
}

StageManager::~StageManager() {
  bus_.Unlink();
  if (background_) {
    background_->RemoveFromParent();
  }
}

// Gives null when the stage has no picture file, and callers then keep what they have. The picture
// is scaled evenly to fill the height: 640 high on an area of 768 gives a scale of 1.2, for the
// width too.
engine::Ref<engine::Sprite> StageManager::createBackground(int stage) {
  const std::string file = "game/fish/img/bg_" + std::to_string(stage) + ".jpg";
  if (!engine::FileUtils::instance().Exists(file)) {
    return nullptr;
  }
  auto background = engine::Sprite::Create(file);
  if (!background) {
    return nullptr;
  }
  const engine::Size area = PlaySize();
  const float height = background->ContentSize().height;
  if (height > 0) {
    background->SetScale(area.height / height);
  }
  background->SetPosition(PlayCentre());
  return background;
}

void StageManager::onEnterTable() {
  // Makes the next stage notice count as the first again, so it swaps the picture without a wipe.
  changes_ = 0;
}

void StageManager::onChangeStageNotify(int stage, int) {
  auto next = createBackground(stage);
  if (!next || table_ == nullptr) {
    return;
  }
  // The lower order puts the new picture beneath the wipe, which uncovers it.
  table_->AddChild(next.get(), kBackgroundZOrder);
  ++changes_;
  engine::Ref<engine::Sprite> old = background_;
  background_ = next;
  if (!old) {
    return;
  }
  if (changes_ == 1) {
    old->RemoveFromParent();
    return;
  }
  showAnimation(old.get());
}

// The window slides left by the area's width while the picture inside slides right by as much, so
// the picture seems to stand still as its right part is cut away. Halfway on a width of 1024 the
// window is at -512 and the picture at +512 within it, leaving 0 to 512 covered.
void StageManager::showAnimation(engine::Sprite* old) {
  const engine::Size area = PlaySize();
  auto stencil = engine::Sprite::CreateWithFrameName(kStencilFrame);
  if (!stencil || table_ == nullptr) {
    old->RemoveFromParent();
    return;
  }
  const engine::Size pixel = stencil->ContentSize();
  stencil->SetAnchorPoint({0, 0});
  stencil->SetScale(area.width / pixel.width, area.height / pixel.height);
  auto clip = engine::ClippingNode::Create(stencil.get());
  table_->AddChild(clip.get(), kWipeZOrder);
  // Between leaving the table and joining the window the picture has no parent, so this reference
  // keeps it alive whatever the caller holds.
  engine::Ref<engine::Sprite> keep(old);
  old->RemoveFromParent();
  clip->AddChild(old);
  old->RunAction(engine::MoveBy::Create(kWipeSeconds, {area.width, 0}));
  clip->RunAction(
      engine::Sequence::Create({engine::MoveBy::Create(kWipeSeconds, {-area.width, 0}), engine::RemoveNode::Create()}));

  auto surf = engine::Sprite::CreateWithFrameName(kSurfFrame);
  if (!surf) {
    return;
  }
  const engine::Size size = surf->ContentSize();
  if (size.height > 0) {
    surf->SetScaleY(area.height / size.height);
  }
  surf->SetPosition(area.width + 20, area.height / 2);
  const float travel = area.width + size.width;
  // The surf has further to go than the edge, so its time is stretched to keep the same speed.
  // With an area 1024 wide and surf 256 wide, it travels 1280 in 1.25 times kWipeSeconds.
  surf->RunAction(engine::Sequence::Create(
      {engine::MoveBy::Create(kWipeSeconds * travel / area.width, {-travel, 0}), engine::RemoveNode::Create()}));
  if (auto foam = engine::Sprite::CreateWithFrameName(kSurfFrame)) {
    foam->SetAnchorPoint({0, 0.5f});
    foam->SetPosition(0, size.height / 2);
    foam->SetOpacity(180);
    foam->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::ScaleTo::Create(0.4f, 0.95f, 1.05f), engine::ScaleTo::Create(0.4f, 1.05f, 1.05f)})));
    // As a child of the surf the foam travels with it and needs no removal of its own.
    surf->AddChild(foam.get());
  }
  table_->AddChild(surf.get(), kSurfZOrder);
}

}  // namespace Fish
