// The full-screen tips of a knockout match (eliminated, stage won, next stage) and the corner invitations to
// matches that have just started elsewhere.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "match/match_data.h"
#include "match/match_layout.h"
#include "ui/base_layer.h"

namespace match {

// The stage size the eliminated tip shows: entry stage - 1, the first entry when that lies outside the list, 0 for
// an empty list.
int EliminatedStageSize(const KMATCH_STATE& state);
// The size of the next stage: entry stage, the last entry when stage lies past the list, the first for a negative
// stage, 0 for an empty list.
int NextStageSize(const KMATCH_STATE& state);

class CKMatchTipLose : public ui::CBaseLayer {
 public:
  enum Event : int {
    kReturn = kChoiceReturn,
    kShare = kChoiceShare,
    kPlayAgain = kChoicePlayAgain,
    kShown = 3,  // two seconds after opening
  };
  using Callback = std::function<void(Event, engine::Node*)>;
  static engine::Ref<CKMatchTipLose> create(const KMATCH_STATE& state, int finalRank, int previousRank);
  using ui::CBaseLayer::init;
  virtual bool init(const KMATCH_STATE& state, int finalRank, int previousRank);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

 private:
  void Report(Event event);
  Callback callback_;
};

class CKMatchTipWin : public ui::CBaseLayer {
 public:
  using Callback = std::function<void(engine::Node*)>;
  static engine::Ref<CKMatchTipWin> create(const KMATCH_STATE& state, int previousRank);
  using ui::CBaseLayer::init;
  virtual bool init(const KMATCH_STATE& state, int previousRank);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

 private:
  Callback callback_;
};

class CKMatchTipNext : public ui::CBaseLayer {
 public:
  using Callback = std::function<void(engine::Node*)>;
  static constexpr float kDuration = 1.3f;
  static engine::Ref<CKMatchTipNext> create(const KMATCH_STATE& state);
  using ui::CBaseLayer::init;
  virtual bool init(const KMATCH_STATE& state);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

 private:
  Callback callback_;
};

// One invitation: the match has started, enter or cancel; cancels itself when its countdown runs out.
class CKMatchTipItem : public engine::ColorLayer {
 public:
  enum ReturnType : int {
    kEnter = 0,
    kCancel = 1,
  };
  using Callback = std::function<void(ReturnType, CKMatchTipItem*)>;
  static constexpr engine::Size kSize{450, 150};
  static constexpr float kSeconds = 10.0f;

  static engine::Ref<CKMatchTipItem> create(const std::string& matchName, int matchId, int gameId);
  CKMatchTipItem();
  virtual bool init(const std::string& matchName, int matchId, int gameId);
  void OnTimer(float dt);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  bool touchBegan(const engine::Touch& touch) override;

  int matchId() const { return matchId_; }
  int gameId() const { return gameId_; }
  engine::Label* countdownLabel() const { return countdown_.get(); }

 private:
  void Report(ReturnType type);

  Callback callback_;
  int matchId_ = 0;
  int gameId_ = 0;
  float secondsLeft_ = kSeconds;
  engine::Ref<engine::Label> countdown_;
};

// The invitations, stacked at the window's right edge, the oldest lowest.
class CKMatchTipMatch : public engine::Layer {
 public:
  using EnterCallback = std::function<void(int matchId, int gameId)>;
  static constexpr float kFirstY = 250;
  static constexpr float kStep = 160;

  static engine::Ref<CKMatchTipMatch> create();
  virtual bool init();
  void TipItem(const std::string& matchName, int matchId, int gameId);
  void removeItem(CKMatchTipItem* item);
  void resetPos();
  void enterScene(int matchId, int gameId);
  void setEnterCallback(EnterCallback callback) { enterCallback_ = std::move(callback); }
  const std::vector<CKMatchTipItem*>& items() const { return items_; }

 private:
  // Children of the stack, oldest first.
  std::vector<CKMatchTipItem*> items_;
  EnterCallback enterCallback_;
};

}  // namespace match
