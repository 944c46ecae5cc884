/*
 * Builds a tile from a background and a face picture and adds or removes its marks. The tile code,
 * view and use fixed at construction choose the background file and the face's size, turn and
 * height. init takes the tile's content size from the background, and the face and later marks are
 * placed by that size, so init has to run before the marks are added.
 */
#include "games/mahjong/view/base_mj_card.h"

#include <array>
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/system/log.h"
#include "games/mahjong/rules/tile.h"

namespace MJ {

namespace {

// In the order of CardStyle, whose values index this table.
constexpr std::array<const char*, 5> kStyleFolders = {
    "game/common/mahjong/MJCard/Back/Red/",    "game/common/mahjong/MJCard/Back/Green/",
    "game/common/mahjong/MJCard/Back/Blue/",   "game/common/mahjong/MJCard/Back/Purple/",
    "game/common/mahjong/MJCard/Back/Yellow/",
};

constexpr std::array<const char*, 3> kUseNames = {"hand", "push", "oper"};

// How the face sits on its background: by view, and for view 0 by use.
struct FacePlace {
  float scale;
  float rotation;
  float dy;
};

// A view 0 tile in kPush use gets a half-size face 7 above the middle; view 1 gets a half-size
// face turned by -90 and 8 above. Values out of range get a plain half-size face in the middle.
FacePlace FaceOf(int view, BaseMJCard::CardType type) {
  static constexpr std::array<FacePlace, 3> kViewZero = {{{1.0f, 0, -9}, {0.5f, 0, 7}, {1.0f, 0, 12}}};
  static constexpr std::array<FacePlace, 4> kOthers = {{{0.5f, 0, 0}, {0.5f, -90, 8}, {0.5f, 180, 7}, {0.5f, 90, 8}}};
  if (view == 0) {
    return type >= 0 && type < 3 ? kViewZero[type] : kOthers[0];
  }
  return view > 0 && view < 4 ? kOthers[view] : kOthers[0];
}

}  // namespace

BaseMJCard::BaseMJCard(std::uint8_t tile, int view, CardType type)
    : m_cbCard(tile), m_nViewId(view), m_eType(type), m_nSortKey(tile) {}

std::string BaseMJCard::GetCardStyleResPath() const {
  const int style = GetCardStyle();
  // Styles 0 to 3 index the table directly; 4 and everything out of range end at kYellow.
  return kStyleFolders[style >= 0 && style < 4 ? style : kYellow];
}

std::string BaseMJCard::GetCardBgRes() const {
  const char* use = m_eType >= 0 && m_eType < 3 ? kUseNames[m_eType] : "";
  char name[64];
  // A faced tile in view 0 as kHand gives "bg_p0_hand_f.png"; a kTileBack in view 2 as kOper gives
  // "bg_p2_oper_b.png".
  std::snprintf(name, sizeof name, m_strBgFormat.c_str(), m_nViewId, use, m_cbCard != kTileBack ? "f" : "b");
  return GetCardStyleResPath() + name;
}

bool BaseMJCard::init() {
  m_pBg = engine::Sprite::Create(GetCardBgRes());
  if (m_pBg) {
    m_pBg->SetAnchorPoint({0, 0});
    AddChild(m_pBg);
    // Has to precede the face, which is centred by this size.
    SetContentSize(m_pBg->ContentSize());
  }
  if (m_cbCard == kTileBack) {
    return true;
  }
  // A tile the pack has no face for shows its background alone.
  m_pFace = engine::Sprite::Create(TileFaceName(m_cbCard));
  if (!m_pFace) {
    return true;
  }
  const engine::Size size = ContentSize();
  const FacePlace place = FaceOf(m_nViewId, m_eType);
  m_pFace->SetScale(place.scale);
  m_pFace->SetRotation(place.rotation);
  m_pFace->SetPosition(size.width / 2, size.height / 2 + place.dy);
  AddChild(m_pFace);
  return true;
}

void BaseMJCard::SetOpacity(std::uint8_t opacity) {
  engine::Sprite::SetOpacity(opacity);
  for (engine::Sprite* part : {m_pBg.get(), m_pFace.get(), m_pLaiZi.get()}) {
    if (part != nullptr) {
      part->SetOpacity(opacity);
    }
  }
}

void BaseMJCard::CloseCard() {
  // Hidden rather than removed, so Lift can still measure the background.
  if (m_pBg) {
    m_pBg->SetVisible(false);
  }
  if (m_pFace) {
    m_pFace->SetVisible(false);
  }
  m_pBack = engine::Sprite::Create(GetCardStyleResPath() + m_strCloseRes);
  if (m_pBack) {
    m_pBack->SetAnchorPoint({0, 0});
    m_pBack->SetPosition(0, 0);
    AddChild(m_pBack);
  }
}

void BaseMJCard::SetIsLaiZi(bool wild) {
  // The old overlay goes first, so repeated calls never stack two.
  if (m_pLaiZi) {
    m_pLaiZi->RemoveFromParent(true);
    m_pLaiZi = nullptr;
  }
  // Set before the picture is made, so the mark holds even when the picture cannot be created.
  m_bLaiZi = wild;
  if (!wild) {
    return;
  }
  m_pLaiZi = engine::Sprite::Create(m_strLaiZiRes);
  if (!m_pLaiZi) {
    return;
  }
  const engine::Size size = ContentSize();
  m_pLaiZi->SetAnchorPoint({0.5f, 0.5f});
  m_pLaiZi->SetPosition(size.width / 2, size.height / 2);
  AddChild(m_pLaiZi);
  if (m_nViewId == 0) {
    // The same scales FaceOf gives the face, so that overlay and face match.
    m_pLaiZi->SetScale(m_eType == kPush ? 0.5f : 1.0f);
    return;
  }
  m_pLaiZi->SetScale(0.5f);
  if (m_nViewId == 1 || m_nViewId == 3) {
    // The face is already turned: set the turn, do not add to it.
    const float turn = m_nViewId == 1 ? -90.0f : 90.0f;
    if (m_pFace) {
      m_pFace->SetRotation(turn);
    }
    m_pLaiZi->SetRotation(turn);
    m_pLaiZi->SetPosition(size.width / 2, size.height / 2 + 4);
  }
}

void BaseMJCard::SetLastSign() {
  m_pLastSign = engine::Sprite::Create(m_strLastSignRes);
  if (!m_pLastSign) {
    return;
  }
  const engine::Size size = ContentSize();
  // Views 1 and 3 show the tile sideways, and their sign sits lower.
  const float dy = m_nViewId == 1 || m_nViewId == 3 ? 13.0f : 18.0f;
  m_pLastSign->SetAnchorPoint({0.5f, 0});
  m_pLastSign->SetPosition(size.width / 2, size.height / 2 + dy);
  AddChild(m_pLastSign);
  // The jump has no net movement, so repeating it forever does not make the sign drift.
  m_pLastSign->RunAction(engine::RepeatForever::Create(engine::JumpBy::Create(1.0f, {0, 0}, 10, 1).get()).get());
}

float BaseMJCard::Lift() const {
  if (!m_pBg) {
    return 0;
  }
  // The scale turns the tile's own width into the distance moved in its parent: a background 80
  // wide at scale 1.5 gives 18.
  return 0.15f * m_pBg->ContentSize().width * ScaleY();
}

bool BaseMJCard::SetIsSelect(bool select, bool) {
  // The move below is relative, so a repeated call with the same state would lift the tile twice.
  if (select == m_bSelected) {
    return false;
  }
  const float lift = Lift();
  engine::Log("Poker Move dis = %f", lift);
  m_bSelected = select;
  // Lift is measured anew each time, so the tile returns to its old height only if its scale is
  // the same at both calls.
  SetPositionY(PositionY() + (select ? lift : -lift));
  return true;
}

void BaseMJCard::ShowTingArrow() {
  if (m_pTingArrow) {
    m_pTingArrow->RemoveFromParent(true);
    m_pTingArrow = nullptr;
  }
  m_pTingArrow = engine::Sprite::Create(m_strTingArrowRes);
  if (!m_pTingArrow) {
    return;
  }
  const engine::Size size = ContentSize();
  m_pTingArrow->SetAnchorPoint({0.5f, 0});
  // Stands half a lift above the tile's top edge.
  m_pTingArrow->SetPosition(size.width / 2, size.height + Lift() / 2);
  m_pTingArrow->RunAction(engine::RepeatForever::Create(engine::JumpBy::Create(0.5f, {0, 0}, 5, 1).get()).get());
  AddChild(m_pTingArrow);
}

}  // namespace MJ
