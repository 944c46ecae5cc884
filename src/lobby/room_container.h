// A game's room list: the private-room entry, the catalogue's rooms with one marked as recommended for the
// player's gold, and the knockout matches, in pages of eight that scroll sideways and snap to a page. It keeps the
// matches current and asks for a match's details when one is tapped.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "lobby/room_item.h"
#include "protocol/data_records.h"
#include "protocol/knockout_match.h"
#include "protocol/private_room.h"
#include "ui/waiting_layer.h"
#include "util/event_dispatcher.h"

class CRoomContainer : public engine::ScrollView, public engine::ScrollViewDelegate {
 public:
  static constexpr float kPageWidth = 900;
  static constexpr float kPageHeight = 600;
  static constexpr int kItemsPerPage = 8;
  static constexpr int kMatchService = 1014;
  static constexpr float kStatesInterval = 60;
  static constexpr float kRoundInfoTimeout = 3.0f;
  static constexpr char kFetchingDetails[] = "正在获取比赛详情...";
  static constexpr char kDetailsTimedOut[] = "获取比赛详情超时，请重试!";

  static engine::Ref<CRoomContainer> create(plovex::PID game, bool unused);

  CRoomContainer();
  // The list removes the waiting layer of a pending match-detail request when it goes.
  ~CRoomContainer() override;
  virtual bool init(plovex::PID game, bool unused);
  void OnExit() override;

  void InitGameRoom();
  void InitMatchRoom(bool unused);
  void RecalcGamePos();
  // Where item i of the list stands.
  static engine::Vec2 ItemPosition(int index);

  static bool CheckRoomReq(const plovex::QVM_ROOM* room);
  static const plovex::QVM_ROOM* GetTuiJianRoom(const plovex::QVM_ROOM* a, const plovex::QVM_ROOM* b);
  static const plovex::QVM_ROOM* GetTuiJianRoom(const std::vector<plovex::QVM_ROOM>& rooms);

  void OnRoomItemClick(int game, int grade);
  void OnArenaRoomClick(int game);
  void OnMatchItemClick(int game, int match);
  void OnRequestRoundInfoTimeout(float dt);
  void OnUpdateKMatchState(float dt);
  void UpdateRoomItem();
  void OnStopDragging();

  void scrollViewDidScroll(engine::ScrollView* view) override;
  void touchEnded(const engine::Touch& touch) override;

  std::function<void(int game, int grade)> roomCallback;
  std::function<void(int game)> arenaCallback;

  const std::vector<CRoomItem*>& items() const { return items_; }
  engine::Layer* content() const { return content_.get(); }
  ui::CWaitingLayer* waitingLayer() const { return waitingLayer_.get(); }

 private:
  void RegisterListeners();
  void OnKMatchRoundListReply(plovex::MSG_KMATCH_ROUND_LIST_REPLY& reply);
  void OnKMatchRoundStatesReply(plovex::MSG_KMATCH_ROUND_STATES_REPLY& reply);
  void OnArenaSettingReply(plovex::MSG_ARENA_SETTING_REPLY& reply);
  void OnKMatchSignStateChanged();
  void OnKMatchKMatchRoundInfoReply();
  void RemoveWaitingLayer();

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<engine::Layer> content_;
  std::vector<CRoomItem*> items_;
  int gameId_ = 0;
  bool dragged_ = false;
  engine::WeakRef<ui::CWaitingLayer> waitingLayer_;
};
