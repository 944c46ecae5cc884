/*
 * Lays out the buttons for the operations a player is offered and reports the chosen one through
 * m_fnCallback. init copies the offers, folds them into a set of kinds and places one button for
 * each kind present, going left from pass. Clicks end in CallFunc, either at once or, when several
 * offers fit one button, after a choice in m_pSelectLayer. The callback is looked up at click
 * time, so it may be set after init.
 */
#include "games/mahjong/view/base_mj_btn.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "games/mahjong/view/base_mj_op_card.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr std::array<const char*, 3> kStyleFolders = {"Light", "Dark", "Hollow"};

// The kinds that get a button, by exact code.
enum Kind : int { kChi = 1, kPeng = 2, kGang = 4, kHu = 8, kTing = 16, kXiao = 32 };

// Compares whole codes, so a code with several bits combined matches no case and gets no button.
int KindOf(int code) {
  switch (code) {
    case MJ_OP_CHI_LOW:
    case MJ_OP_CHI_MID:
    case MJ_OP_CHI_HIGH:
      return kChi;
    case MJ_OP_PENG:
      return kPeng;
    case MJ_OP_GANG_EXPOSED:
    case MJ_OP_GANG_ADDED:
    case MJ_OP_GANG_CONCEALED:
      return kGang;
    case MJ_OP_HU:
      return kHu;
    case MJ_OP_TING:
      return kTing;
    case MJ_OP_XIAO:
      return kXiao;
    default:
      return 0;
  }
}

}  // namespace

BaseMJBtn::BaseMJBtn() = default;

std::string BaseMJBtn::GetResPath(const std::string& format) const {
  const int style = GetButtonStyle();
  char path[128];
  // The format may hold one "%s" and no other conversion. A style outside 0 to 2 uses the kLight
  // folder, and a path over 127 characters is cut.
  std::snprintf(path, sizeof path, format.c_str(), kStyleFolders[style >= 0 && style < 3 ? style : kLight]);
  return path;
}

void BaseMJBtn::CallFunc(const MJ_OPERATE& operate) {
  if (m_fnCallback) {
    m_fnCallback(operate);
  }
}

void BaseMJBtn::OnPassClick() {
  CallFunc({MJ_OP_PASS, 0});
}

void BaseMJBtn::OnTingClick() {
  CallFunc({MJ_OP_TING, 0});
}

void BaseMJBtn::OnXiaoClick() {
  CallFunc({MJ_OP_XIAO, 0});
}

void BaseMJBtn::OnHuClick() {
  // Sends the stored offer itself, so its other data reach the callback, where pass, ting and xiao
  // send a fixed 0.
  const auto win =
      std::find_if(m_vOffers.begin(), m_vOffers.end(), [](const MJ_OPERATE& offer) { return offer.code == MJ_OP_HU; });
  if (win != m_vOffers.end()) {
    CallFunc(*win);
  }
}

bool BaseMJBtn::init(const std::vector<MJ_OPERATE>& offers) {
  m_vOffers = offers;
  int kinds = 0;
  for (const MJ_OPERATE& offer : offers) {
    kinds |= KindOf(offer.code);
  }
  engine::Vec2 p{Win().width - kRightInset, kRowY};
  // Holds p by reference, so each call moves the place for the next. In a window 1280 wide pass
  // stands at 1180, the next button at 1030 and the one after at 860.
  const auto add = [this, &p](const std::string& format, const std::function<void(ui::CButton*)>& click, float step) {
    auto button = ui::CButton::create(GetResPath(format).c_str());
    if (button) {
      // The first button is pass.
      if (Children().empty()) {
        HangLeftOfItsPlace(button.get());
      }
      button->m_nPressStyle = ui::CButton::kPressShrink;
      button->SetPosition(p);
      ui::CButton* raw = button.get();
      // The handler belongs to the button, so it keeps a raw pointer; a counted reference would
      // make the button hold itself alive.
      button->setButtonEvent(ui::CButton::kClicked, [raw, click](ui::CButton::BtEvent) { click(raw); });
      AddChild(button.get());
    }
    p.x -= step;
  };
  add(
      ResCancel(), [this](ui::CButton*) { OnPassClick(); }, kPassStep);
  struct Entry {
    int kind;
    std::string format;
    std::function<void(ui::CButton*)> click;
  };
  // The order here is the order on screen, from right to left after pass. Kinds not offered take
  // no step and leave no gap.
  const std::array<Entry, 6> entries = {{
      {kHu, ResHu(), [this](ui::CButton*) { OnHuClick(); }},
      {kTing, ResTing(), [this](ui::CButton*) { OnTingClick(); }},
      {kXiao, ResXiao(), [this](ui::CButton*) { OnXiaoClick(); }},
      {kGang, ResGang(), [this](ui::CButton* b) { OnChoose(b, kGangMask); }},
      {kPeng, ResPeng(), [this](ui::CButton* b) { OnChoose(b, MJ_OP_PENG); }},
      {kChi, ResChi(), [this](ui::CButton* b) { OnChoose(b, kChiMask); }},
  }};
  for (const Entry& entry : entries) {
    if ((kinds & entry.kind) != 0) {
      add(entry.format, entry.click, kStep);
    }
  }
  return true;
}

void BaseMJBtn::OnChoose(ui::CButton* pressed, int mask) {
  std::vector<MJ_OPERATE> chosen;
  std::copy_if(m_vOffers.begin(), m_vOffers.end(), std::back_inserter(chosen),
               [mask](const MJ_OPERATE& offer) { return (offer.code & mask) != 0; });
  if (chosen.empty()) {
    return;
  }
  if (chosen.size() == 1) {
    CallFunc(chosen.front());
    return;
  }
  // Any button with several offers closes an open chooser, even one opened by another button;
  // opening the other then takes a second press.
  if (m_pSelectLayer) {
    m_pSelectLayer->RemoveFromParent(true);
    m_pSelectLayer = nullptr;
    return;
  }
  m_pSelectLayer = MJMultiSelectLayer::create(chosen, this);
  if (!m_pSelectLayer) {
    return;
  }
  m_pSelectLayer->SetAnchorPoint({0.5f, 0});
  // The position now means the middle of the bottom edge, which the clamp below relies on.
  m_pSelectLayer->SetIgnoreAnchorPointForPosition(false);
  m_pSelectLayer->m_fnCallback = [this](const MJ_OPERATE& operate) { CallFunc(operate); };
  const float half = m_pSelectLayer->ContentSize().width / 2;
  const engine::Vec2 at = pressed->Position() + engine::Vec2{-20, 100};
  // Keeps the chooser inside the window: 600 wide in 1280, the centre may run from 300 to 980, so
  // 1010 becomes 980. The inner max keeps the upper limit from falling below the lower one, which
  // std::clamp forbids; a chooser wider than the window starts at the left edge.
  m_pSelectLayer->SetPosition(std::clamp(at.x, half, std::max(half, Win().width - half)), at.y);
  AddChild(m_pSelectLayer.get());
}

}  // namespace MJ
