// The national games' row of operation buttons: pass, then one button per offered kind, choosers for several offers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/mj_multi_select_layer.h"
#include "ui/button.h"

namespace MJ {

class BaseMJOPCard;

class BaseMJBtn : public engine::Layer {
 public:
  enum ButtonStyle : int { kLight = 0, kDark = 1, kHollow = 2 };
  static constexpr float kRightInset = 100;
  static constexpr float kRowY = 200;
  static constexpr float kPassStep = 150;
  static constexpr float kStep = 170;

  virtual bool init(const std::vector<MJ_OPERATE>& offers);
  virtual int GetButtonStyle() const = 0;
  // A meld sprite of the game for (view, tile, code); null for a code that shows no meld.
  virtual engine::Ref<BaseMJOPCard> CreateMJOPCard(int view, unsigned char tile, int code) const = 0;
  virtual std::string ResCancel() const { return m_strCancel; }
  virtual std::string ResChi() const { return m_strChi; }
  virtual std::string ResPeng() const { return m_strPeng; }
  virtual std::string ResGang() const { return m_strGang; }
  virtual std::string ResHu() const { return m_strHu; }
  virtual std::string ResTing() const { return m_strTing; }
  virtual std::string ResXiao() const { return m_strXiao; }

  // The format with its "%s" filled by the style folder.
  std::string GetResPath(const std::string& format) const;
  void CallFunc(const MJ_OPERATE& operate);
  void OnPassClick();
  void OnHuClick();
  void OnTingClick();
  void OnXiaoClick();

  std::function<void(const MJ_OPERATE&)> m_fnCallback;
  std::vector<MJ_OPERATE> m_vOffers;
  engine::Ref<MJMultiSelectLayer> m_pSelectLayer;

 protected:
  BaseMJBtn();

  std::string m_strCancel = "game/common/mahjong/MJBtn/%s/btn_0.png";
  std::string m_strChi = "game/common/mahjong/MJBtn/%s/btn_1.png";
  std::string m_strPeng = "game/common/mahjong/MJBtn/%s/btn_2.png";
  std::string m_strGang = "game/common/mahjong/MJBtn/%s/btn_4.png";
  std::string m_strHu = "game/common/mahjong/MJBtn/%s/btn_3.png";
  std::string m_strTing = "game/common/mahjong/MJBtn/%s/btn_5.png";
  std::string m_strXiao = "game/common/mahjong/MJBtn/%s/btn_6.png";

 private:
  void OnChoose(ui::CButton* pressed, int mask);
};

}  // namespace MJ
