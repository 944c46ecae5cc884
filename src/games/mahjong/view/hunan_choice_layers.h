// The Hunan choice layers above an operation button: chow positions, and kongs (or, where the game has them,
// replacement kongs) of different tiles, each previewed as the game's meld.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/hunan_family.h"

namespace MJ {

class HunanKongButton;

inline constexpr int kTagBu = 187;
inline constexpr int kTagGang = 0;
inline constexpr float kChoiceHeight = 170;
inline constexpr float kChoiceCell = 243;
inline constexpr const char* kChoiceButtonRes = "game/common/mahjong/MJBtn/btn_chi_card.png";

// The kong bit an offer is listed under for a kind (the replacement kong's or the kong's), the first it has; 0 when
// it has none.
int KongBit(int code, int kind);

class HunanChowLayer : public engine::Layer {
 public:
  static engine::Ref<HunanChowLayer> create(const HunanFamily& family, int codes, std::uint8_t tile);
  virtual bool init(const HunanFamily& family, int codes, std::uint8_t tile);
  void setCallback(const std::function<void(int)>& callback) { m_fnCallback = callback; }
  void OnChiRight();
  void OnChiMid();
  void OnChiLeft();

 private:
  void Report(int code);
  std::function<void(int)> m_fnCallback;
};

class HunanKongLayer : public engine::Layer {
 public:
  static engine::Ref<HunanKongLayer> create(const HunanFamily& family, const std::vector<MJ_OPERATE>& offers, int kind);
  virtual bool init(const HunanFamily& family, const std::vector<MJ_OPERATE>& offers, int kind);
  void setCallback(const std::function<void(int, int)>& callback) { m_fnCallback = callback; }
  void OnGangClick(engine::Object* sender);

 private:
  std::function<void(int, int)> m_fnCallback;
};

}  // namespace MJ
