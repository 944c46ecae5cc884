// The local user's data, kept in step by the network manager, with the gold lock and the head picture callback.
#pragma once

#include <cstdint>
#include <string>

#include "services/user_interface.h"

class CUser final : public IUser {
 public:
  CUser();
  ~CUser();
  CUser(const CUser&) = delete;
  CUser& operator=(const CUser&) = delete;

  bool IsLocalUserExist() const override { return exists_; }
  void LocalUserOK() override { exists_ = true; }
  void LocalUserExit() override { exists_ = false; }

  int getDomainId() override { return domainId_; }
  void setDomainId(int id) override { domainId_ = id; }
  int getSceneId() override { return sceneId_; }
  void setSceneId(int id) override { sceneId_ = id; }
  int getSceneCategory() override { return sceneCategory_; }
  void setSceneCategory(int category) override { sceneCategory_ = category; }
  int getSceneTableBase() override { return sceneTableBase_; }
  void setSceneTableBase(int base) override { sceneTableBase_ = base; }
  int getTableId() override { return tableId_; }
  void setTableId(int id) override { tableId_ = id; }
  int getGameId() override { return gameId_; }
  void setGameId(int id) override { gameId_ = id; }

  unsigned int getId() override { return id_; }
  unsigned short getFaceId() override { return faceId_; }
  bool getCanSign() override { return canSign_; }
  unsigned short getTodaySignGold() override { return todaySignGold_; }
  unsigned short getTomorowSignGold() override { return tomorrowSignGold_; }
  unsigned short getTotalSignDays() override { return totalSignDays_; }
  const std::string& getName() override { return name_; }
  const std::string& getFaceAddr() override { return faceAddr_; }
  const std::string& getFaceLocalAddr() override { return faceLocalAddr_; }
  int getGold() override { return gold_; }
  int getArenaCard() override { return arenaCards_; }
  int getVIP() override { return vipLevel_; }
  bool IsVip() override { return vipLevel_ != 0; }
  unsigned int getVipExpire() override { return vipExpiry_; }
  std::string getVipExpireText() override;
  int getVipRemainDay() override { return 1; }

  void lockGold() override { goldLocked_ = true; }
  void unlockGold() override;

  void setId(unsigned int id) override { id_ = id; }
  void setFaceId(unsigned short id) override { faceId_ = id; }
  void setSignInfo(bool canSign) override { canSign_ = canSign; }
  void setSignInfo(unsigned short totalDays, unsigned short todayGold, unsigned short tomorrowGold,
                   bool canSign) override;
  void setName(const char* name) override { name_ = name != nullptr ? name : ""; }
  void setFaceAddr(const char* address) override { faceAddr_ = address != nullptr ? address : ""; }
  void setGold(int gold) override;
  void setArenaCard(int cards) override { arenaCards_ = cards; }
  void setVip(unsigned char level, unsigned int expiry) override;
  int getSex() override { return sex_; }
  bool IsMale() override { return sex_ == plovex::kUserSexMale; }
  void setSex(plovex::UserSex sex) override { sex_ = sex; }
  void setBaseinfo(const plovex::QVM_ROLE_BASEINFO& info) override;
  void setCoinCollection(const plovex::QVM_COIN_COLLECTION& coins) override;
  void setVipInfo(const plovex::QVM_VIP& vip) override;
  void setSuccourInfo(const plovex::QVM_RELIEF& relief) override;
  void setSuccourLeftCount(unsigned char count) override { reliefLeft_ = count; }
  int getSuccourMaxCnt() override { return reliefMax_; }
  int getSuccourLeftCnt() override { return reliefLeft_; }
  void getSuccourInfo(int& maxCount, int& leftCount, int& amount, int& doubledAmount) const override;
  void setTaskInfo(plovex::QVM_TASK_LIST& tasks) override { tasks_ = tasks; }
  void updateOneTask(int taskId, plovex::QVM_TASK& task) override;
  const plovex::QVM_TASK_LIST& getTaskList() const override { return tasks_; }
  void setTipFlags(const plovex::QVM_FLAGS& flags) override;
  const plovex::QVM_FLAGS& getTipFlags() const override { return tipFlags_; }

  // The host fetched a head picture: kept as the local picture when it is this user's and loads as an image.
  void OnHeadCallback(const char* id, const char* path);

 private:
  bool exists_ = false;
  int domainId_ = 0;
  int sceneId_ = 0;
  int sceneCategory_ = 0;
  int sceneTableBase_ = 0;
  int tableId_ = 0;
  int gameId_ = 0;
  unsigned int id_ = 0;
  int sex_ = 0;
  unsigned short faceId_ = 0;
  unsigned short totalSignDays_ = 0;
  unsigned short todaySignGold_ = 0;
  unsigned short tomorrowSignGold_ = 0;
  bool canSign_ = false;
  std::string name_;
  std::string faceAddr_;
  std::string faceLocalAddr_;
  int gold_ = 0;
  int pendingGold_ = 0;
  int arenaCards_ = 0;
  plovex::QVM_TASK_LIST tasks_;
  std::uint8_t vipLevel_ = 0;
  std::uint8_t pendingVipLevel_ = 0;
  unsigned int vipExpiry_ = 0;
  std::uint8_t reliefMax_ = 0;
  std::uint8_t reliefLeft_ = 0;
  int reliefAmount_ = 0;
  int reliefDoubledAmount_ = 0;
  plovex::QVM_FLAGS tipFlags_;
  bool goldLocked_ = false;
  int headListener_ = 0;
};
