/*
 * Draws one seat of the table: its head, the cards it reveals in three groups, an animation for a
 * notable group, a score per stage and the finished mark. Places come from kSeatLooks by view
 * number and are scaled by games::S(). ShowNiu is meant to run for groups 1, 2 and 3 in turn,
 * since group 1 empties hand_ and the tables for animations and scores index hand_ as it fills up
 * again. ShowScoreNum needs the group of its stage to be on the table. ShowNiu greys the head, and
 * Reset takes the grey away.
 */
#include "games/trsx/view/tieren_player.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/banker/banker_table.h"
#include "games/common/poker_card.h"
#include "games/common/score_text.h"
#include "games/common/screen.h"
#include "games/trsx/rules/arrangement.h"
#include "games/trsx/view/seat_layout.h"
#include "games/trsx/view/texts.h"
#include "games/trsx/view/tieren_player0.h"

namespace TRSX {

namespace {

constexpr games::ScoreTextLook kScoreLook{
    "game/tierensanxiang/gameend/jia.png",
    "game/tierensanxiang/gameend/jian.png",
    "game/tierensanxiang/gameend/winNum.png",
    "game/tierensanxiang/gameend/loseNum.png",
};

constexpr games::BankerHeadLook kHeadLook{
    "game/tierensanxiang/head_bk.png",
    "game/tierensanxiang/head_vip.png",
    0.65f,
    {-25, 39},
    0.8f,
    ui::CHeadGold::kAlignCenter,
    {0, -70},
    {0, 60},
    {0.5f, 0.5f},
    {255, 255, 255},
};
constexpr engine::Color3B kGrey{166, 166, 166};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr float kShownScale = 0.6f;
constexpr float kGroupAnimationScale = 0.8f;
constexpr int kFinishedZ = 255;
constexpr games::BankerMarkLook kBankerBadge{"game/tierensanxiang/banker.png", {0.5f, 5.5f}, 1, false};
constexpr games::BankerMarkLook kSelectMark{"game/tierensanxiang/select_banker.png", {0, 0}, 0, false};
// The badge follows when the selection has played.
constexpr games::BankerSeatStyle kSeatStyle{
    "game/tierensanxiang/head_ok.png", 0.9f,  0.4f,         180,         kSendCardSound,
    games::CBankerCard::kMoveTime,     false, kBankerBadge, kSelectMark, true,
};
constexpr float kScoreRise = 10;
constexpr float kScoreRiseSeconds = 0.5f;

// The group-3 movement by three-card type; none for the high cards.
constexpr std::array<const char*, 8> kThreeMovements = {
    nullptr, "baozi", "tonghuashun", "jinhua", "shunzi", "duizi", nullptr, nullptr,
};

// Where a group's cards stand from the revealed-card place, and where its animation stands from a shown card.
struct GroupLook {
  engine::Vec2 cardOffset;       // times s
  std::size_t animationCard;     // the hand-list card the animation is placed by
  engine::Vec2 animationOffset;  // times s
};
// The row index is the group number minus one. With the earlier groups on the table, animationCard
// is the group's first card in hand_: one card comes before group 2 and three (1 + 2) before group
// 3.
constexpr std::array<GroupLook, 3> kGroups = {{
    {{0, 0}, 0, {0, 0}},
    {{-82, -45}, 1, {33, -10}},
    {{-220, -90}, 3, {52, -25}},
}};

// A stage score stands beside the last card of its group; views 1 and 2 put it on the other side.
struct StageLook {
  std::size_t card;
  float shift;  // times s, to the left in views 1 and 2
};
// The card index is that of the group's last card in hand_: 0 after one card, 2 after three, 5
// after all six.
constexpr std::array<StageLook, 3> kStages = {{{0, 140}, {2, 200}, {5, 255}}};

const SeatLook& Look(int view) {
  return kSeatLooks[static_cast<std::size_t>(view)];
}

}  // namespace

engine::Ref<CTieRenPlayer> CTieRenPlayer::create(int view) {
  return games::CreateBankerSeat<CTieRenPlayer, CTieRenPlayer0>(view);
}

CTieRenPlayer::CTieRenPlayer(int view) : games::CBankerSeat(view, kSeatStyle) {}

engine::Ref<games::CBankerCard> CTieRenPlayer::NewCard(std::uint8_t card) const {
  auto sprite = games::CBankerCard::CreateCard(card, false);
  if (sprite) {
    sprite->SetLiftsWhenPicked(false);
  }
  return sprite;
}

engine::Vec2 CTieRenPlayer::GetHeadPos() const {
  return Look(view_).head.At(games::Win(), games::S(), games::SW());
}

engine::Vec2 CTieRenPlayer::GetReadyPos() const {
  return Look(view_).ready.At(games::Win(), games::S(), games::SW());
}

float CTieRenPlayer::GetHandCardScale() const {
  return Look(view_).handScale;
}

// The method is const, yet it moves finished_, which it reaches through a reference. Send and
// ShowHandReconnect of the local seat rely on this to bring the mark to the row before showing it.
engine::Vec2 CTieRenPlayer::GetInitNextHandCardPos() const {
  const engine::Vec2 at = NextInRow(Look(view_).firstDealt, Look(view_).dealtStep);
  if (finished_) {
    const float s = games::S();
    const engine::Vec2 beside = Look(view_).finishedFromDealt;
    finished_->SetPosition(at.x + beside.x * s, at.y + beside.y * s);
  }
  return at;
}

engine::Vec2 CTieRenPlayer::DealtPlace(std::size_t n) const {
  const float s = games::S();
  const engine::Vec2 first = Look(view_).firstDealt.At(games::Win(), s, games::SW());
  return {first.x + Look(view_).dealtStep * s * static_cast<float>(n), first.y};
}

engine::Vec2 CTieRenPlayer::GetNextHandCardPos() const {
  return NextInRow(Look(view_).firstShown, kShownStep);
}

void CTieRenPlayer::OnUserEnter(ITablePlayer* player) {
  ShowHead(player, kHeadLook, GetHeadPos(), GetHeadPos());
  // Without a player the seat gets no finished mark, so the other methods test finished_ before
  // using it.
  if (player_ == nullptr) {
    return;
  }
  const float s = games::S();
  finished_ = engine::Sprite::Create("game/tierensanxiang/finish.png");
  if (finished_) {
    finished_->SetScale(s);
    finished_->SetVisible(false);
    AddChild(finished_, kFinishedZ);
  }
}

void CTieRenPlayer::OnUserLeave() {
  games::CBankerSeat::OnUserLeave();
  Drop(finished_);
}

void CTieRenPlayer::Reset() {
  games::CBankerSeat::Reset();
  setSpriteNormal();
  Drop(groupAnimation_);
}

void CTieRenPlayer::setSpriteGray() {
  TintHead(kGrey);
}

void CTieRenPlayer::setSpriteNormal() {
  TintHead(kWhite);
}

// Stops at the shortest of six, the bytes given and the cards in hand. Cards and bytes are matched
// by index, so a face-down card must still stand at the index of its byte.
void CTieRenPlayer::ShowHandCard(const Cards& cards) {
  // A card already up (arranging opened first and turned it) is not turned again.
  for (std::size_t i = 0; i < kHandSize && i < cards.size() && i < hand_.size(); ++i) {
    if (hand_[i]->card() == games::kFaceDown) {
      hand_[i]->ShowCard(cards[i]);
    }
  }
}

void CTieRenPlayer::AddShownCard(std::uint8_t card, engine::Vec2 offset) {
  engine::Node* layer = CardLayer();
  auto sprite = layer == nullptr ? nullptr : NewCard(card);
  if (!sprite) {
    return;
  }
  const float s = games::S();
  const engine::Vec2 at = GetNextHandCardPos();
  sprite->SetScale(kShownScale * s);
  sprite->SetPosition(at.x + offset.x * s, at.y + offset.y * s);
  layer->AddChild(sprite);
  hand_.push_back(sprite);
}

void CTieRenPlayer::ShowNiu(int type, const Cards& cards, int group) {
  if (group < 1 || group > 3) {
    return;
  }
  setSpriteGray();
  const GroupLook& look = kGroups[static_cast<std::size_t>(group - 1)];
  const char* movement = nullptr;
  if (group == 1) {
    if (finished_) {
      finished_->SetVisible(false);
    }
    // Clearing hand_ here makes the revealed cards count from index 0, as kGroups and kStages
    // expect.
    RemoveHand();
  }
  // The group's cards in slot order: the single at 0, the pair at 1 and 2, the three cards at 3 to 5; a card the
  // record does not carry is skipped.
  const std::size_t first = group == 1 ? 0 : (group == 2 ? kPairSlot : kThreeSlot);
  // A group's number is also its card count: group 2 covers indices 1 and 2, group 3 covers 3, 4
  // and 5.
  const std::size_t count = static_cast<std::size_t>(group);
  for (std::size_t i = first; i < first + count && i < cards.size(); ++i) {
    AddShownCard(cards[i], look.cardOffset);
  }
  if (group == 2 && cards.size() > 2 && IsTenAndHalf(cards[1], cards[2])) {
    movement = "shidianban";
  }
  if (group == 3) {
    // The cards are already up at this point, so a type outside 0 to 7 costs only the animation.
    if (type < 0 || type >= static_cast<int>(kThreeMovements.size())) {
      return;
    }
    movement = kThreeMovements[static_cast<std::size_t>(type)];
  }
  // Group 1 ends here, as do a pair that is not ten and a half and the types without a movement.
  // The previous group's animation then stays, because Drop comes only after this test. The size
  // test guards the index below when cards were skipped.
  if (movement == nullptr || look.animationCard >= hand_.size() || CardLayer() == nullptr) {
    return;
  }
  Drop(groupAnimation_);
  groupAnimation_ = engine::Armature::Create("niuniuAnimation");
  const float s = games::S();
  const engine::Vec2 by = hand_[look.animationCard]->Position();
  groupAnimation_->SetScale(kGroupAnimationScale * s);
  groupAnimation_->SetPosition(by.x + look.animationOffset.x * s, by.y + look.animationOffset.y * s);
  CardLayer()->AddChild(groupAnimation_);
  groupAnimation_->Play(movement, 0);
}

void CTieRenPlayer::ShowScoreNum(int score, int stage, int) {
  engine::Node* layer = CardLayer();
  if (layer == nullptr || stage < 1 || stage > 3) {
    return;
  }
  const StageLook& look = kStages[static_cast<std::size_t>(stage - 1)];
  // A stage whose group is not on the table has nothing to stand beside.
  if (look.card >= hand_.size()) {
    return;
  }
  const float s = games::S();
  const engine::Vec2 card = hand_[look.card]->Position();
  // With a stageScoreShift of 1, stage 3 stands 75 - 255 = -180 s from its card, to the left; with
  // 0 it stands 75 s to the right.
  const float shift = look.shift * Look(view_).stageScoreShift;
  auto text = games::BankerScoreText(score, kScoreLook);
  text->SetScale(s);
  text->SetPosition(card.x + (75 - shift) * s, card.y + 10 * s);
  layer->AddChild(text);
  text->RunAction(engine::MoveBy::Create(kScoreRiseSeconds, {0, kScoreRise * s}));
}

// The flag is ignored here: a call shows the mark whatever it says, and ShowNiu hides it again
// when group 1 is revealed. The local seat's override does follow the flag.
void CTieRenPlayer::ShowFinish(bool) {
  if (finished_) {
    finished_->SetVisible(true);
  }
}

}  // namespace TRSX
