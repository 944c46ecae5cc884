/*
 * Builds a panel of guess buttons for one piece and writes the chosen value onto that piece.
 * Creation checks the piece and the panel picture, lays the buttons out from a fixed grid and adds
 * the finished marker to the running scene. A click on a grid item or on the clear button ends in
 * the same handler, which sets the mark and takes the marker down. The piece is held weakly, so it
 * may disappear while the panel is open.
 */
#include "games/army_chess/view/chess_marker.h"

#include <array>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/army_chess/view/res.h"
#include "games/army_chess/view/ui_button.h"
#include "ui/ordered_touch_node.h"

namespace Kardombel {

namespace {
constexpr std::array<float, 4> kColumnsX{75, 143, 211, 279};
struct GridRow {
  float y;
  std::array<int, 4> values;
};
// Each row gives a height on the panel and four values, one per entry of kColumnsX. A 0 is an
// empty place: the last one, at x 279 and y 179, gets no button, so the grid yields at most 15
// items.
constexpr std::array<GridRow, 4> kGrid{{
    {396, {1, 2, 3, 4}},
    {319, {18, 17, 16, 15}},
    {249, {14, 13, 12, 11}},
    {179, {21, 22, 23, 0}},
}};
constexpr float kClearY = 55;
constexpr engine::Color3B kGrey{100, 100, 100};

// The face on an item, null for the plain signs.
const char* FaceOf(int value) {
  switch (value) {
    case 11:
      return "font_pai_b";
    case 12:
      return "font_lian_b";
    case 13:
      return "font_ying_b";
    case 14:
      return "font_tuan_b";
    case 15:
      return "font_lv_b";
    case 16:
      return "font_shi_b";
    case 17:
      return "font_jun_b";
    case 18:
      return "font_40_b";
    case 21:
      return "font_bomb_c";
    case 22:
      return "font_bomb_b";
    case 23:
      return "font_bomb_a";
    default:
      return nullptr;
  }
}
}  // namespace

engine::Ref<ChessMarker> ChessMarker::create(Chess* chess) {
  auto marker = engine::MakeRef<ChessMarker>();
  if (!marker->init(chess)) {
    return nullptr;
  }
  // Without a running scene the marker is still returned, but it has no parent and the caller's
  // reference is what keeps it alive.
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    scene->AddChild(marker, 10000);
  }
  return marker;
}

ChessMarker::ChessMarker() : MyDialogBase({0, 0, 0, 0}) {}

int ChessMarker::BombArm(int value) {
  switch (value) {
    case 21:
      return kAirForce;
    case 22:
      return kNavy;
    case 23:
      return kArmy;
    default:
      return 0;
  }
}

bool ChessMarker::init(Chess* chess) {
  if (chess == nullptr) {
    return false;
  }
  chess_ = chess;
  SetContentSize(KDB_winSize());
  // The panel must exist before the buttons, since the clear button and the grid items become its
  // children and use its coordinates.
  panel_ = engine::Sprite::Create(KDB_resPath("mark/pannel.png"));
  if (!panel_) {
    return false;
  }
  const engine::Size w = KDB_winSize();
  panel_->SetPosition(w.width / 2, w.height / 2);
  AddChild(panel_);
  if (auto clear = ui_createButton("mark/clear.png", kButtonOrange)) {
    clear->SetPosition(panel_->ContentSize().width / 2, kClearY);
    clear->setPriority(-1);
    // The clear button sends 0, a value that no grid item can send because createItem skips it.
    clear->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { onClickItem(0); });
    panel_->AddChild(clear);
  }
  items_.reserve(kGrid.size() * kColumnsX.size());
  for (const GridRow& row : kGrid) {
    for (std::size_t i = 0; i < kColumnsX.size(); ++i) {
      createItem(kColumnsX[i], row.y, row.values[i]);
    }
  }
  return true;
}

void ChessMarker::createItem(float x, float y, int value) {
  if (value == 0) {
    return;
  }
  std::string picture;
  // Values 1 to 4 have a picture of their own, such as mark/s_3.png for 3. Higher values share a
  // blank background, bg0 from 21 up and bg1 below that, and get their face as a child sprite.
  if (value <= 4) {
    picture = KDB_resPathFormat("mark/s_%d.png", value);
  } else {
    picture = KDB_resPath(value >= 21 ? "chess/bg0.png" : "chess/bg1.png");
  }
  auto item = ui::CButton::create(picture.c_str());
  if (!item) {
    return;
  }
  item->m_nPressStyle = ui::CButton::kPressShrink;
  item->SetPosition(x, y);
  item->SetTag(value);
  item->setPriority(-1);
  item->setButtonEvent(ui::CButton::kClicked, [this, value](ui::CButton::BtEvent) { onClickItem(value); });
  engine::Ref<engine::Sprite> face;
  if (const char* name = FaceOf(value)) {
    face = engine::Sprite::Create(KDB_resPathFormat("chess/%s.png", name));
    if (face) {
      const engine::Size size = item->ContentSize();
      face->SetPosition(size.width / 2, size.height / 2);
      item->AddChild(face, 1);
    }
  }
  const Chess* chess = chess_.get();
  const int arm = BombArm(value);
  // A bomb guess stays enabled only if its arm equals the arm of the piece's code. For a navy
  // piece, 22 can be clicked while 21 and 23 are disabled and their faces greyed. Values with arm
  // 0 skip this test.
  if (arm != 0 && chess != nullptr && arm != ArmOf(chess->code())) {
    item->setEnabled(false);
    if (face) {
      face->SetColor(kGrey);
    }
  }
  panel_->AddChild(item);
  // An item whose picture failed to load never gets here, so an index in items_ is not a fixed
  // grid place; the tag holds the value.
  items_.push_back(item);
}

bool ChessMarker::hitTest(const engine::Touch& touch) {
  return ui::HitTestScaled(*panel_, touch);
}

void ChessMarker::onClickItem(int value) {
  // Removal from the parent may drop the last other reference while this click is still being
  // handled, so a local one keeps the marker alive to the end.
  engine::Ref<ChessMarker> keep(this);
  Chess* chess = chess_.get();
  // The piece may have been destroyed or taken off the board since the marker opened. The mark is
  // then skipped, but the marker still closes.
  if (chess != nullptr && chess->Parent() != nullptr) {
    chess->setMark(value);
  }
  RemoveFromParent();
}

}  // namespace Kardombel
