// The Hunan row of operation buttons at the lower right: pass, then one button per offered kind the game has; kinds
// with several offers open a choice layer above their button.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/hunan_choice_layers.h"
#include "ui/button.h"

namespace MJ {

class HunanOperationBar : public engine::Layer {
 public:
  explicit HunanOperationBar(const HunanFamily& family) : family_(family) {}

  // The offers as the table copies them from the game's operation records; null when the bar cannot be built.
  template <class Bar, class... Args>
  static engine::Ref<Bar> Make(Args&&... args) {
    auto bar = engine::MakeRef<Bar>();
    if (!bar->init(std::forward<Args>(args)...)) {
      return nullptr;
    }
    return bar;
  }

  virtual bool init(int code, std::uint8_t tile);
  virtual bool init(const std::vector<MJ_OPERATE>& offers);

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

  std::vector<MJ_OPERATE> m_vOffers;
  int m_nCodes = 0;
  // The tile the owner sends with the reported code.
  std::uint8_t m_cbOperCard = 0;
  engine::Ref<HunanChowLayer> m_pChiLayer;
  engine::Ref<HunanKongLayer> m_pGangLayer;

 private:
  const HunanFamily& family_;
  std::function<void(int)> m_fnCallback;
};

// A game's operation bar: the Hunan bar with the buttons of the game's family.
template <const HunanFamily& Family>
class HunanOperationBarOf : public HunanOperationBar {
 public:
  HunanOperationBarOf() : HunanOperationBar(Family) {}
  static engine::Ref<HunanOperationBarOf> create(const std::vector<MJ_OPERATE>& offers) {
    return Make<HunanOperationBarOf>(offers);
  }
  static engine::Ref<HunanOperationBarOf> create(unsigned short code, std::uint8_t tile) {
    return Make<HunanOperationBarOf>(static_cast<int>(code), tile);
  }
};

}  // namespace MJ
