/*
 * Shows the local player's face, name, gold and VIP mark in one block and turns taps on it into
 * calls to registered targets. The constructor subscribes to login and user changes, init() builds
 * the parts, and update() refills them from the user service on each of those events. A touch is
 * accepted anywhere in the block, and the point of release then decides which target is called.
 */
#include "lobby/user_head.h"

#include "engine/input/touch.h"
#include "lobby/node_helpers.h"
#include "services/event_ids.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"

namespace {

constexpr engine::Vec2 kHeadAt{58, 57};
constexpr float kHeadScale = 0.5f;
// The head's area and the name and gold area, in the block's own space.
constexpr engine::Rect kHeadArea{0, 0, 130, 100};
constexpr engine::Rect kNameArea{130, 0, 170, 100};

// All four edges count as inside, so a point at x 130 lies in both kHeadArea and kNameArea.
bool Inside(const engine::Rect& area, engine::Vec2 p) {
  return p.x >= area.origin.x && p.y >= area.origin.y && p.x <= area.origin.x + area.size.width &&
         p.y <= area.origin.y + area.size.height;
}

}  // namespace

engine::Ref<CUserHead> CUserHead::create() {
  engine::Ref<CUserHead> head(new CUserHead());
  return head->init() ? head : nullptr;
}

CUserHead::CUserHead() {
  // The four events share one handler that ignores their arguments and reads the user afresh.
  // update() uses the name and gold parts unchecked, so create() runs init() straight after
  // construction.
  for (const int event : {services::kEventLoginSucceeded, services::kEventUserBaseInfoChanged,
                          services::kEventUserCoinsChanged, services::kEventUserVipChanged}) {
    INetManage::shareNetMgr()->AddListener(
        event, [this](int, int, long long, long long) { update(); }, &weakHost_, 0);
  }
}

bool CUserHead::init() {
  SetTouchEnabled(true);
  SetContentSize({300, 110});
  SetAnchorPoint({0, 0});
  if (IUser::shareLocalUser()->IsLocalUserExist()) {
    ReplaceHead();
  }
  // The frame shares its position with the face, which ReplaceHead() adds at order -1 so that it
  // lies behind.
  lobby::PlaceSprite(this, "common/head_bk.png", kHeadAt);
  gold_ = ui::CHeadGold::create();
  gold_->SetAlign(ui::CHeadGold::kAlignLeft);
  gold_->SetPosition(104, 38);
  AddChild(gold_);
  vip_ = engine::Sprite::Create("common/head_vip.png");
  if (vip_) {
    vip_->SetPosition(31, 96);
    vip_->SetVisible(false);
    AddChild(vip_, 1);
  }
  // The name starts empty and the VIP mark hidden; update() fills them in.
  name_ = engine::Label::Create("", "arial", 24);
  name_->SetColor({231, 195, 121});
  name_->SetAnchorPoint({0, 0});
  name_->SetPosition(106, 60);
  AddChild(name_);
  return true;
}

void CUserHead::ReplaceHead() {
  IUser* user = IUser::shareLocalUser();
  if (head_) {
    head_->RemoveFromParent();
  }
  // The address is remembered so that update() can tell a changed face from the one on show.
  headAddress_ = user->getFaceAddr();
  head_ = ui::CAsynUserHead::create(headAddress_, user->getFaceLocalAddr().c_str());
  if (head_) {
    head_->SetScale(kHeadScale);
    head_->SetPosition(kHeadAt);
    AddChild(head_, -1);
  }
}

void CUserHead::setEvent(int area, engine::Object* target, Handler handler) {
  // The area is used as an index into both arrays, so other values are turned away first. A later
  // registration for the same area replaces the earlier one.
  if (area != kEventHead && area != kEventNameAndGold) {
    return;
  }
  targets_[area] = target;
  handlers_[area] = handler;
}

void CUserHead::update() {
  IUser* user = IUser::shareLocalUser();
  if (!user->IsLocalUserExist()) {
    return;
  }
  const bool vip = user->IsVip();
  name_->SetString(user->getName());
  name_->SetColor(vip ? kVipName : kName);
  if (vip_) {
    vip_->SetVisible(vip);
  }
  gold_->SetNum(user->getGold());
  // The face is rebuilt only when its address changed or none could be made before, so a change of
  // gold alone does not load it again.
  if (!head_ || headAddress_ != user->getFaceAddr()) {
    ReplaceHead();
  }
}

bool CUserHead::touchBegan(const engine::Touch& touch) {
  if (!IsVisibleOnScreen()) {
    return false;
  }
  const engine::Size size = ContentSize();
  return Inside({0, 0, size.width, size.height}, ConvertTouchToNodeSpace(touch));
}

void CUserHead::touchEnded(const engine::Touch& touch) {
  // Only the release point counts: a touch begun on the head and released over the name is a name
  // tap. The block is 110 high but both areas end at 100, so a release at y 105 does nothing.
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  // Where the two areas meet, the head wins.
  const int area = Inside(kHeadArea, p) ? kEventHead : Inside(kNameArea, p) ? kEventNameAndGold : -1;
  if (area < 0) {
    return;
  }
  // The reference keeps the target alive while its handler runs, even if the handler drops other
  // references to it.
  engine::Ref<engine::Object> target(targets_[area].get());
  if (target && handlers_[area] != nullptr) {
    (target.get()->*handlers_[area])();
  }
}
