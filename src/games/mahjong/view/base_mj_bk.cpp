#include "games/mahjong/view/base_mj_bk.h"

#include <cstdio>

#include "games/common/tiled_sprite.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

// The chairs sit 56 (scaled) from the indicator's centre, by position: bottom, right, top, left.
constexpr std::array<engine::Vec2, 4> kChairOffsets = {{{0, -56}, {56, 0}, {0, 56}, {-56, 0}}};

// The pictures of the turn indicator, by position.
using Picture = std::string (BaseMJBK::*)() const;
constexpr std::array<Picture, 4> kLights = {&BaseMJBK::ResLight0, &BaseMJBK::ResLight1, &BaseMJBK::ResLight2,
                                            &BaseMJBK::ResLight3};
constexpr std::array<Picture, 4> kChairs = {&BaseMJBK::ResChair0, &BaseMJBK::ResChair1, &BaseMJBK::ResChair2,
                                            &BaseMJBK::ResChair3};

std::string Number(const char* format, int value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

engine::Vec2 BaseMJBK::TimerCentre() const {
  const engine::Size w = Win();
  return {w.width / 2, w.height / 2 + 50 * S()};
}

engine::Vec2 BaseMJBK::ChairPosition(int i) const {
  return TimerCentre() + kChairOffsets[i & 3] * S();
}

bool BaseMJBK::init() {
  const float s = S();
  const engine::Size w = Win();
  if (auto cloth = games::TiledSprite(ResTableBK(), {0, 0, w.width, w.height})) {
    cloth->SetAnchorPoint({0, 0});
    cloth->SetPosition(0, 0);
    AddChild(cloth.get());
  }
  AddPicture(this, ResTableLogo(), {w.width / 2, w.height / 2}, s);
  if (const std::string side = ResTableSide(); !side.empty()) {
    AddPicture(this, side, {10, w.height / 2}, s, {0, 0.5f});
    AddPicture(this, side, {w.width - 10, w.height / 2}, s, {1, 0.5f});
  }
  if (const std::string corner = ResTableTopLeft(); !corner.empty()) {
    m_pTopLeft = AddPicture(this, corner, {0, w.height}, s, {0, 1});
  }
  if (const std::string corner = ResTableTopRight(); !corner.empty()) {
    m_pTopRight = AddPicture(this, corner, {w.width, w.height}, s, {1, 1});
  }
  const engine::Vec2 c = TimerCentre();
  AddPicture(this, ResTableTimerBK(), c, s);
  m_pBaseGold =
      AddDigits(this, ResTableBaseGold(), BaseGoldItemWidth(), BaseGoldItemHeight(), "0", PosBaseGold(), s, {0, 0.5f});
  m_pTimer = AddDigits(this, ResTableTimerRes(), 25, 37, "00", c, s, {0.5f, 0.5f});
  for (int i = 0; i < 4; ++i) {
    m_pLights[i] = AddPicture(this, (this->*kLights[i])(), c, s);
    if (m_pLights[i]) {
      m_pLights[i]->SetVisible(false);
      Pulse(m_pLights[i].get());
    }
    m_pChairs[i] = AddPicture(this, (this->*kChairs[i])(), ChairPosition(i), s);
  }
  ScheduleUpdate();
  return true;
}

void BaseMJBK::Update(float dt) {
  if (m_fTimer > 0) {
    m_fTimer -= dt;
    if (m_fTimer < 0) {
      m_fTimer = 0;
    }
  }
  const std::string text = Number("%02d", static_cast<int>(m_fTimer));
  if (m_pTimer && m_pTimer->String() != text) {
    m_pTimer->SetString(text);
  }
}

void BaseMJBK::ShowCorners(bool shown) {
  for (engine::Sprite* corner : {m_pTopLeft.get(), m_pTopRight.get()}) {
    if (corner != nullptr) {
      corner->SetVisible(shown);
    }
  }
}

void BaseMJBK::SetBaseGold(int gold) {
  if (m_pBaseGold) {
    m_pBaseGold->SetString(Number("%d", gold));
  }
}

void BaseMJBK::SetDirect(int direct) {
  for (int i = 0; i < 4; ++i) {
    const int chair = ((direct + i) % 4 + 4) % 4;
    if (m_pChairs[chair]) {
      m_pChairs[chair]->SetPosition(ChairPosition(i));
    }
  }
}

void BaseMJBK::SetCurPlayer(int view) {
  for (int i = 0; i < 4; ++i) {
    if (m_pLights[i]) {
      m_pLights[i]->SetVisible(i == view);
    }
  }
}

void BaseMJBK::StartTimer(float seconds) {
  m_fTimer = seconds;
}

void BaseMJBK::OnStartGame(int tilesLeft, std::uint8_t wild) {
  const float s = S();
  const engine::Size w = Win();
  // A hand restored over one already shown replaces its wall and wild tile.
  Drop(m_pRemainCard);
  Drop(m_pRemainLabel);
  m_pLaiZiCard = nullptr;
  Drop(m_pLaiZiBg);
  m_pRemainCard = CreateMJCard(0, 2, BaseMJCard::kOper);
  if (m_pRemainCard) {
    m_pRemainCard->SetScale(s);
    m_pRemainCard->SetAnchorPoint(kWallTileAnchor);
    m_pRemainCard->SetPosition(28 * s, w.height - 108 * s);
    AddChild(m_pRemainCard.get());
  }
  m_pRemainLabel =
      AddDigits(this, m_strRemainRes, 16, 19, Number("%d", tilesLeft), {28 * s, w.height - 102 * s}, s, {0.5f, 0.5f});
  const std::string wildBg = ResLaiZiBG();
  if (wild == 0 || wildBg.empty()) {
    return;
  }
  m_pLaiZiBg = AddPicture(this, wildBg, {98 * s, w.height - 124 * s}, s);
  if (!m_pLaiZiBg) {
    return;
  }
  m_pLaiZiCard = CreateMJCard(wild, 0, BaseMJCard::kPush);
  if (m_pLaiZiCard) {
    const engine::Size size = m_pLaiZiBg->ContentSize();
    m_pLaiZiCard->SetAnchorPoint({0.5f, 0.5f});
    m_pLaiZiCard->SetPosition(size.width / 2, size.height / 2 + 10);
    m_pLaiZiBg->AddChild(m_pLaiZiCard.get());
  }
}

void BaseMJBK::UpdateRemainCard(int tilesLeft) {
  if (m_pRemainLabel) {
    m_pRemainLabel->SetString(Number("%d", tilesLeft));
  }
}

void BaseMJBK::OnGameEnd() {
  Drop(m_pRemainCard);
  Drop(m_pRemainLabel);
  m_pLaiZiCard = nullptr;
  Drop(m_pLaiZiBg);
  m_fTimer = 0;
  if (m_pTimer) {
    m_pTimer->SetString("00");
  }
  SetCurPlayer(-1);
}

}  // namespace MJ
