#include "games/changsha/view/table_background.h"

#include <cstdio>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/tiled_sprite.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"
#include "table/table_environment.h"

namespace CSMJ {

namespace {

using MJ::AddDigits;
using MJ::AddPicture;
using MJ::Drop;

// By chair position (bottom, right, top, left), in design units from the indicator's centre.
constexpr std::array<engine::Vec2, 4> kChairOffsets = {{{0, -56}, {56, 0}, {0, 56}, {-56, 0}}};
constexpr std::array<engine::Vec2, 4> kLightOffsets = {{{0, -45}, {45, 0}, {0, 45}, {-45, 0}}};
// Where the bird marker flies, by seat view.
constexpr std::array<engine::Vec2, 4> kBirdFlights = {{{0, -260}, {412, 0}, {0, 260}, {-412, 0}}};
constexpr int kBirdZ = 200;
constexpr int kBirderZ = 4;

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

engine::Ref<TableBackground> TableBackground::create() {
  auto background = engine::MakeRef<TableBackground>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

engine::Vec2 TableBackground::Centre() const {
  const engine::Size w = MJ::Win();
  return {w.width / 2, w.height / 2 + 50 * MJ::S()};
}

engine::Vec2 TableBackground::ChairPosition(int i) const {
  return Centre() + kChairOffsets[i & 3] * MJ::S();
}

bool TableBackground::init() {
  const float s = MJ::S();
  const engine::Size w = MJ::Win();
  if (auto cloth = games::TiledSprite("game/csmj/bk/tableBK.png", {0, 0, w.width, w.height})) {
    cloth->SetAnchorPoint({0, 0});
    cloth->SetPosition(0, 0);
    AddChild(cloth.get());
  }
  AddPicture(this, "game/csmj/bk/table_logo.png", {w.width / 2, w.height / 2}, s);
  AddPicture(this, "game/csmj/bk/table_left.png", {0, 0}, s, {0, 0});
  if (auto right = AddPicture(this, "game/csmj/bk/table_left.png", {w.width, 0}, s, {1, 0})) {
    right->SetFlippedX(true);
  }
  AddPicture(this, "game/csmj/bk/timerBK.png", {w.width / 2, w.height / 2 + 47 * s}, s);
  m_pBaseGold = AddDigits(this, "game/csmj/bk/baseGoldRes.png", 15, 20, "0",
                          {w.width / 2 + 12 * s, w.height / 2 - 70 * s}, s, {0, 0.5f});
  m_fTimerScale = s * 0.8f;
  const engine::Vec2 c = Centre();
  m_pTimer = AddDigits(this, "game/csmj/bk/timerRes.png", 25, 37, "00", c, m_fTimerScale, {0.5f, 0.5f});
  m_pTimerWarning = AddDigits(this, "game/csmj/bk/timerRes1.png", 25, 37, "00", c, m_fTimerScale, {0.5f, 0.5f});
  if (m_pTimerWarning) {
    m_pTimerWarning->SetVisible(false);
  }
  for (int i = 0; i < 4; ++i) {
    m_pLights[i] = AddPicture(this, Indexed("game/csmj/bk/light_%d.png", i), c + kLightOffsets[i] * s, s);
    if (m_pLights[i]) {
      m_pLights[i]->SetVisible(false);
      MJ::Pulse(m_pLights[i].get());
    }
    m_pChairs[i] = AddPicture(this, Indexed("game/csmj/bk/chair_%d.png", i), ChairPosition(i), s);
  }
  ScheduleUpdate();
  return true;
}

void TableBackground::Update(float dt) {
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
    TableEnvironment().PlaySndEffect(kTimerSound);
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

void TableBackground::SetBaseGold(int gold) {
  if (m_pBaseGold) {
    m_pBaseGold->SetString(Number("%d", gold));
  }
}

void TableBackground::SetDirect(int direct) {
  for (int i = 0; i < 4; ++i) {
    const int chair = ((i + direct) % 4 + 4) % 4;
    if (m_pChairs[chair]) {
      m_pChairs[chair]->SetPosition(ChairPosition(i));
    }
  }
}

void TableBackground::SetCurPlayer(int view) {
  for (int i = 0; i < 4; ++i) {
    if (m_pLights[i]) {
      m_pLights[i]->SetVisible(i == view);
    }
  }
  m_bLocalTurn = view == 0;
}

void TableBackground::StartTimer(float seconds) {
  m_fTimer = seconds;
}

void TableBackground::OnStartGame(int tilesLeft, std::uint8_t first, std::uint8_t second) {
  const float s = MJ::S();
  const engine::Size w = MJ::Win();
  m_pRemainBg = AddPicture(this, "game/csmj/remainCard/bg.png", {66 * s, w.height - 108 * s}, s);
  m_pRemainLabel = AddDigits(this, "game/csmj/remainCard/num.png", 16, 19, Number("%d", tilesLeft),
                             {66 * s, w.height - 102 * s}, s, {0.5f, 0.5f});
  if (first == 0) {
    return;
  }
  m_pStartBg = AddPicture(this, "game/csmj/remainCard/bg.png", {98 * s, w.height - 124 * s}, s);
  const std::array<std::uint8_t, 2> tiles = {first, second};
  const std::array<engine::Vec2, 2> places = {{{77 * s, w.height - 112 * s}, {117 * s, w.height - 112 * s}}};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    m_pStartCards[i] = MJCard::create(tiles[i], 0, MJ::BaseMJCard::kPush);
    if (m_pStartCards[i]) {
      m_pStartCards[i]->SetAnchorPoint({0.5f, 0.5f});
      m_pStartCards[i]->SetScale(s);
      m_pStartCards[i]->SetPosition(places[i]);
      AddChild(m_pStartCards[i].get());
    }
  }
}

void TableBackground::UpdateRemainCard(int tilesLeft) {
  if (m_pRemainLabel) {
    m_pRemainLabel->SetString(Number("%d", tilesLeft));
  }
}

void TableBackground::ShowBirdCard(engine::Node* parent, std::uint8_t tile, int view) {
  const float s = MJ::S();
  const engine::Vec2 c = Centre();
  if (auto bg = AddPicture(this, "game/common/mahjong/MJCard/pushcardBg.png", c, s, {0.5f, 0.5f}, kBirdZ)) {
    if (auto card = MJCard::create(tile, 0, MJ::BaseMJCard::kOper)) {
      card->SetAnchorPoint({0.5f, 0.5f});
      card->SetPosition(53, 68);
      bg->AddChild(card.get());
    }
    m_vBirdBgs.push_back(bg);
  }
  if (parent == nullptr || view < 0 || view >= static_cast<int>(kBirdFlights.size())) {
    return;
  }
  if (auto birder = AddPicture(parent, "game/csmj/operBtn/birder.png", c, 0.01f, {0.5f, 0.5f}, kBirderZ)) {
    birder->RunAction(engine::Sequence::Create(
                          {engine::ScaleTo::Create(1.0f, s), engine::MoveTo::Create(1.0f, c + kBirdFlights[view] * s)})
                          .get());
    m_vBirders.emplace_back(birder);
  }
}

void TableBackground::showAskHaiPai() {
  Drop(m_pAskHaiPai);
  const engine::Size w = MJ::Win();
  m_pAskHaiPai = AddPicture(this, "game/csmj/bk/haidipaisel.png", {w.width / 2, w.height / 2 - 34}, 1);
}

void TableBackground::hideAskHaiPai() {
  Drop(m_pAskHaiPai);
}

void TableBackground::OnGameEnd() {
  Drop(m_pRemainBg);
  Drop(m_pRemainLabel);
  Drop(m_pStartBg);
  for (auto& card : m_pStartCards) {
    Drop(card);
  }
  for (auto& bg : m_vBirdBgs) {
    Drop(bg);
  }
  m_vBirdBgs.clear();
  // The markers belong to the table's layer, which may have gone already.
  for (auto& birder : m_vBirders) {
    if (engine::Sprite* marker = birder.get()) {
      marker->RemoveFromParent(true);
    }
  }
  m_vBirders.clear();
  Drop(m_pAskHaiPai);
  m_fTimer = 0;
  SetCurPlayer(-1);
  if (m_pTimer) {
    m_pTimer->SetString("00");
    m_pTimer->SetVisible(true);
  }
  if (m_pTimerWarning) {
    m_pTimerWarning->SetVisible(false);
  }
}

}  // namespace CSMJ
