// The Changsha row of operation buttons at the lower right: pass, then one button per offered kind; kinds with
// several offers open a choice layer above their button.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "games/changsha/view/choice_layers.h"
#include "games/mahjong/rules/mj_operate.h"
#include "ui/button.h"

namespace CSMJ {

class CPGButton : public engine::Layer {
 public:
  // The offers as the table copies them from the game's operation records.
  static engine::Ref<CPGButton> create(const std::vector<MJ::MJ_OPERATE>& offers);
  static engine::Ref<CPGButton> create(unsigned short code, std::uint8_t tile);

  virtual bool init(int code, std::uint8_t tile);
  virtual bool init(const std::vector<MJ::MJ_OPERATE>& offers);

  void setCallBack(const std::function<void(int)>& callback) { m_fnCallback = callback; }
  // Keeps the tile as the operation tile, then reports the code.
  void CallFunc(int code, std::uint8_t tile);
  // The tile of the first offer with a bit of the mask; 0 when none has.
  std::uint8_t GetOperCard(int mask) const;

  void OnPassClick();
  void OnHuClick();
  void OnPengClick();
  void OnYaoClick();
  void OnChiClick(ui::CButton* sender);
  void OnGangClick(ui::CButton* sender);

  std::vector<MJ::MJ_OPERATE> m_vOffers;
  int m_nCodes = 0;
  // The tile the owner sends with the reported code.
  std::uint8_t m_cbOperCard = 0;
  engine::Ref<CCSMJChiLayer> m_pChiLayer;
  engine::Ref<CCSMJGangLayer> m_pGangLayer;

 private:
  std::function<void(int)> m_fnCallback;
};

}  // namespace CSMJ
