// The entries of a game's room list: 443 x 119 cards with a background picture whose press shrinks it, and a tap
// that the list binds. A normal room, a knockout-match room and the private-room entry.
#pragma once

#include <functional>
#include <string>

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "lobby/press_card.h"
#include "protocol/data_records.h"
#include "protocol/knockout_match.h"

class CRoomItem : public CPressCard {
 public:
  static constexpr float kWidth = 443;
  static constexpr float kHeight = 119;
  static constexpr char kFont[] = "arial";

  virtual bool init();
  virtual void onClick() = 0;

  engine::Sprite* background() const { return background_.get(); }

 protected:
  void OnCardClick() override { onClick(); }
  // The background, centred; every text and mark is its child.
  bool SetBackground(const char* picture);
  engine::Ref<engine::Label> AddText(const std::string& text, float size, engine::Vec2 anchor, engine::Vec2 position,
                                     engine::Color3B color);
  engine::Ref<engine::Sprite> AddMark(const char* picture, engine::Vec2 anchor, engine::Vec2 position);

 private:
  engine::Ref<engine::Sprite> background_;
};

class CRoomItemNormal : public CRoomItem {
 public:
  static constexpr char kBackground[] = "lobby/gameRoom/RoomNormal.png";
  static constexpr char kRecommended[] = "lobby/gameRoom/tuijian.png";
  // The game whose base score shows doubled.
  static constexpr int kDoubledBaseGame = 5007;
  std::function<void(int game, int grade)> callback;

  static engine::Ref<CRoomItemNormal> create(const plovex::QVM_ROOM& room);
  void onClick() override;
  virtual bool init(const plovex::QVM_ROOM& room);
  // "准入：..." of the gold range.
  static std::string GetReqGoldText(int minimum, int maximum);

  int gameId() const { return gameId_; }
  int grade() const { return grade_; }
  engine::Sprite* recommendedMark() const { return recommended_.get(); }

 private:
  using CRoomItem::init;
  int gameId_ = 0;
  int grade_ = 0;
  engine::Ref<engine::Sprite> recommended_;
};

class CRoomItemMatch : public CRoomItem {
 public:
  static constexpr char kBackground[] = "lobby/gameRoom/RoomMatch.png";
  static constexpr char kSigned[] = "lobby/gameRoom/Signed.png";
  static constexpr char kPeople[] = "lobby/gameRoom/people.png";
  static constexpr char kHot[] = "lobby/gameRoom/hot.png";
  std::function<void(int game, int match)> callback;

  static engine::Ref<CRoomItemMatch> create(int game, const plovex::QVM_KMATCH_ROUND_LIST_Item& item);
  void onClick() override;
  virtual bool init(int game, const plovex::QVM_KMATCH_ROUND_LIST_Item& item);
  void UpdateData();
  // The start rule: "满%d人开赛" or the start time; empty for a null item or another launch type.
  static std::string GetMatchRule(const plovex::QVM_KMATCH_ROUND_LIST_Item* item);

  int gameId() const { return gameId_; }
  int matchId() const { return matchId_; }
  bool isSigned() const { return signed_; }
  engine::Sprite* signedMark() const { return signedMark_.get(); }
  engine::Label* countLabel() const { return count_.get(); }
  engine::Label* ruleLabel() const { return rule_.get(); }

 private:
  using CRoomItem::init;
  void UpdateBtnStyle();
  void PlacePeople();
  int gameId_ = 0;
  int matchId_ = 0;
  bool signed_ = false;
  engine::Ref<engine::Sprite> signedMark_;
  engine::Ref<engine::Sprite> people_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Label> subtitle_;
  engine::Ref<engine::Label> rule_;
  engine::Ref<engine::Label> count_;
  engine::Ref<engine::Sprite> hot_;
};

class CRoomItemArena : public CRoomItem {
 public:
  static constexpr char kBackground[] = "lobby/gameRoom/RoomArena.png";
  std::function<void(int game)> callback;

  static engine::Ref<CRoomItemArena> create(int game);
  void onClick() override;
  virtual bool init(int game);
  int gameId() const { return gameId_; }

 private:
  using CRoomItem::init;
  int gameId_ = 0;
};
