/*
 * Shows a phase's picture with a two-digit countdown beside it. The seconds live in a static, so a
 * waiting banner carries on from where the one before it stopped. Opening a banner may restart
 * that value, and Update then lowers it each frame down to 0. Reaching 0 only stops the count; the
 * banner neither closes nor tells anyone.
 */
#include "games/niuniu/view/niuniu_tip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/widget/sprite.h"
#include "games/common/screen.h"

namespace NN {

namespace {

struct TipLook {
  const char* picture;
  float seconds;  // set when the banner opens; below 0 leaves the running countdown
  float labelX;   // times s, right of the centre, in the picture's gap for the digits
};

constexpr float kKeep = -1;

// Indexed by NN_TIP_TYPE, so the rows must keep the order of the enum.
constexpr std::array<TipLook, 5> kTips = {{
    {"game/niuniu/tip/nn_tip_qiang.png", 8, 68},
    {"game/niuniu/tip/nn_tip_qiang_wait.png", kKeep, 136},
    {"game/niuniu/tip/nn_tip_downchip.png", 10, 120},
    {"game/niuniu/tip/nn_tip_downchip_wait.png", kKeep, 136},
    {"game/niuniu/tip/nn_tip_selniu.png", 10, 68},
}};

constexpr float kBetWaitRestart = 10;

void ShowSeconds(engine::DigitLabel& label, float seconds) {
  char text[16];
  // Cuts off the fraction: 7.98 shows as "07".
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(seconds));
  label.SetString(text);
}

}  // namespace

float CNiuNiuTip::m_leastTime = 0;

engine::Ref<CNiuNiuTip> CNiuNiuTip::create(int type, bool flag) {
  if (type < kTipGrab || type > kTipDeclare) {
    return nullptr;
  }
  auto tip = engine::MakeRef<CNiuNiuTip>();
  if (!tip->init(type, flag)) {
    return nullptr;
  }
  return tip;
}

bool CNiuNiuTip::init(int type, bool flag) {
  type_ = static_cast<NN_TIP_TYPE>(type);
  // No range check here: create has already turned away types outside the table.
  const TipLook& look = kTips[type];
  // A grab banner sets 8; if it is replaced at 5.5, its waiting banner starts from 5.5 and shows
  // "05". The flag matters only for kTipBetWait, which then restarts at 10.
  if (look.seconds != kKeep) {
    m_leastTime = look.seconds;
  } else if (type_ == kTipBetWait && flag) {
    m_leastTime = kBetWaitRestart;
  }
  const float s = games::S();
  const engine::Size win = games::Win();
  if (auto picture = engine::Sprite::Create(look.picture)) {
    picture->SetScale(s);
    picture->SetPosition(win.width / 2, win.height / 2 - 20 * s);
    AddChild(picture);
  }
  label_ = engine::DigitLabel::Create("00", "game/niuniu/bk/timerRes.png", 23, 31, '0');
  if (label_) {
    label_->SetScale(0.8f * s);
    label_->SetAnchorPoint({0.5f, 0.5f});
    label_->SetPosition(win.width / 2 + look.labelX * s, win.height / 2 - 21 * s);
    // A banner that goes on with a running countdown shows its seconds at once, not "00".
    ShowSeconds(*label_, std::max(m_leastTime, 0.0f));
    AddChild(label_);
  }
  ScheduleUpdate();
  return true;
}

void CNiuNiuTip::Update(float dt) {
  const float before = m_leastTime;
  float after = before > 0 ? before - dt : before;
  if (after < 0) {
    after = 0;
  }
  m_leastTime = after;
  // The text is rebuilt only when the whole second changes. From 8, a frame of 0.02 gives 7.98, so
  // "07" appears on the first update.
  if (label_ && std::floor(after) != std::floor(before)) {
    ShowSeconds(*label_, after);
  }
}

}  // namespace NN
