// A player seated at a table: what games read through ITablePlayer, and what the table framework fills in.
#pragma once

#include <string>

#include "util/event_dispatcher.h"

// The read-only view of a seated player that every table event passes to games.
class ITablePlayer {
 public:
  virtual ~ITablePlayer() = default;

  virtual int GetUserId() const = 0;
  // 0 is the local user's seat at the bottom.
  virtual int GetViewId() const = 0;
  virtual int GetChairId() const = 0;
  // UTF-8.
  virtual const std::string& GetNickName() const = 0;
  // 2 is male.
  virtual int GetSex() const = 0;
  // The head picture's address as the server gave it.
  virtual const std::string& GetHead() const = 0;
  // The head picture's local file, empty until one was fetched.
  virtual const std::string& GetLocalHead() const = 0;
  virtual int GetLevel() const = 0;
  // 0 is none.
  virtual int GetVip() const = 0;
  // 1 while the local user is in a knockout-match scene, else 0.
  virtual int GetHeadShowType() const = 0;
  virtual int GetGold() const = 0;
  virtual int GetMatchScore() const = 0;
  virtual int GetQipaiScore() const = 0;
  virtual int GetQipaiInnings() const = 0;
  virtual int GetQipaiWin() const = 0;
  virtual int GetQipaiLose() const = 0;
  virtual int GetQipaiDraw() const = 0;
  virtual bool IsVip() const = 0;
  virtual bool IsMale() const = 0;
};

// What a head's badge shows, by GetHeadShowType: gold, a knockout match's score or a private room's score.
enum HeadShowType : int {
  kShowGold = 0,
  kShowMatchScore = 1,
  kShowRoomScore = 2,
};
// The figure on the player's badge.
int BadgeFigure(const ITablePlayer& player);
// Whether the badge shows a score in place of gold.
bool BadgeShowsScore(const ITablePlayer& player);

// The player as the table keeps it. Takes the local path of every fetched head picture whose address is its own.
class CTablePlayer : public ITablePlayer {
 public:
  // Bits of the state that the table service sends.
  enum StateBit : int {
    kStateOffline = 1 << 0,
    kStateReady = 1 << 9,
    kStatePlaying = 1 << 11,
  };

  CTablePlayer();
  ~CTablePlayer() override;
  CTablePlayer(const CTablePlayer&) = delete;
  CTablePlayer& operator=(const CTablePlayer&) = delete;

  int GetUserId() const override { return userId_; }
  int GetViewId() const override { return viewId_; }
  int GetChairId() const override { return chairId_; }
  const std::string& GetNickName() const override { return nickName_; }
  int GetSex() const override { return sex_; }
  const std::string& GetHead() const override { return head_; }
  const std::string& GetLocalHead() const override { return localHead_; }
  int GetLevel() const override { return level_; }
  int GetVip() const override { return vip_; }
  int GetHeadShowType() const override;
  int GetGold() const override { return gold_; }
  int GetMatchScore() const override { return matchScore_; }
  int GetQipaiScore() const override { return qipaiScore_; }
  int GetQipaiInnings() const override { return qipaiInnings_; }
  int GetQipaiWin() const override { return qipaiWin_; }
  int GetQipaiLose() const override { return qipaiLose_; }
  int GetQipaiDraw() const override { return qipaiDraw_; }
  bool IsVip() const override { return vip_ != 0; }
  bool IsMale() const override { return sex_ == 2; }

  virtual int GetState() const { return state_; }

  virtual void SetUserId(int id) { userId_ = id; }
  virtual void SetViewId(int view) { viewId_ = view; }
  virtual void SetChairId(int chair) { chairId_ = chair; }
  virtual void SetState(int state) { state_ = state; }
  // The text setters keep the old text when given null.
  virtual void SetNickName(const char* name);
  virtual void SetSex(int sex) { sex_ = sex; }
  virtual void SetHead(const char* address);
  virtual void SetHeadLocal(const char* path);
  virtual void SetLevel(int level) { level_ = level; }
  virtual void SetVip(int vip) { vip_ = vip; }
  virtual void SetGold(int gold) { gold_ = gold; }
  virtual void SetMatchScore(int score) { matchScore_ = score; }
  virtual void SetQipaiScore(int score) { qipaiScore_ = score; }
  virtual void SetQipaiInnings(int innings) { qipaiInnings_ = innings; }
  virtual void SetQipaiWin(int wins) { qipaiWin_ = wins; }
  virtual void SetQipaiLose(int losses) { qipaiLose_ = losses; }
  virtual void SetQipaiDraw(int draws) { qipaiDraw_ = draws; }

  // A head picture was fetched: taken when the address is this player's and the file loads as a picture.
  void OnHeadCallback(const char* address, const char* localPath);

 private:
  int userId_ = 0;
  int viewId_ = 0;
  int chairId_ = 0;
  int state_ = 0;
  std::string nickName_;
  int sex_ = 0;
  std::string head_;
  std::string localHead_;
  int level_ = 0;
  int vip_ = 0;
  int gold_ = 0;
  int matchScore_ = 0;
  int qipaiScore_ = 0;
  int qipaiInnings_ = 0;
  int qipaiWin_ = 0;
  int qipaiLose_ = 0;
  int qipaiDraw_ = 0;
  Tavik::EventDispatcher::WeakHost host_;
};
