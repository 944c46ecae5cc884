// The board's middle of a round: the dice roll, the deal in the order the dice decide, the spectators' and the
// banker's reveal with their combination effects, and the round's full-screen effects.
#include <cstdio>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature_data.h"
#include "engine/render/texture_cache.h"
#include "games/common/screen.h"
#include "games/tyg/view/tyg_board.h"
#include "games/tyg/view/tyg_logic.h"

namespace TYG {

namespace {

// Path of the picture each dealt sprite starts with; SetFace later swaps in the real card.
constexpr char kFaceDown[] = "poker/PokerCard_0.png";
constexpr char kDiceFile[] = "game/tuiyiguo/touzi/touzi.csb";
constexpr char kDiceSound[] = "GameSound/tuiyiguo/sezi.mp3";
constexpr char kDealSound[] = "GameSound/tuiyiguo/sendCard.mp3";
constexpr char kDealTimer[] = "deal";
constexpr int kDiceZ = 1000;
// Level with kDimZ, which also works out to 1000, so between a dealt card and the veil the one
// added later lies on top.
constexpr int kCardZ = 1000;
constexpr int kRestingCardZ = 999;
constexpr int kEffectZ = 1001;
// The veil of the banker's squeeze and the round effects lies just under the effects; the banker's two cards rise
// over it while they are squeezed.
constexpr int kDimZ = kEffectZ - 1;
constexpr int kSqueezedCardZ = kEffectZ;
constexpr float kCardScale = 0.7f;
constexpr float kCombinationScale = 1.3f;
constexpr float kRoundEffectScale = 1.8f;
constexpr std::uint8_t kDimAlpha = 127;

struct RoundEffect {
  const char* sound;
  const char* file;
  const char* armature;
  const char* movement;
};
// The kind given to showAnimationEffects is the index here, so the order of the rows must be kept:
// kind 1 shows tongsha with AllKill.mp3, while kinds 2 and 3 play no sound.
constexpr std::array<RoundEffect, 4> kRoundEffects = {{
    {"GameSound/tuiyiguo/CrdModle/AllFail.mp3", "game/tuiyiguo/eff/tongpei2.csb", "tongpei2", "tongpei"},
    {"GameSound/tuiyiguo/CrdModle/AllKill.mp3", "game/tuiyiguo/eff/tongsha00.csb", "tongsha00", "tongsha"},
    {nullptr, "game/tuiyiguo/eff/KAISHIXIAZHU.csb", "KAISHIXIAZHU", "Animation1"},
    {nullptr, "game/tuiyiguo/eff/KSFP.csb", "KSFP", "Animation1"},
}};

// Doors in reveal order, then the banker.
constexpr std::array<int, kHands> kRevealOrder = {1, 2, 3, 0};

engine::Vec2 Centre() {
  const engine::Size w = games::Win();
  return {w.width / 2, w.height / 2};
}

}  // namespace

// Adds at most one veil, found again by its tag. The squeeze and a round effect can therefore
// share it, and a single RemoveChildByTag(kTagDim) clears it for both.
void CTYGBK::AddDim() {
  if (ChildByTag(kTagDim) != nullptr) {
    return;
  }
  const engine::Size w = games::Win();
  auto dim = engine::ColorLayer::Create({0, 0, 0, kDimAlpha}, w.width, w.height);
  dim->SetPosition(0, 0);
  AddChild(dim, kDimZ, kTagDim);
}

void CTYGBK::runTouZi(int dice) {
  PlayEffect(kDiceSound);
  // Kept because HandOfSprite and SpritesOfHand work out from it whose card each sprite is; deal
  // and reveal must see the same value.
  dice_ = dice;
  engine::ArmatureLibrary::instance().AddFile(kDiceFile);
  auto rolling = engine::Armature::Create("touzi");
  rolling->SetPosition(Centre());
  rolling->SetScale(games::S());
  // Two dice share one number, the first in the low four bits, the second in the next four: 0x53
  // gives d1 = 3 and d2 = 5.
  const int d1 = dice & 0x0F;
  const int d2 = (dice >> 4) & 0x0F;
  engine::WeakRef<CTYGBK> self(this);
  // Acts on whichever event comes first and drops the listener before stopping, so it runs once
  // per armature. The removal is left to an action instead of happening inside the armature's own
  // callback.
  const auto removeOnEvent = [](engine::Armature* armature, engine::MovementEvent, const std::string&) {
    armature->SetMovementListener(nullptr);
    armature->Stop();
    armature->RunAction(engine::RemoveNode::Create());
  };
  rolling->SetMovementListener([self, d1, d2, removeOnEvent](engine::Armature* armature, engine::MovementEvent event,
                                                             const std::string& movement) {
    CTYGBK* board = self.get();
    if (board == nullptr || event != engine::MovementEvent::kLoopComplete || movement != "Animation") {
      return;
    }
    armature->StopAllActions();
    // Swapped before Play, so the events of the goto movement reach the remover and not this
    // lambda again.
    armature->SetMovementListener(removeOnEvent);
    armature->Play("goto" + std::to_string(d1), 0);
    const engine::Vec2 c = Centre();
    armature->SetPosition(c.x - 60, c.y);
    auto second = engine::Armature::Create("touzi");
    second->SetScale(games::S());
    second->SetPosition(c.x + 60, c.y);
    second->SetMovementListener(removeOnEvent);
    board->AddChild(second, kDiceZ);
    second->Play("goto" + std::to_string(d2), 0);
  });
  AddChild(rolling, kDiceZ);
  rolling->Play("Animation", 1);
}

void CTYGBK::showTouZi(int d1, int d2) {
  const engine::Vec2 c = Centre();
  const std::array<int, 2> faces = {d1, d2};
  for (int i = 0; i < 2; ++i) {
    RemoveChildByTag(kTagDie1 + i);
    char frame[16];
    // The 4 belongs to the frame name and not to the face: face 3 asks for 34.png.
    std::snprintf(frame, sizeof frame, "%d4.png", faces[static_cast<std::size_t>(i)]);
    if (auto die = engine::Sprite::CreateWithFrameName(frame)) {
      die->SetPosition(c.x + (i == 0 ? -60.0f : 60.0f), c.y);
      AddChild(die, 0, kTagDie1 + i);
    }
  }
}

// Hand 0 is the banker and hands 1 to 3 stand at doors_[0] to doors_[2], which must exist by then.
// In the banker's own view that pair lies just below the middle of the screen instead of near the
// top.
engine::Vec2 CTYGBK::CardTarget(int hand, int which, bool bankerView) const {
  const engine::Size w = games::Win();
  if (hand == 0) {
    const float dx = which == 0 ? -1.0f : 1.0f;
    return bankerView ? engine::Vec2{w.width / 2 + 60 * dx, w.height / 2 - 80}
                      : engine::Vec2{w.width / 2 + 50 * dx, w.height - 100};
  }
  const engine::Sprite* door = doors_[static_cast<std::size_t>(hand - 1)].get();
  const float x = door->PositionX();
  const float y = door->PositionY();
  const float dw = door->ContentSize().width;
  const float dh = door->ContentSize().height;
  // For a door at x 300 and 400 wide, the banker's view puts the cards at 280 and 460, the other
  // view at 285 and 455.
  if (which == 0) {
    return {x + dw / 4 - (bankerView ? 120.0f : 115.0f), y + dh};
  }
  return {x + 3 * dw / 4 - (bankerView ? 140.0f : 145.0f), y + dh};
}

// Stacks the face-down sprites above the top edge and starts the timer; DealNext then sends off
// one per tick. hands_ has to be filled after clearPickCard, which zeroes it. The first argument
// is not used.
void CTYGBK::pickCard(int, const Hand& banker, const Hand& door1, const Hand& door2, const Hand& door3, int ownChair) {
  // A new deal starts from an empty table, whatever an earlier round or a reconnect left.
  clearPickCard();
  hands_ = {banker, door1, door2, door3};
  bankerView_ = ownChair == banker_;
  const engine::Size w = games::Win();
  for (int k = 0; k < kDealtCards; ++k) {
    auto card = engine::Sprite::Create(kFaceDown);
    // A sprite that can't be created is left out, and cards_ then stays short of kDealtCards.
    // DealNext and both reveals test for the full count, so such a round deals and turns nothing.
    if (!card) {
      continue;
    }
    card->SetAnchorPoint({0.5f, 0.75f});
    card->SetScale(kCardScale);
    card->SetPosition(w.width / 2, w.height + card->ContentSize().height + 20);
    AddChild(card, kCardZ);
    cards_.push_back(card);
  }
  dealCount_ = static_cast<int>(cards_.size());
  Unschedule(kDealTimer);
  Schedule(
      kDealTimer, [this](float) { DealNext(); }, kDealStep);
}

// dealCount_ counts down while k counts up: with 8 left k is 0, with 3 left k is 5. Sprites 0 to 3
// are the first cards of the four hands, 4 to 7 the second ones.
void CTYGBK::DealNext() {
  if (dealCount_ <= 0 || cards_.size() != kDealtCards) {
    dealCount_ = 0;
    Unschedule(kDealTimer);
    return;
  }
  const int k = kDealtCards - dealCount_;
  engine::Sprite* card = cards_[static_cast<std::size_t>(k)].get();
  card->StopAllActions();
  // The flight lasts as long as the timer's step, so a card lands about when the next one leaves.
  card->RunAction(engine::MoveTo::Create(kDealStep, CardTarget(HandOfSprite(dice_, k), k < 4 ? 0 : 1, bankerView_)));
  PlayEffect(kDealSound);
  --dealCount_;
  if (dealCount_ == 0) {
    Unschedule(kDealTimer);
  }
}

// A card value of 0 stands for not known. A single 0 in any hand makes this false, and SetFace
// then leaves the pictures as they are.
bool CTYGBK::HasAllHands() const {
  for (const Hand& hand : hands_) {
    if (hand[0] == 0 || hand[1] == 0) {
      return false;
    }
  }
  return true;
}

// An index outside cards_, incomplete hands or a missing picture change nothing, so a late
// callback may still arrive after clearPickCard has emptied the table.
void CTYGBK::SetFace(int sprite, Card card) {
  if (sprite < 0 || sprite >= static_cast<int>(cards_.size()) || !HasAllHands()) {
    return;
  }
  if (engine::Texture* texture = engine::TextureCache::instance().Add(CardPicture(card))) {
    cards_[static_cast<std::size_t>(sprite)]->SetTexture(texture);
  }
}

// CardPoint with 0 gives a name that serves as both file stem and armature name; the reveals call
// it with 1 for the sound. The effect is kept in effects_ so that clearPickCard can stop and
// remove it.
engine::Ref<engine::Armature> CTYGBK::AddCombination(int hand, engine::Vec2 at) {
  const Hand& cards = hands_[static_cast<std::size_t>(hand)];
  const std::string name = CardPoint(cards[0], cards[1], 0);
  engine::ArmatureLibrary::instance().AddFile("game/tuiyiguo/eff/" + name + ".csb");
  auto effect = engine::Armature::Create(name);
  effect->SetScale(kCombinationScale);
  effect->SetPosition(at);
  AddChild(effect, kEffectZ);
  effect->Play("Animation1", 0);
  effects_.push_back(effect);
  return effect;
}

void CTYGBK::opCardToNoZhuang(int) {
  // The reveal works on the eight dealt sprites; without them there is nothing to turn.
  if (cards_.size() != kDealtCards) {
    return;
  }
  TurnStep(0);
}

// Shows one hand in about 0.7 seconds (0.2 + 0.2 + 0.2 + 0.1), and its last action calls the next
// step, so four hands take about 2.8. Step 4 ends the chain, and so does a table cleared in
// between.
void CTYGBK::TurnStep(int step) {
  if (step >= kHands || cards_.size() != kDealtCards) {
    return;
  }
  const int hand = kRevealOrder[static_cast<std::size_t>(step)];
  const auto sprites = SpritesOfHand(dice_, hand);
  engine::Sprite* first = cards_[static_cast<std::size_t>(sprites[0])].get();
  engine::Sprite* second = cards_[static_cast<std::size_t>(sprites[1])].get();
  // Both places are read before anything moves, since the second card slides onto the first and
  // must come back. The deal has to be over by now, or home would be a point in mid-flight.
  const engine::Vec2 home = second->Position();
  const engine::Vec2 onFirst = first->Position();
  const Hand cards = hands_[static_cast<std::size_t>(hand)];
  engine::WeakRef<CTYGBK> self(this);
  second->StopAllActions();
  // After the first quarter turn the second card is edge-on, which hides its change of picture;
  // the first card changes while the second lies on it.
  second->RunAction(engine::Sequence::Create({
      engine::OrbitTurn::Create(0.2f, 0, -90),
      engine::Call::Create([self, sprites, cards] {
        if (CTYGBK* board = self.get()) {
          board->SetFace(sprites[1], cards[1]);
        }
      }),
      engine::OrbitTurn::Create(0.2f, 90, -90),
      engine::MoveTo::Create(0.2f, onFirst),
      engine::Call::Create([self, sprites, cards] {
        if (CTYGBK* board = self.get()) {
          board->SetFace(sprites[0], cards[0]);
        }
      }),
      engine::MoveTo::Create(0.1f, home),
      engine::Call::Create([self, step, hand] {
        CTYGBK* board = self.get();
        if (board == nullptr) {
          return;
        }
        board->TurnStep(step + 1);
        if (hand == 0) {
          const engine::Size w = games::Win();
          board->AddCombination(0, {w.width / 2, w.height - 160});
        } else {
          const engine::Sprite* door = board->door(hand - 1);
          board->AddCombination(hand, {door->PositionX(), door->PositionY() - 20});
        }
        const Hand& shown = board->hands()[static_cast<std::size_t>(hand)];
        PlayEffect(CardPoint(shown[0], shown[1], 1).c_str());
      }),
  }));
}

// Turns the six door cards together and leaves the banker's two face down for BankerSqueeze, which
// follows once the doors are open.
void CTYGBK::opCardToZhuang() {
  if (cards_.size() != kDealtCards) {
    return;
  }
  const auto bankerSprites = SpritesOfHand(dice_, 0);
  engine::WeakRef<CTYGBK> self(this);
  for (int k = 0; k < kDealtCards; ++k) {
    if (k == bankerSprites[0] || k == bankerSprites[1]) {
      continue;
    }
    const int hand = HandOfSprite(dice_, k);
    const Card card = hands_[static_cast<std::size_t>(hand)][k < 4 ? 0 : 1];
    engine::Sprite* sprite = cards_[static_cast<std::size_t>(k)].get();
    sprite->StopAllActions();
    sprite->RunAction(
        engine::Sequence::Create({engine::OrbitTurn::Create(0.3f, 0, -90), engine::Call::Create([self, k, card] {
                                    if (CTYGBK* board = self.get()) {
                                      board->SetFace(k, card);
                                    }
                                  }),
                                  engine::OrbitTurn::Create(0.3f, 90, -90)}));
  }
  // Two turns of 0.3 make 0.6 seconds, plus a pause of 0.2. The wait runs on the board and not on
  // a card, so clearPickCard does not stop it; BankerSqueeze therefore checks cards_ again.
  RunAction(engine::Sequence::Create({engine::Delay::Create(0.6f + 0.2f), engine::Call::Create([self] {
                                        if (CTYGBK* board = self.get()) {
                                          board->BankerSqueeze();
                                        }
                                      })}));
}

// The banker's two cards run separate action chains on the same clock, so a changed duration in
// one needs a matching change in the other.
void CTYGBK::BankerSqueeze() {
  if (cards_.size() != kDealtCards) {
    return;
  }
  for (int d = 0; d < kDoors; ++d) {
    AddCombination(d + 1, doors_[static_cast<std::size_t>(d)]->Position());
  }
  const engine::Size w = games::Win();
  const engine::Vec2 left{w.width / 2 - 60, w.height / 2 - 80};
  const engine::Vec2 right{w.width / 2 + 60, w.height / 2 - 80};
  const auto sprites = SpritesOfHand(dice_, 0);
  bankerCards_ = sprites;
  engine::Sprite* first = cards_[static_cast<std::size_t>(sprites[0])].get();
  engine::Sprite* second = cards_[static_cast<std::size_t>(sprites[1])].get();
  // Over the veil, the second card over the first, and the banker's combination, added later, over both.
  first->SetLocalZOrder(kSqueezedCardZ);
  second->SetLocalZOrder(kSqueezedCardZ);
  first->RunAction(engine::Parallel::Create({engine::MoveTo::Create(0.6f, left), engine::ScaleTo::Create(0.3f, 1.2f)}));
  // At 1.4 seconds the second card is back on the right (0.3 + 0.2 + 0.2 + 0.3 + 0.2 + 0.2), and
  // from there both cards shrink together.
  first->RunAction(engine::Sequence::Create({engine::Delay::Create(1.4f), engine::ScaleTo::Create(0.3f, 1)}));
  second->RunAction(
      engine::Parallel::Create({engine::MoveTo::Create(0.3f, right), engine::ScaleTo::Create(0.3f, 1.2f)}));
  AddDim();
  const Hand cards = hands_[0];
  engine::WeakRef<CTYGBK> self(this);
  second->RunAction(engine::Sequence::Create({
      engine::Delay::Create(0.3f),
      engine::OrbitTurn::Create(0.2f, 0, -90),
      engine::Call::Create([self, sprites, cards] {
        if (CTYGBK* board = self.get()) {
          board->SetFace(sprites[1], cards[1]);
        }
      }),
      engine::OrbitTurn::Create(0.2f, 90, -90),
      engine::Delay::Create(0.3f),
      engine::MoveTo::Create(0.2f, left),
      engine::Call::Create([self, sprites, cards] {
        if (CTYGBK* board = self.get()) {
          board->SetFace(sprites[0], cards[0]);
        }
      }),
      engine::MoveTo::Create(0.2f, right),
      engine::ScaleTo::Create(0.3f, 1),
      engine::Call::Create([self, cards] {
        CTYGBK* board = self.get();
        if (board == nullptr) {
          return;
        }
        const engine::Size size = games::Win();
        board->AddCombination(0, {size.width / 2, size.height / 2 - 140});
        PlayEffect(CardPoint(cards[0], cards[1], 1).c_str());
      }),
  }));
}

// Lays the cards out at once, with no timer or flight. dice_ must already hold the round's dice.
// cards_ gets the same order as in pickCard, so either reveal can follow.
void CTYGBK::setCardDate(const Hand& banker, const Hand& door1, const Hand& door2, const Hand& door3,
                         bool localBanker) {
  // A reconnect may come while cards of a round are still shown: they go first.
  clearPickCard();
  hands_ = {banker, door1, door2, door3};
  bankerView_ = localBanker;
  for (int k = 0; k < kDealtCards; ++k) {
    auto card = engine::Sprite::Create(kFaceDown);
    if (!card) {
      continue;
    }
    card->SetAnchorPoint({0.5f, 0.75f});
    card->SetScale(kCardScale);
    const int hand = HandOfSprite(dice_, k);
    const int which = k < 4 ? 0 : 1;
    if (hand == 0) {
      const engine::Size w = games::Win();
      card->SetPosition(w.width / 2 + (which == 0 ? -60.0f : 60.0f), localBanker ? w.height / 2 - 80 : w.height - 100);
    } else {
      card->SetPosition(CardTarget(hand, which, true));
    }
    AddChild(card, kRestingCardZ);
    cards_.push_back(card);
  }
}

// May be called on an empty table. Each sprite's actions stop before it leaves, so no pending step
// works on a removed card. hands_ becomes all zeros, which makes HasAllHands false; dice_ and the
// veil are left alone.
void CTYGBK::clearPickCard() {
  Unschedule(kDealTimer);
  dealCount_ = 0;
  for (const auto& card : cards_) {
    card->StopAllActions();
    card->RemoveFromParent();
  }
  cards_.clear();
  for (const auto& effect : effects_) {
    effect->Stop();
    effect->RemoveFromParent();
  }
  effects_.clear();
  hands_ = {};
}

void CTYGBK::showAnimationEffects(int kind, bool run) {
  if (!run || kind < 0 || kind >= static_cast<int>(kRoundEffects.size())) {
    return;
  }
  const RoundEffect& look = kRoundEffects[static_cast<std::size_t>(kind)];
  AddDim();
  if (look.sound != nullptr) {
    PlayEffect(look.sound);
  }
  engine::ArmatureLibrary::instance().AddFile(look.file);
  auto effect = engine::Armature::Create(look.armature);
  effect->SetPosition(Centre());
  effect->SetScale(kRoundEffectScale * games::S());
  engine::WeakRef<CTYGBK> self(this);
  // The first movement event of any kind ends the effect. The veil goes by its tag, so one that
  // BankerSqueeze had put up is taken down here as well.
  effect->SetMovementListener([self](engine::Armature* armature, engine::MovementEvent, const std::string&) {
    armature->SetMovementListener(nullptr);
    armature->Stop();
    armature->RunAction(engine::RemoveNode::Create());
    if (CTYGBK* board = self.get()) {
      board->RemoveChildByTag(kTagDim);
    }
  });
  AddChild(effect, kEffectZ);
  effect->Play(look.movement, 1);
}

}  // namespace TYG
