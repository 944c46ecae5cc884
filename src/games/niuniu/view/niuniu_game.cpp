/*
 * Plays a round by passing each server record to the seats: the deal, the grabbing of the bank,
 * the banker's naming, the bets, the declarations and the settlement. Every phase changes the one
 * banner held in tip_, and a new banner replaces the old. OnBankerMsg stores the banker and bet
 * value, because a roulette may run before NameBanker uses them. Reconnect and game state records
 * share RestoreHand, which rebuilds the seats through the same seat calls as live play but without
 * voices. The seats must exist before a record arrives, so init has to finish first.
 */
#include "games/niuniu/view/niuniu_game.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "engine/layout/armature_data.h"
#include "engine/render/texture.h"
#include "engine/widget/sprite.h"
#include "games/common/chair_list.h"
#include "games/common/screen.h"
#include "games/common/seat_lookup.h"
#include "games/common/tiled_sprite.h"
#include "games/niuniu/rules/rules_text.h"
#include "games/niuniu/view/sounds.h"
#include "games/niuniu/view/texts.h"
#include "services/listen.h"
#include "ui/button.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"

namespace NN {

namespace {

// The animations the table loads while it is on stage; the start animation's file is loaded by each deal.
constexpr std::array<const char*, 4> kAnimationFiles = {
    "game/niuniu/skelstudio/niuniuAnimation/niuniuAnimation.csb",
    "game/niuniu/skelstudio/winAnimation/winAnimation.csb",
    "game/niuniu/skelstudio/loseAnimation/loseAnimation.csb",
    "game/niuniu/skelstudio/selbankerAnimation/selbankerAnimation.csb",
};
constexpr char kStartAnimationFile[] = "game/niuniu/skelstudio/startAnimation/startAnimation.csb";
const games::BankerChrome kChrome{
    {"game/niuniu/bk/zhuangshi_lt.png", "game/niuniu/bk/zhuangshi_lb.png", "game/niuniu/bk/zhuangshi_rt.png",
     "game/niuniu/bk/zhuangshi_rb.png"},
    1,
    {"game/common/TableButton/Wood/Back.png", 50, 55},
    {"game/common/TableButton/Wood/Help.png", 50, 145},
    {"game/common/TableButton/Wood/Chat.png", 50, 580},
    {"game/common/TableButton/Wood/Voice1.png", "game/common/TableButton/Wood/Voice2.png"},
    100,
    {50, 200},
    false,
    "game/niuniu/NNmatchName.png",
    kGameTitle,
};

constexpr games::BaseScoreLook kBaseScore{kBaseScorePrefix, 24, {122, 84, 24}, {0.5f, 0.5f}, {0, -115}};
// Keeps effectLayer_ above children that are added later without an order of their own, such as
// the banners and the roulette's dim layer.
constexpr int kEffectZ = 10000;
// 127 of 255, so the table stays about half visible under the black layer while the roulette runs.
constexpr std::uint8_t kDimAlpha = 127;
constexpr float kDimFade = 0.5f;
constexpr float kRemoveAfter = 0.01f;

using games::CardsOf;

// The five cards a shown hand of the chair has in a restore record's map; empty when the chair is not there.
Cards ShownCardsOf(const plovex::ShownCardsByChair& map, int chair) {
  return games::CardsAtChair(map, chair);
}

using games::AtChair;
using games::ByteAtChair;
using games::SignedByteAtChair;

}  // namespace

engine::Ref<CNiuNiuGame> CNiuNiuGame::create() {
  return games::CreateBankerTable<CNiuNiuGame>();
}

namespace {

// The values are matched to the style's fields by position, so a new or moved entry must follow
// the order in which BankerTableStyle declares them.
const games::BankerTableStyle kTableStyle{
    "game/niuniu/game_head_goldIcon.png",
    kCoinsSound,
    {"game/niuniu/gameend/jia.png", "game/niuniu/gameend/jian.png", "game/niuniu/gameend/winNum.png",
     "game/niuniu/gameend/loseNum.png"},
    // Hung a little low: the middle button covers the whole base-score box, and the row clears the side hands.
    {"game/niuniu/start.png", "game/niuniu/changeTable.png", "game/niuniu/share.png", 0.875f},
    0,
    40,
    false,
    kShareText,
    kBubbleLooks,
    kAnimationFiles,
    kPhrases,
    // The scores rise beside the plates: the local one right of its plate and banker badge, the side ones above
    // theirs (left of the badge), the top ones up to just under their cards, by the cards' inner end, so that the
    // side seats' scores keep the corners above them to themselves.
    {{
        {{0, 0.5f}, {134, 0}},
        {{0.5f, 0}, {-40, 48}},
        {{0, 1}, {-199, -215}},
        {{1, 1}, {199, -215}},
        {{0.5f, 0}, {-20, 48}},
    }},
    kMusic,
};

}  // namespace

// Binds each record type to its handler. The handlers reach for seats that only init installs, so
// no record may be delivered between construction and init.
CNiuNiuGame::CNiuNiuGame() : games::CBankerTableOf<CNiuNiuPlayer>(kTableStyle) {
  using services::Listen;
  Listen<plovex::MSG_NN_SENDCARD>(Host(), [this](auto& m) { OnSendCardMsg(m); });
  Listen<plovex::MSG_NN_QIANG>(Host(), [this](auto& m) { OnQiangMsg(m); });
  Listen<plovex::MSG_NN_BANKER>(Host(), [this](auto& m) { OnBankerMsg(m); });
  Listen<plovex::MSG_NN_DOWNCHIP>(Host(), [this](auto& m) { OnDownChipMsg(m); });
  Listen<plovex::MSG_NN_DOWNCHIP_FINISHED>(Host(), [this](auto& m) { OnDownChipFinishedMsg(m); });
  Listen<plovex::MSG_NN_SHOWCARD>(Host(), [this](auto& m) { OnShowCardMsg(m); });
  Listen<plovex::MSG_NN_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<plovex::MSG_NN_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<plovex::MSG_NN_GAMESTATE>(Host(), [this](auto& m) { OnGameStateMsg(m); });
}

// Builds the table from back to front, since children of equal order are drawn in the order they
// are added: felt, corners, table picture, base score, card layers, seats and finally the buttons.
// A failing base init returns before anything is built.
bool CNiuNiuGame::init() {
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  const float s = games::S();
  const float sw = games::SW();
  const engine::Size w = games::Win();
  // The width is divided by s because the sprite is scaled by s afterwards. With sw 1 and s 0.5
  // the rectangle is 2048 wide and covers 1024 on screen.
  if (auto felt = games::TiledSprite("game/niuniu/bk/tableBk.png", {0, 0, 1024 * sw / s, 1024},
                                     engine::Texture::Wrap::kClamp)) {
    felt->SetAnchorPoint({0, 0});
    felt->SetPosition(0, 0);
    felt->SetScale(s);
    AddChild(felt);
  }
  AddCorners(kChrome);
  if (auto table = engine::Sprite::Create("game/niuniu/bk/table.png")) {
    table->SetScale(s);
    table->SetPosition(w.width / 2, w.height / 2);
    AddChild(table);
  }
  AddBaseScore(kBaseScore);

  // Dealt cards get a layer below the one for shown cards. The layers are created before the
  // seats, which put their revealed cards on a card layer.
  dealLayer_ = engine::Layer::Create();
  cardLayer_ = engine::Layer::Create();
  effectLayer_ = engine::Layer::Create();
  AddChild(dealLayer_);
  AddChild(cardLayer_);
  AddChild(effectLayer_, kEffectZ);

  // The factory gives view 0 the local seat class and the other views the plain one; the cast to
  // the base seat type is what InstallSeats works with.
  InstallSeats([](int view) { return engine::Ref<games::CBankerSeat>(CNiuNiuPlayer::create(view)); }, *this, 0);

  AddChrome(kChrome, std::string(RulesText()));
  return true;
}

// Removes the current banner first, so at most one is on the table. If the new one can't be
// created, none is left showing.
void CNiuNiuGame::ShowNNTipMsg(int tipType, bool flag) {
  HideNNTipMsg();
  tip_ = CNiuNiuTip::create(tipType, flag);
  if (tip_) {
    AddChild(tip_);
  }
}

// Clearing tip_ makes a second call do nothing and lets tip() report that no banner is up.
void CNiuNiuGame::HideNNTipMsg() {
  if (tip_) {
    tip_->RemoveFromParent();
    tip_ = nullptr;
  }
}

// Starts the deal for all five cards but stores only four of the local player's. The fifth becomes
// known with the record that ends the betting.
void CNiuNiuGame::OnSendCardMsg(plovex::MSG_NN_SENDCARD& msg) {
  // The callback reads myCards_ when it runs, not a copy taken here, so the cards assigned below
  // must be in place by then.
  DealThenTurnLocal(kHandSize, [this] { OnShowMyCard(); });
  const Cards cards = CardsOf(msg.cards);
  // Filling with face-down cards first keeps the hand at four entries when the record brings
  // fewer: three cards leave the fourth face down.
  myCards_.assign(4, games::kFaceDown);
  for (std::size_t i = 0; i < 4 && i < cards.size(); ++i) {
    myCards_[i] = cards[i];
  }

  // The library has to know the file before the armature can be created by name.
  engine::ArmatureLibrary::instance().AddFile(kStartAnimationFile);
  auto start = engine::Armature::Create("startAnimation");
  const float s = games::S();
  const engine::Size w = games::Win();
  start->SetPosition(w.width / 2, w.height / 2);
  start->SetScale(s);
  start->SetMovementListener([](engine::Armature* played, engine::MovementEvent event, const std::string& movement) {
    if (event == engine::MovementEvent::kComplete && movement == "play") {
      played->Stop();
      // Removed by an action, after the armature has finished its own frame.
      played->RunAction(engine::RemoveNode::Create());
    }
  });
  AddChild(start);
  start->Play("play", 0);

  PlaySound(kStartSound);
}

// Runs once the deal is over: turns the four known cards and only then opens the grab, so the
// player decides with the cards in view.
void CNiuNiuGame::OnShowMyCard() {
  seat(0)->ShowHandCard(myCards_);
  seat(0)->StartCallBank();
  ShowNNTipMsg(CNiuNiuTip::kTipGrab, false);
}

// Shows and voices a seat's grab, including a multiple of 0. Only the local player's own answer
// changes the banner to waiting; a chair without a seat is ignored.
void CNiuNiuGame::OnQiangMsg(plovex::MSG_NN_QIANG& msg) {
  CNiuNiuPlayer* seat = GetPlayerByChairId(msg.chair.value());
  if (seat == nullptr) {
    return;
  }
  seat->OnUserCallBank(msg.multiple.value());
  PlaySound(QiangVoice(seat->IsMale(), msg.multiple.value()));
  if (seat->GetViewId() == 0) {
    ShowNNTipMsg(CNiuNiuTip::kTipGrabWait, false);
  }
}

// Keeps the banker and bet value in members because the roulette path names the banker later, when
// this record is gone.
void CNiuNiuGame::OnBankerMsg(plovex::MSG_NN_BANKER& msg) {
  bankerChair_ = msg.bankerChair.value();
  // The cast keeps the value within 0 to 255, so a negative one wraps: -56 becomes 200.
  betValue_ = static_cast<std::uint8_t>(msg.betValue.value());
  const std::string flags(msg.candidateByChair.bytes());
  bool anyCandidate = false;
  for (int chair = 0; chair < kChairs; ++chair) {
    anyCandidate = anyCandidate || ByteAtChair(flags, chair) != 0;
  }
  // A roulette with no candidate to run over names the banker at once.
  if (msg.roulette.value() && anyCandidate) {
    // The roulette only starts here; bets stay closed until OnSelectBankerFinished calls
    // NameBanker.
    OnSelectBanker(flags);
    HideNNTipMsg();
    return;
  }
  NameBanker(bankerChair_, betValue_, false);
}

// Ends the grab for every seat in the hand: the banker gets its badge and highlight and keeps its
// grab sign, while the others lose theirs and are asked to bet. After a roulette it also switches
// off the highlight that the last step left on another seat.
void CNiuNiuGame::NameBanker(int bankerChair, int betValue, bool byRoulette) {
  // A chair outside the table gives -1, which matches no view, so after a roulette no seat is
  // marked and all are asked to bet.
  const int bankerView = bankerChair >= 0 && bankerChair < kChairs ? CalcViewId(bankerChair) : -1;
  for (CNiuNiuPlayer* seat : Seats()) {
    if (!seat->IsUserExist() || !seat->IsGaming()) {
      continue;
    }
    const bool banker = byRoulette ? seat->GetViewId() == bankerView : seat->GetChairId() == bankerChair;
    if (banker) {
      seat->SetBanker(true);
      seat->ShowSelectBanker(true, true);
    } else {
      if (byRoulette) {
        seat->ShowSelectBanker(false, false);
      }
      // The grab sign goes before betting opens, because the chip sign is drawn at the same place.
      seat->CleanQiangSign();
      seat->StartDownChip(betValue);
    }
  }
  // Has to follow the loop, since the banner depends on whether seat 0 was just made banker.
  ShowBetBanner();
}

void CNiuNiuGame::ShowBetBanner() {
  if (seat(0)->IsBanker()) {
    ShowNNTipMsg(CNiuNiuTip::kTipBetWait, true);
  } else {
    ShowNNTipMsg(CNiuNiuTip::kTipBet, false);
  }
}

// Collects the candidates as view ids, resets the counters and runs the highlight over them on a
// dimmed table. The banker is already decided by the record; the run is display only, and its end
// leads to NameBanker.
void CNiuNiuGame::OnSelectBanker(const std::string& candidateFlags) {
  candidates_.clear();
  counter_ = 0;
  steps_ = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (ByteAtChair(candidateFlags, chair) != 0) {
      candidates_.push_back(CalcViewId(chair));
    }
  }
  const int n = static_cast<int>(candidates_.size());
  // Without a candidate there is nothing to step over, and the division below would be by zero, so
  // the banker is named at once.
  if (n == 0) {
    NameBanker(bankerChair_, betValue_, true);
    return;
  }
  const int b = ByteAtChair(candidateFlags, bankerChair_) != 0 ? bankerChair_ : 0;
  // The integer division makes whole rounds close to kRouletteSteps: 3 candidates give 3 * 6 = 18
  // steps and 5 give 5 * 4 = 20, before b is added.
  const int repeats = n * (kRouletteSteps / n) + b;
  // A roulette still on the table is taken off first, because two of them would advance the same
  // counter and candidates.
  if (engine::Node* old = roulette_.get()) {
    old->RemoveFromParent();
  }
  auto dim = engine::ColorLayer::Create({0, 0, 0, kDimAlpha});
  roulette_ = dim.get();
  AddChild(dim);
  // The callbacks hold weak references: the table may be gone when they run, and a strong one to
  // the dim layer, which itself runs the action, would keep the layer alive in a cycle.
  engine::WeakRef<CNiuNiuGame> self(this);
  engine::WeakRef<engine::Node> layer(dim.get());
  auto step = engine::Sequence::Create({engine::Call::Create([self] {
                                          if (CNiuNiuGame* table = self.get()) {
                                            table->DoSelectBanker();
                                          }
                                        }),
                                        engine::Delay::Create(kRouletteStep)});
  // One step is a highlight move followed by a 0.1 second delay, so 18 steps take about 1.8
  // seconds. The easing around the repeat makes the first steps quick and the last ones slow.
  auto spin = engine::Repeat::Create(step.get(), static_cast<unsigned>(repeats));
  dim->RunAction(engine::Sequence::Create({engine::Ease::Out(spin.get(), 2), engine::Call::Create([self, layer] {
                                             CNiuNiuGame* table = self.get();
                                             if (table != nullptr) {
                                               table->OnSelectBankerFinished(layer.get());
                                             }
                                           })}));
}

// One roulette step: lights the next candidate and turns the highlight off on the other seats in
// the hand.
void CNiuNiuGame::DoSelectBanker() {
  if (candidates_.empty()) {
    return;
  }
  // The remainder walks the list in circles: with views 0, 2 and 3 the steps light 0, 2, 3, 0 and
  // so on.
  const int k = counter_ % static_cast<int>(candidates_.size());
  ++counter_;
  ++steps_;
  for (CNiuNiuPlayer* seat : Seats()) {
    if (seat->IsUserExist() && seat->IsGaming()) {
      seat->ShowSelectBanker(seat->GetViewId() == candidates_[static_cast<std::size_t>(k)], false);
    }
  }
}

// Names the banker first, so betting opens while the dim layer is still fading. The layer is null
// if it was removed in the meantime, and then only the fade is skipped.
void CNiuNiuGame::OnSelectBankerFinished(engine::Node* layer) {
  NameBanker(bankerChair_, betValue_, true);
  if (layer != nullptr) {
    layer->RunAction(engine::Sequence::Create(
        {engine::FadeTo::Create(kDimFade, 1), engine::Delay::Create(kRemoveAfter), engine::RemoveNode::Create()}));
  }
}

// Shows the bet at the seat. After the local player's own bet the banner changes to waiting for
// the others.
void CNiuNiuGame::OnDownChipMsg(plovex::MSG_NN_DOWNCHIP& msg) {
  CNiuNiuPlayer* seat = GetPlayerByChairId(msg.chair.value());
  if (seat == nullptr) {
    return;
  }
  seat->OnUserDownChip(msg.bet.value());
  if (seat->GetViewId() == 0) {
    ShowNNTipMsg(CNiuNiuTip::kTipBetWait, false);
  }
}

// Betting is over: offers the local player's hand type and full cards to every seat in the hand.
// CNiuNiuPlayer's StartMakeNiu is empty, so seats that don't override it ignore them.
void CNiuNiuGame::OnDownChipFinishedMsg(plovex::MSG_NN_DOWNCHIP_FINISHED& msg) {
  HideNNTipMsg();
  const Cards cards = CardsOf(msg.cards);
  for (CNiuNiuPlayer* seat : Seats()) {
    if (seat->IsUserExist() && seat->IsGaming()) {
      seat->StartMakeNiu(msg.handType.value(), cards, false);
    }
  }
  ShowNNTipMsg(CNiuNiuTip::kTipDeclare, false);
}

// Reveals the hand of whichever seat declared and speaks its type in the voice for that player's
// sex.
void CNiuNiuGame::OnShowCardMsg(plovex::MSG_NN_SHOWCARD& msg) {
  CNiuNiuPlayer* seat = GetPlayerByChairId(msg.chair.value());
  if (seat == nullptr) {
    return;
  }
  seat->ShowNiu(msg.handType.value(), CardsOf(msg.cards));
  PlaySound(CardTypeVoice(seat->IsMale(), msg.handType.value()));
}

void CNiuNiuGame::OnGameEndMsg(plovex::MSG_NN_GAMEEND& msg) {
  HideNNTipMsg();
  // The animation depends on the local result, and only a gain counts as a win: a delta of 0 plays
  // the lose animation. The callback's return value is the delay in seconds before the coins
  // start.
  SettleRecord(msg, [this](int localDelta) { return DoGameEndAni(localDelta > 0); });
}

// Rebuilds what each playing seat would show at this point of the hand: its cards, banker badge,
// grab sign and bet. It opens no choice for the local player; OnReconnectMsg does that afterwards.
template <class Record>
void CNiuNiuGame::RestoreHand(const Record& msg, bool local) {
  // Three states matter here: grabbing, betting and declaring. A hand is revealed only in the
  // last, and only for chairs that have already shown.
  const int state = msg.state.value();
  const int banker = msg.bankerChair.value();
  ForEachRestoredSeat(msg.playingByChair, [&](int chair, CNiuNiuPlayer& at) {
    const bool shown = AtChair(msg.shownByChair, chair);
    if (state == kStateDeclaring && shown) {
      at.ShowNiu(AtChair(msg.shownTypeByChair, chair), ShownCardsOf(msg.shownCardsByChair, chair));
    } else if (local && at.GetViewId() == 0) {
      // Both record types are compiled through this branch, and the check drops the access for one
      // that has no cards field.
      if constexpr (requires { msg.cards; }) {
        at.SendHandCard(CardsOf(msg.cards), kHandSize);
      }
    } else {
      at.SendHandCard(Cards(kHandSize, games::kFaceDown), kHandSize);
    }
    // While the grab is running no banker has been settled, so the badge waits for a later state.
    if (state != kStateGrabbing && chair == banker) {
      at.SetBanker(true);
    }
    const bool grabbed = AtChair(msg.grabbedByChair, chair);
    // During the grab every seat that has answered shows its multiple. Later only the banker does,
    // as in live play, where NameBanker clears the other signs.
    if (state == kStateGrabbing ? grabbed : chair == banker) {
      at.OnUserCallBank(ByteAtChair(msg.grabMultipleByChair.bytes(), chair));
    }
    const bool bet = AtChair(msg.betByChair, chair);
    // During betting only seats that have bet get a chip sign; once declaring begins, every seat
    // but the banker does.
    if ((state == kStateBetting && bet) || (state == kStateDeclaring && chair != banker)) {
      at.OnUserDownChip(SignedByteAtChair(msg.betAmountByChair.bytes(), chair));
    }
  });
}

// Restores the table and then reopens the one choice the local player still owes, if any. Someone
// not playing in this hand gets only the restored view.
void CNiuNiuGame::OnReconnectMsg(plovex::MSG_NN_RECONNECT& msg) {
  RestoreHand(msg, true);
  CNiuNiuPlayer& local = *seat(0);
  const int chair = local.GetChairId();
  // The negative chair is tested first so that it is never used to look into the per-chair lists.
  if (chair < 0 || !AtChair(msg.playingByChair, chair)) {
    return;
  }
  const int state = msg.state.value();
  const int banker = msg.bankerChair.value();
  // Each branch requires that the local player has not yet acted in that state, so an answered
  // grab, bet or declaration isn't asked for twice. The banker is never asked to bet.
  if (state == kStateGrabbing && !AtChair(msg.grabbedByChair, chair)) {
    local.StartCallBank();
  } else if (state == kStateBetting && !AtChair(msg.betByChair, chair) && chair != banker) {
    local.StartDownChip(25);
  } else if (state == kStateDeclaring && !AtChair(msg.shownByChair, chair)) {
    // Passes true for restoring, where the live path in OnDownChipFinishedMsg passes false.
    local.StartMakeNiu(msg.handType.value(), CardsOf(msg.cards), true);
  }
}

// Restores without resuming a choice. With local false, a seat at view 0 also gets face-down cards
// unless its hand has been shown.
void CNiuNiuGame::OnGameStateMsg(plovex::MSG_NN_GAMESTATE& msg) {
  RestoreHand(msg, false);
}

// roulette_ is a weak reference and the table's child list holds the dim layer, so it has to be
// removed from its parent here, or it would stay over the cleared table.
void CNiuNiuGame::ClearGameWidgets() {
  HideNNTipMsg();
  if (engine::Node* dim = roulette_.get()) {
    dim->RemoveFromParent();
  }
}

std::string CNiuNiuGame::PhraseVoice(bool male, int index) const {
  // The namespace is needed: inside the class a plain PhraseVoice would find this member and call
  // itself without end.
  return NN::PhraseVoice(male, index);
}

}  // namespace NN
