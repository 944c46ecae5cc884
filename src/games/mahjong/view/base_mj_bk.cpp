/*
 * Draws a mahjong table's fixed pictures once and then keeps its changing parts up to date: the
 * turn lights, the countdown and one hand's wall count and shown tiles. init builds the lasting
 * nodes from the getters' picture names. StartTimer and SetCurPlayer only store the time and the
 * turn, and Update reads both to choose the digits and the warning sound. OnStartGame and
 * OnGameEnd both go through ClearHand, so the nodes of one hand never pile up on those of another.
 * Optional pictures stay null, and later methods test for that.
 */
#include "games/mahjong/view/base_mj_bk.h"

#include <cstdio>

#include "games/common/tiled_sprite.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"
#include "table/table_environment.h"

namespace MJ {

namespace {

// The chairs sit 56 (scaled) from the indicator's centre, by position: bottom, right, top, left.
constexpr std::array<engine::Vec2, 4> kChairOffsets = {{{0, -56}, {56, 0}, {0, 56}, {-56, 0}}};
// The way from the centre towards each position.
constexpr std::array<engine::Vec2, 4> kTowards = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
// The last seconds of the local player's turn that show the warning digits.
constexpr int kWarnFrom = 1;
constexpr int kWarnTo = 3;

// The pictures of the turn indicator, by position.
using Picture = std::string (BaseMJBK::*)() const;
// A pointer to a virtual member still calls the game's override, so init can fetch all four
// pictures in one loop.
constexpr std::array<Picture, 4> kLights = {&BaseMJBK::ResLight0, &BaseMJBK::ResLight1, &BaseMJBK::ResLight2,
                                            &BaseMJBK::ResLight3};
constexpr std::array<Picture, 4> kChairs = {&BaseMJBK::ResChair0, &BaseMJBK::ResChair1, &BaseMJBK::ResChair2,
                                            &BaseMJBK::ResChair3};

std::string Number(const char* format, int value) {
  // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes hold either
  // format used here.
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A picture a game may leave out: an empty name makes none.
engine::Ref<engine::Sprite> AddGiven(engine::Node* parent, const std::string& file, engine::Vec2 at, float scale,
                                     engine::Vec2 anchor = {0.5f, 0.5f}) {
  if (file.empty()) {
    return nullptr;
  }
  return AddPicture(parent, file, at, scale, anchor);
}

}  // namespace

engine::Vec2 BaseMJBK::TimerCentre() const {
  const engine::Size w = Win();
  return {w.width / 2, w.height / 2 + 50 * S()};
}

engine::Vec2 BaseMJBK::ChairPosition(int i) const {
  // The mask keeps any index inside the table: 4 gives 0 and -1 gives 3. In a 1280 by 720 window
  // at scale 1, position 1 lies at (640 + 56, 360 + 50), which is (696, 410).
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
    if (m_places.sidesAtFoot) {
      AddPicture(this, side, {0, 0}, s, {0, 0});
      if (auto right = AddPicture(this, side, {w.width, 0}, s, {1, 0})) {
        right->SetFlippedX(true);
      }
    } else {
      AddPicture(this, side, {10, w.height / 2}, s, {0, 0.5f});
      AddPicture(this, side, {w.width - 10, w.height / 2}, s, {1, 0.5f});
    }
  }
  m_pTopLeft = AddGiven(this, ResTableTopLeft(), {0, w.height}, s, {0, 1});
  m_pTopRight = AddGiven(this, ResTableTopRight(), {w.width, w.height}, s, {1, 1});
  const engine::Vec2 c = TimerCentre();
  AddPicture(this, ResTableTimerBK(), {w.width / 2, w.height / 2 + m_places.timerFrameRise * s}, s);
  m_pBaseGold =
      AddDigits(this, ResTableBaseGold(), BaseGoldItemWidth(), BaseGoldItemHeight(), "0", PosBaseGold(), s, {0, 0.5f});
  const float digits = s * m_places.timerScale;
  m_pTimer = AddDigits(this, ResTableTimerRes(), 25, 37, "00", c, digits, {0.5f, 0.5f});
  if (const std::string warning = ResTableTimerWarnRes(); !warning.empty()) {
    // These digits share the centre and size of the plain ones, because Update swaps the two
    // labels in place by visibility.
    m_pTimerWarning = AddDigits(this, warning, 25, 37, "00", c, digits, {0.5f, 0.5f});
    if (m_pTimerWarning) {
      m_pTimerWarning->SetVisible(false);
    }
  }
  for (int i = 0; i < 4; ++i) {
    // With the default distance of 0 all four lights lie on the centre; a distance of 30 at scale
    // 2 puts light 1 60 to the right.
    m_pLights[i] = AddGiven(this, (this->*kLights[i])(), c + kTowards[i] * m_places.lightDistance * s, s);
    if (m_pLights[i]) {
      m_pLights[i]->SetVisible(false);
      Pulse(m_pLights[i].get());
    }
    m_pChairs[i] = AddGiven(this, (this->*kChairs[i])(), ChairPosition(i), s);
  }
  ScheduleUpdate();
  return true;
}

void BaseMJBK::Update(float dt) {
  // Taken before the countdown moves, so that a turn of the second can be seen below: 5.02 less a
  // step of 0.05 is 4.97, which goes from 5 to 4.
  const int before = static_cast<int>(m_fTimer);
  if (m_fTimer > 0) {
    m_fTimer -= dt;
    // A long step may overshoot; stopping at 0 keeps negative numbers off the digits.
    if (m_fTimer < 0) {
      m_fTimer = 0;
    }
  }
  const int seconds = static_cast<int>(m_fTimer);
  const std::string text = Number("%02d", seconds);
  // The second way reads the label's own text, so a missing m_pTimer has to end the call before
  // the comparison.
  if (m_places.countsWholeSeconds ? seconds == before : m_pTimer == nullptr || m_pTimer->String() == text) {
    return;
  }
  const std::string sound = TimerWarnSound();
  // An empty sound name turns off the warning digits too, not just the sound. At 0 the plain
  // digits come back.
  const bool warn = !sound.empty() && m_bLocalTurn && seconds >= kWarnFrom && seconds <= kWarnTo;
  if (warn) {
    TableEnvironment().PlaySndEffect(sound.c_str());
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
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again: direct -1 with i 0 gives -1, then 3.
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
  // View 0 is the local player's seat; Update warns only while this is set.
  m_bLocalTurn = view == 0;
}

void BaseMJBK::StartTimer(float seconds) {
  m_fTimer = seconds;
}

void BaseMJBK::OnStartGame(int tilesLeft, std::uint8_t wild, std::uint8_t second) {
  // Must come first, since the references below are overwritten and the old nodes could no longer
  // be reached through them.
  ClearHand();
  const float s = S();
  const engine::Size w = Win();
  const engine::Vec2 wall{m_places.wallX * s, w.height - 108 * s};
  if (const std::string plate = ResRemainBG(); !plate.empty()) {
    m_pRemainBg = AddPicture(this, plate, wall, s, kWallPlateAnchor);
  } else if ((m_pRemainCard = CreateMJCard(0, 2, BaseMJCard::kOper))) {
    m_pRemainCard->SetScale(s);
    m_pRemainCard->SetAnchorPoint(kWallTileAnchor);
    m_pRemainCard->SetPosition(wall);
    AddChild(m_pRemainCard.get());
  }
  m_pRemainLabel = AddDigits(this, m_strRemainRes, 16, 19, Number("%d", tilesLeft),
                             {m_places.wallX * s, w.height - 102 * s}, s, {0.5f, 0.5f});
  if (wild == 0) {
    return;
  }
  // Both calls are made for any wild tile; each returns early when its own picture name is empty,
  // so the getters decide what appears.
  ShowWildTile(wild);
  ShowStartTiles(wild, second);
}

void BaseMJBK::ShowWildTile(std::uint8_t wild) {
  const float s = S();
  m_pLaiZiBg = AddGiven(this, ResLaiZiBG(), {98 * s, Win().height - 124 * s}, s);
  if (!m_pLaiZiBg) {
    return;
  }
  m_pLaiZiCard = CreateMJCard(wild, 0, BaseMJCard::kPush);
  if (m_pLaiZiCard) {
    const engine::Size size = m_pLaiZiBg->ContentSize();
    // The tile is a child of the plate, so it is placed in the plate's own coordinates, 10 above
    // the middle, and gets no scale of its own.
    m_pLaiZiCard->SetAnchorPoint({0.5f, 0.5f});
    m_pLaiZiCard->SetPosition(size.width / 2, size.height / 2 + 10);
    m_pLaiZiBg->AddChild(m_pLaiZiCard.get());
  }
}

void BaseMJBK::ShowStartTiles(std::uint8_t first, std::uint8_t second) {
  const std::string shadow = ResStartBG();
  if (shadow.empty()) {
    return;
  }
  const float s = S();
  const engine::Size w = Win();
  m_pStartBg = AddPicture(this, shadow, {98 * s, w.height - 124 * s}, s, kStartShadowAnchor);
  const std::array<std::uint8_t, 2> tiles = {first, second};
  const std::array<engine::Vec2, 2> places = {{{77 * s, w.height - 112 * s}, {117 * s, w.height - 112 * s}}};
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    m_pStartCards[i] = CreateMJCard(tiles[i], 0, BaseMJCard::kPush);
    if (m_pStartCards[i]) {
      m_pStartCards[i]->SetAnchorPoint(kStartTileAnchor);
      // Unlike the wild tile, these hang from the layer itself, so each one needs the screen scale
      // and its own removal in ClearHand.
      m_pStartCards[i]->SetScale(s);
      m_pStartCards[i]->SetPosition(places[i]);
      AddChild(m_pStartCards[i].get());
    }
  }
}

void BaseMJBK::UpdateRemainCard(int tilesLeft) {
  if (m_pRemainLabel) {
    m_pRemainLabel->SetString(Number("%d", tilesLeft));
  }
}

void BaseMJBK::ClearHand() {
  Drop(m_pRemainCard);
  Drop(m_pRemainBg);
  Drop(m_pRemainLabel);
  // The tile hangs from its plate and leaves with it, so only the reference is let go here.
  m_pLaiZiCard = nullptr;
  Drop(m_pLaiZiBg);
  Drop(m_pStartBg);
  for (auto& card : m_pStartCards) {
    Drop(card);
  }
}

void BaseMJBK::OnGameEnd() {
  ClearHand();
  m_fTimer = 0;
  SetCurPlayer(-1);
  // Kept digits last only together with countsWholeSeconds: Update then finds 0 before and after
  // and returns. In the other mode the next Update writes "00" anyway.
  if (!m_places.clearsCountdown) {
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
