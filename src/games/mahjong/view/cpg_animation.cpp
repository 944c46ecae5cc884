/*
 * Plays one named movement of a shared armature and hides it again when the movement completes.
 * `init` must succeed before `Play`, which uses the armature unchecked.
 */
#include "games/mahjong/view/cpg_animation.h"

#include <array>

#include "games/mahjong/rules/mj_operate.h"

namespace MJ {

namespace {

// Indexed by `Type`, so both must keep the same order: `kGang` is 2 and finds "gang".
constexpr std::array<const char*, 8> kMovements = {"chi", "peng", "gang", "ting", "hu", "zimo", "huangzhuang", "xiao"};

}  // namespace

engine::Ref<CPGAnimation> CPGAnimation::create() {
  auto animation = engine::MakeRef<CPGAnimation>();
  if (!animation->init()) {
    return nullptr;
  }
  return animation;
}

std::string CPGAnimation::MovementOf(int type) {
  return type >= 0 && type < static_cast<int>(kMovements.size()) ? kMovements[type] : "";
}

bool CPGAnimation::init() {
  m_pArmature = engine::Armature::Create(kArmature);
  if (!m_pArmature) {
    return false;
  }
  m_pArmature->SetMovementListener(
      [this](engine::Armature* armature, engine::MovementEvent event, const std::string& movement) {
        FrameEventCallFunc(armature, event, movement);
      });
  m_pArmature->SetVisible(false);
  AddChild(m_pArmature.get());
  return true;
}

void CPGAnimation::Play(int type) {
  m_pArmature->SetVisible(true);
  m_pArmature->Play(MovementOf(type));
}

// All three chow codes share one movement, as do all three kong codes. Codes are matched whole, so
// a value combining several bits plays nothing.
void CPGAnimation::PlayOperation(int code, bool announcesTing) {
  switch (code) {
    case MJ_OP_CHI_LOW:
    case MJ_OP_CHI_MID:
    case MJ_OP_CHI_HIGH:
      Play(kChi);
      break;
    case MJ_OP_PENG:
      Play(kPeng);
      break;
    case MJ_OP_GANG_EXPOSED:
    case MJ_OP_GANG_ADDED:
    case MJ_OP_GANG_CONCEALED:
      Play(kGang);
      break;
    case MJ_OP_TING:
      if (announcesTing) {
        Play(kTing);
      }
      break;
    default:
      break;
  }
}

void CPGAnimation::FrameEventCallFunc(engine::Armature*, engine::MovementEvent event, const std::string&) {
  if (event != engine::MovementEvent::kComplete) {
    return;
  }
  // Hidden before the callback runs, so a callback that starts the next movement leaves the
  // armature visible; hiding it afterwards would blank that new announcement.
  m_pArmature->SetVisible(false);
  if (m_fnComplete) {
    m_fnComplete();
  }
}

}  // namespace MJ
