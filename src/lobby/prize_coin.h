// The pop-up of a reward the server announces: its message over a dimmed screen, with a rain of coins for gold or
// the voucher animation for vouchers; it removes itself after 3.2 s.
#pragma once

#include "engine/scene/layer.h"

class CPrizeCoin : public engine::ColorLayer {
 public:
  static constexpr float kLifetime = 3.2f;
  static constexpr int kCoins = 80;
  static constexpr char kVoucherFile[] = "common/coinAni/vexaquan.csb";

  // text may be null; an empty or null text gives the message of the goods type.
  static engine::Ref<CPrizeCoin> create(int type, int amount, const char* text);

  CPrizeCoin();
  ~CPrizeCoin() override;

  bool touchBegan(const engine::Touch& touch) override { return true; }
  virtual bool init(int type, int amount, const char* text);

 private:
  void createGoldAni();
  void createVexaTicketAni();

  bool voucherLoaded_ = false;
};

// The message of a reward of a goods type and amount.
std::string PrizeCoinMessage(int type, int amount);
