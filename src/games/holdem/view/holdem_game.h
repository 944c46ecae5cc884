// The Hold'em table: nine seats kept by server seat from the game's own messages, the hand's flow from blinds to
// payouts animated on the felt, the bars of the local player and his requests.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <vector>

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/holdem/messages.h"
#include "games/holdem/view/btn_in_game.h"
#include "games/holdem/view/btn_not_in_game.h"
#include "games/holdem/view/gold_pool.h"
#include "games/holdem/view/holdem_card.h"
#include "games/holdem/view/holdem_girl.h"
#include "games/holdem/view/holdem_player.h"
#include "games/holdem/view/screen.h"
#include "games/holdem/view/takein.h"
#include "table/table_base.h"

namespace Holdem {

// State is kept in arrays indexed by server seat, while a CHoldemPlayer shows its seat at the
// screen place given by its view id. A handler such as onMsgPreDeliverStage stores the message's
// values first and then starts the animation, whose later steps read the stored values again when
// they run. init() has to succeed before messages are handled, since it fills players_.
class CHoldemGame : public CTableBase {
 public:
  static constexpr plovex::PID kGameId = static_cast<plovex::PID>(5008);
  // Enough for a full table: nine seats with two hole cards each and five community cards, 9 * 2 +
  // 5 = 23.
  static constexpr int kDeckCards = 23;
  static constexpr int kAgentBackground = 200020002;
  static constexpr int kAgentForeground = 200020003;
  static constexpr std::time_t kReconnectAfter = 10;

  struct PotParams {
    std::int32_t amount = 0;
    std::vector<std::uint8_t> seats;
  };

  // Where requests go: the table path by default; tests look at the bytes.
  using RequestSink = std::function<void(const Bytes& body)>;
  // The sink is static and so shared by all tables. While one is set it takes the bodies instead
  // of the network; an empty function switches back.
  static void SetRequestSink(RequestSink sink);

  static engine::Ref<CHoldemGame> create();
  CHoldemGame();

  using CTableBase::init;
  bool init();
  engine::Size DesignSize() const override { return kDesignSize; }
  void OnExit() override;

  // A received body of any of the game's opcodes; anything short, unknown or out of range is dropped.
  void OnMessage(const void* body, int length);

  // Framework events: seats come only from the game's own messages.
  void OnEventUserEnter(ITablePlayer* player, bool, bool, bool, bool) override;
  // A change in a user's gold leaves the seats alone: the figures they show are the table stacks
  // in chips_.
  void OnEventUserGoldUpdate(ITablePlayer*) override {}
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override;
  void PumpChatDlg() override;
  void startBKMusic(float dt) override;

  void requestSitdown(int seat);
  void SendDoAction(int code, int amount);
  void ShowButton(bool flag, int seat);

  int GetSeatIdByUserId(std::uint32_t userId) const;
  CHoldemPlayer* GetPlayerById(std::uint32_t userId) const;
  bool IsLocalPlayer(std::uint32_t userId) const;

  // What tests read.
  CHoldemPlayer* seatView(int seat) const { return players_[seat].get(); }
  int localSeat() const { return localSeat_; }
  int stage() const { return stage_; }
  // This and the seat getters below check no range: seat must be 0 to kSeats - 1.
  int chips(int seat) const { return chips_[seat]; }
  int roundBet(int seat) const { return roundBets_[seat]; }
  bool inHand(int seat) const { return inHand_[seat] != 0; }
  std::uint32_t seatUser(int seat) const { return userIds_[seat]; }
  int communityCount() const { return communityCount_; }
  const std::array<Card, kCommunityCards>& community() const { return community_; }
  const std::vector<PotParams>& pots() const { return pots_; }
  const std::vector<engine::Ref<CHoldemGoldPool>>& potWidgets() const { return pools_; }
  const std::vector<engine::Ref<CHoldemCard>>& deckPile() const { return deck_; }
  const std::vector<engine::Ref<CHoldemCard>>& placedCards() const { return placed_; }
  // Null while no bar is up or the other kind is.
  CHoldemBtnInGame* inHandBar() const;
  CHoldemBtnNotInGame* outOfHandBar() const;
  CHoldemTakein* takeinDialog() const { return takein_.get(); }
  engine::Sprite* turnSign() const { return turnSign_.get(); }
  engine::Label* blindLabel() const { return blindLabel_.get(); }
  CHoldemGirl* girl() const { return girl_.get(); }

 private:
  void Send(const Bytes& body);
  void After(float seconds, std::function<void()> step);

  void onMsgHelloToMe(const Snapshot& msg);
  void onMsgSitOnSeatResponse(const SitResponse& msg);
  void onMsgChipPurchaseAsk();
  void onMsgChipPurchaseResponse(const PurchaseResponse& msg);
  void onMsgStandUpResponse(const StandNotice& msg);
  void onMsgPreDeliverStage(const PreDeal& msg);
  void onMsgDeliverStage(const Deal& msg);
  void onMsgResultStage(const Result& msg);
  void onMsgNeedAction(const NeedAction& msg);
  void onMsgActionExecuted(const ActionExecuted& msg);
  void onMsgSetPotValue(const PotValues& msg);
  void onMsgStartNextGameCountdown();

  void ResetGame();
  void ClearHand();
  void ResetGameData();
  void requestAutoSit();
  void InitPlayer(int seat);
  void OnUserSitDown(int seat, bool show);
  void OnUserStandUp(int seat, std::uint32_t userId);
  void ReplacePlayerPos();
  void UpdateBlindLabel();

  void StartGameAni();
  void InitTableCardAni();
  void DownMangChipAni();
  void DownMangChipAni2();
  // Shows the stack as chips_ has it, so the caller must take the amount off chips_ first.
  void DownUserChip(int seat, int amount, bool animate);
  void SendUserCardAni();
  void SendUserCard2Ani();
  void OnStartGameAniFinished();
  void SendTableCardAni(const std::vector<Card>& cards);
  void ShowTableCardAni();
  void OnShowChipPool();
  void ShowTableChipAni();
  void StartGameEnd();
  void DoGameEnd();
  void TurnToNextPlayer(int seat, bool flag);
  void PlaySndEffect(bool male, int code);

  void RemoveBar();
  void ShowButtonNotInGame();
  void ShowButtonInGame();
  void OnNotInGameChoice(CHoldemBtnNotInGame::BTN_TYPE type);
  void OnInGameChoice(BetButton type, int amount);
  void RemoveDeckPile();
  engine::Ref<CHoldemCard> TakeFromPile();
  engine::Vec2 GetNextTableCardPos() const;
  engine::Vec2 Centre() const;
  bool IsSeat(int seat) const { return seat >= 0 && seat < kSeats; }

  // User id by server seat; zero is an empty seat.
  PerSeat<std::uint32_t> userIds_{};
  // Nonzero while the seat plays in the current hand. A fold sets it to zero, which also switches
  // the local player to the out-of-hand bar.
  PerSeat<std::uint8_t> inHand_{};
  PerSeat<std::int32_t> chips_{};
  // Chips put in during the current betting round; a new board stage sets them to zero.
  PerSeat<std::int32_t> roundBets_{};
  PerSeat<std::int32_t> lastActions_{};
  PerSeat<HoleCards> holeCards_{};
  HoleCards localCards_{};
  std::array<Card, kCommunityCards> community_{};
  // Number of valid entries at the front of community_, from 0 to kCommunityCards.
  int communityCount_ = 0;
  int stage_ = kNoHand;
  std::uint32_t dealerUserId_ = 0;
  int dealerSeat_ = kNoSeat;
  int smallBlindSeat_ = kNoSeat;
  int bigBlindSeat_ = kNoSeat;
  std::uint32_t actingUserId_ = 0;
  int actingSeat_ = kNoSeat;
  // Round bet of the acting seat, from the latest onMsgNeedAction. It is the local player's own
  // bet just while actingSeat_ equals localSeat_.
  int actingRoundBet_ = 0;
  int highestBet_ = 0;
  int minimumRaise_ = 0;
  int smallBlind_ = 0;
  int bigBlind_ = 0;
  int minimumTakeIn_ = 0;
  int maximumTakeIn_ = 0;
  // Server seat of the local player. Test it with IsSeat before using it as an index, as it starts
  // out as kNoSeat.
  int localSeat_ = kNoSeat;
  std::vector<PotParams> pots_;
  bool endedByFolds_ = false;
  PerSeat<HoleCards> showdownCards_{};
  PerSeat<std::int32_t> handTypes_{};
  std::vector<PotPayout> payouts_;
  std::size_t nextPot_ = 0;
  std::time_t backgroundTime_ = 0;
  // Angle that the turn sign is heading for or rests at. The sprite's own rotation differs from it
  // while a turn is running.
  float turnAngle_ = 0;

  engine::Ref<CHoldemGirl> girl_;
  std::array<engine::Ref<CHoldemPlayer>, kSeats> players_;
  engine::Ref<engine::Label> blindLabel_;
  // The bar on show, of either kind, or null; inHandBar and outOfHandBar tell the kind by its
  // class.
  engine::Ref<engine::Node> bar_;
  engine::Ref<engine::Sprite> turnSign_;
  // Weak, so it doesn't keep the dialog alive: once the dialog is gone this reads as null and a
  // new one can be opened.
  engine::WeakRef<CHoldemTakein> takein_;
  // Widget i shows pots_[i]. Widgets already there are given new amounts, and further ones are
  // added as pots appear.
  std::vector<engine::Ref<CHoldemGoldPool>> pools_;
  std::vector<engine::Ref<CHoldemCard>> deck_;
  // Board cards in the order dealt, so placed_[i] belongs to community_[i]. A card has no value
  // until ShowTableCardAni gives it one.
  std::vector<engine::Ref<CHoldemCard>> placed_;
};

}  // namespace Holdem
