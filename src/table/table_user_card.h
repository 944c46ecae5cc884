// The card of a seated player: head, sex, VIP mark, gold and card-game record, completed by the role-card reply.
#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "engine/widget/label.h"
#include "protocol/role.h"
#include "ui/base_layer.h"
#include "util/event_dispatcher.h"

// What the card shows of a player.
struct TableUserData {
  int userId = 0;
  bool vip = false;
  bool male = false;
  std::string nickName;
  std::string head;
  std::string localHead;
  int gold = 0;
  int score = 0;
  int innings = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
};

class CTableUserCard : public ui::CBaseLayer {
 public:
  static constexpr engine::Size kFrameSize{500, 250};

  // A point of (0, 0) centres the card in the window.
  static engine::Ref<CTableUserCard> create(const TableUserData& data, engine::Vec2 position, bool dim);

  CTableUserCard();
  ~CTableUserCard() override;

  using CBaseLayer::init;
  virtual bool init(const TableUserData& data, engine::Vec2 position, bool dim);
  // Shows the record and the win rate of the data held.
  void UpdateData();

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  const TableUserData& data() const { return data_; }
  const std::string& RecordText() const;
  const std::string& WinRateText() const;

  // "胜率：30%" for 3 of 10, "胜率：33.33%" for 1 of 3, "胜率：0%" without a game.
  static std::string FormatWinRate(int innings, int wins);
  // Takes the statistics of a reply for the card's own user.
  void OnRoleCardReply(plovex::MSG_ROLE_CARD_REPLY& reply);

 private:
  Tavik::EventDispatcher::WeakHost host_;
  engine::Size frameSize_;
  TableUserData data_;
  engine::Ref<engine::Label> winRate_;
  engine::Ref<engine::Label> record_;
};
