// What both match prize popups share: a red packet that shows after a shake and opens on a touch, and the prizes
// that then fly out of it into a list.
#pragma once

#include <string>
#include <vector>

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "match/match_data.h"
#include "ui/base_layer.h"

namespace match {

class CRedPacketAward : public ui::CBaseLayer {
 public:
  static constexpr engine::Color3B kTextColour{111, 42, 9};

  bool touchBegan(const engine::Touch& touch) override { return true; }
  // A touch opens the packet once it shows, and only once.
  void touchEnded(const engine::Touch& touch) override;

  void OnShowHongBao();
  void OnHongBaoClick();
  void OnHongBaoOpen();
  void OnHongBaoOpenFinished();

  bool notShown() const { return notShown_; }
  bool opening() const { return opening_; }
  // Set once the prizes start to fly.
  bool prizesShown() const { return prizesShown_; }

 protected:
  // Adds the packet and its glow below the window's centre, hidden until a shake has passed; the prizes are those
  // the packet lets fly.
  void AddRedPacket(std::vector<MATCH_COIN> coins);
  // A label in the popup's colour.
  static engine::Ref<engine::Label> TextLabel(const std::string& text, float size, engine::Size box = {});

  // A prize's line in the list.
  virtual std::string PrizeLine(const MATCH_COIN& coin) const = 0;
  // Once the last prize has landed.
  virtual void OnPrizesLanded() = 0;

 private:
  bool notShown_ = true;
  bool clicked_ = false;
  bool opening_ = false;
  bool prizesShown_ = false;
  engine::Ref<engine::Sprite> hongBao_;
  engine::Ref<engine::Sprite> glow_;
  engine::Ref<engine::Sprite> opened_;
  std::vector<MATCH_COIN> coins_;
};

}  // namespace match
