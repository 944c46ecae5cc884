// The process-wide record of the logged-in player: where the player is, profile, coins, membership, tasks, flags.
#pragma once

#include <string>

#include "protocol/data_records.h"

// Main thread only. Getters return the stored value; setters store it unless said otherwise.
class IUser {
 public:
  // The one local user, created on the first call and never freed.
  static IUser* shareLocalUser();

  virtual bool IsLocalUserExist() const = 0;
  virtual void LocalUserOK() = 0;
  virtual void LocalUserExit() = 0;

  virtual int getDomainId() = 0;
  virtual void setDomainId(int id) = 0;
  virtual int getSceneId() = 0;
  virtual void setSceneId(int id) = 0;
  virtual int getSceneCategory() = 0;
  virtual void setSceneCategory(int category) = 0;
  virtual int getSceneTableBase() = 0;
  virtual void setSceneTableBase(int base) = 0;
  virtual int getTableId() = 0;
  virtual void setTableId(int id) = 0;
  virtual int getGameId() = 0;
  virtual void setGameId(int id) = 0;

  virtual unsigned int getId() = 0;
  virtual unsigned short getFaceId() = 0;
  virtual bool getCanSign() = 0;
  virtual unsigned short getTodaySignGold() = 0;
  virtual unsigned short getTomorowSignGold() = 0;
  virtual unsigned short getTotalSignDays() = 0;
  virtual const std::string& getName() = 0;
  virtual const std::string& getFaceAddr() = 0;
  virtual const std::string& getFaceLocalAddr() = 0;
  // The shown gold, which the gold lock may hold back.
  virtual int getGold() = 0;
  virtual int getArenaCard() = 0;
  virtual int getVIP() = 0;
  virtual bool IsVip() = 0;
  virtual unsigned int getVipExpire() = 0;
  // The expiry as a local date, "2018-03-05".
  virtual std::string getVipExpireText() = 0;
  virtual int getVipRemainDay() = 0;

  // While locked, gold and VIP level updates are held back and shown by unlockGold.
  virtual void lockGold() = 0;
  virtual void unlockGold() = 0;

  virtual void setId(unsigned int id) = 0;
  virtual void setFaceId(unsigned short id) = 0;
  virtual void setSignInfo(bool canSign) = 0;
  virtual void setSignInfo(unsigned short totalDays, unsigned short todayGold, unsigned short tomorrowGold,
                           bool canSign) = 0;
  virtual void setName(const char* name) = 0;
  virtual void setFaceAddr(const char* address) = 0;
  virtual void setGold(int gold) = 0;
  virtual void setArenaCard(int cards) = 0;
  virtual void setVip(unsigned char level, unsigned int expiry) = 0;
  virtual int getSex() = 0;
  virtual bool IsMale() = 0;
  virtual void setSex(plovex::UserSex sex) = 0;
  virtual void setBaseinfo(const plovex::QVM_ROLE_BASEINFO& info) = 0;
  virtual void setCoinCollection(const plovex::QVM_COIN_COLLECTION& coins) = 0;
  virtual void setVipInfo(const plovex::QVM_VIP& vip) = 0;
  virtual void setSuccourInfo(const plovex::QVM_RELIEF& relief) = 0;
  virtual void setSuccourLeftCount(unsigned char count) = 0;
  virtual int getSuccourMaxCnt() = 0;
  virtual int getSuccourLeftCnt() = 0;
  virtual void getSuccourInfo(int& maxCount, int& leftCount, int& amount, int& doubledAmount) const = 0;
  virtual void setTaskInfo(plovex::QVM_TASK_LIST& tasks) = 0;
  // Stores the task under the id when the task carries that id; otherwise the id's task is gone.
  virtual void updateOneTask(int taskId, plovex::QVM_TASK& task) = 0;
  virtual const plovex::QVM_TASK_LIST& getTaskList() const = 0;
  virtual void setTipFlags(const plovex::QVM_FLAGS& flags) = 0;
  virtual const plovex::QVM_FLAGS& getTipFlags() const = 0;

 protected:
  ~IUser() = default;
};
