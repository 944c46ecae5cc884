#include "games/mahjong/view/hunan_background.h"

#include <cstdio>
#include <string>

#include "games/common/tiled_sprite.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"
#include "table/table_environment.h"

namespace MJ {

namespace {

// By chair position (bottom, right, top, left), in design units from the indicator's centre.
constexpr std::array<engine::Vec2, 4> kChairOffsets = {{{0, -56}, {56, 0}, {0, 56}, {-56, 0}}};
constexpr std::array<engine::Vec2, 4> kLightOffsets = {{{0, -45}, {45, 0}, {0, 45}, {-45, 0}}};

std::string Number(const char* format, int value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Indexed(const char* format, int i) {
  char name[64];
  std::snprintf(name, sizeof name, format, i);
  return name;
}

}  // namespace

std::string HunanBackground::Picture(const char* name) const {
  return std::string(look_.folder) + name;
}

engine::Vec2 HunanBackground::Centre() const {
  const engine::Size w = Win();
  return {w.width / 2, w.height / 2 + 50 * S()};
}

engine::Vec2 HunanBackground::ChairPosition(int i) const {
  return Centre() + kChairOffsets[i & 3] * S();
}

bool HunanBackground::init() {
  const float s = S();
  const engine::Size w = Win();
  if (auto cloth = games::TiledSprite(Picture("bk/tableBK.png"), {0, 0, w.width, w.height})) {
    cloth->SetAnchorPoint({0, 0});
    cloth->SetPosition(0, 0);
    AddChild(cloth.get());
  }
  AddPicture(this, Picture("bk/table_logo.png"), {w.width / 2, w.height / 2}, s);
  AddPicture(this, Picture("bk/table_left.png"), {0, 0}, s, {0, 0});
  if (auto right = AddPicture(this, Picture("bk/table_left.png"), {w.width, 0}, s, {1, 0})) {
    right->SetFlippedX(true);
  }
  AddPicture(this, Picture("bk/timerBK.png"), {w.width / 2, w.height / 2 + 47 * s}, s);
  m_pBaseGold = AddDigits(this, Picture("bk/baseGoldRes.png"), 15, 20, "0",
                          engine::Vec2{w.width / 2, w.height / 2} + look_.baseGold * s, s, {0, 0.5f});
  m_fTimerScale = s * 0.8f;
  const engine::Vec2 c = Centre();
  m_pTimer = AddDigits(this, Picture("bk/timerRes.png"), 25, 37, "00", c, m_fTimerScale, {0.5f, 0.5f});
  m_pTimerWarning = AddDigits(this, Picture("bk/timerRes1.png"), 25, 37, "00", c, m_fTimerScale, {0.5f, 0.5f});
  if (m_pTimerWarning) {
    m_pTimerWarning->SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) {
    m_pLights[i] = AddPicture(this, Picture(Indexed("bk/light_%d.png", i).c_str()), c + kLightOffsets[i] * s, s);
    if (m_pLights[i]) {
      m_pLights[i]->SetVisible(false);
      Pulse(m_pLights[i].get());
    }
    m_pChairs[i] = AddPicture(this, Picture(Indexed("bk/chair_%d.png", i).c_str()), ChairPosition(i), s);
  }
  ScheduleUpdate();
  return true;
}

void HunanBackground::Update(float dt) {
  const int before = static_cast<int>(m_fTimer);
  if (m_fTimer > 0) {
    m_fTimer -= dt;
    if (m_fTimer < 0) {
      m_fTimer = 0;
    }
  }
  const int seconds = static_cast<int>(m_fTimer);
  if (seconds == before) {
    return;
  }
  const std::string text = Number("%02d", seconds);
  const bool warn = m_bLocalTurn && seconds >= 1 && seconds <= 3;
  if (warn) {
    TableEnvironment().PlaySndEffect(look_.warningSound);
  }
  engine::DigitLabel* shown = warn ? m_pTimerWarning.get() : m_pTimer.get();
  engine::DigitLabel* hidden = warn ? m_pTimer.get() : m_pTimerWarning.get();
  if (shown != nullptr) {
    shown->SetString(text);
    shown->SetVisible(true);
  }
  if (hidden != nullptr) {
    hidden->SetVisible(false);
  }
}

void HunanBackground::SetBaseGold(int gold) {
  if (m_pBaseGold) {
    m_pBaseGold->SetString(Number("%d", gold));
  }
}

void HunanBackground::SetDirect(int direct) {
  for (int i = 0; i < 4; ++i) {
    const int chair = ((i + direct) % 4 + 4) % 4;
    if (m_pChairs[chair]) {
      m_pChairs[chair]->SetPosition(ChairPosition(i));
    }
  }
}

void HunanBackground::SetCurPlayer(int view) {
  for (int i = 0; i < 4; ++i) {
    if (m_pLights[i]) {
      m_pLights[i]->SetVisible(i == view);
    }
  }
  m_bLocalTurn = view == 0;
}

void HunanBackground::StartTimer(float seconds) {
  m_fTimer = seconds;
}

void HunanBackground::OnStartGame(int tilesLeft, std::uint8_t first, std::uint8_t second) {
  const float s = S();
  const engine::Size w = Win();
  m_pRemainBg =
      AddPicture(this, Picture("remainCard/bg.png"), {look_.wallX * s, w.height - 108 * s}, s, kWallPlateAnchor);
  m_pRemainLabel = AddDigits(this, Picture("remainCard/num.png"), 16, 19, Number("%d", tilesLeft),
                             {look_.wallX * s, w.height - 102 * s}, s, {0.5f, 0.5f});
  if (first == 0 || !look_.showsStartTiles) {
    return;
  }
  m_pStartBg = AddPicture(this, Picture("remainCard/bg.png"), {98 * s, w.height - 124 * s}, s, kStartShadowAnchor);
  const std::array<std::uint8_t, 2> tiles = {first, second};
  const std::array<engine::Vec2, 2> places = {{{77 * s, w.height - 112 * s}, {117 * s, w.height - 112 * s}}};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    m_pStartCards[i] = HunanTile::create(tiles[i], 0, BaseMJCard::kPush);
    if (m_pStartCards[i]) {
      m_pStartCards[i]->SetAnchorPoint(kStartTileAnchor);
      m_pStartCards[i]->SetScale(s);
      m_pStartCards[i]->SetPosition(places[i]);
      AddChild(m_pStartCards[i].get());
    }
  }
}

void HunanBackground::UpdateRemainCard(int tilesLeft) {
  if (m_pRemainLabel) {
    m_pRemainLabel->SetString(Number("%d", tilesLeft));
  }
}

void HunanBackground::OnGameEnd() {
  Drop(m_pRemainBg);
  Drop(m_pRemainLabel);
  Drop(m_pStartBg);
  for (auto& card : m_pStartCards) {
    Drop(card);
  }
  m_fTimer = 0;
  SetCurPlayer(-1);
  if (!look_.clearsCountdown) {
    return;
  }
  if (m_pTimer) {
    m_pTimer->SetString("00");
    m_pTimer->SetVisible(true);
  }
  if (m_pTimerWarning) {
    m_pTimerWarning->SetVisible(false);
  }
}

}  // namespace MJ
