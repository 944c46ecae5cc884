// The desktop's half of the host bridge: the login with the identity kept in the data folder, heads from the data
// folder, QR pictures, web pages in the browser, and a plain word to the player for what a desktop cannot do.
#pragma once

#include <string>

#include "services/agent_base.h"

namespace host::desktop {

class DesktopAgent final : public CAgentBase {
 public:
  // What the player is told when asking to pay.
  static constexpr char kNoPaymentText[] = "桌面版不能支付，请在手机上充值。";
  // What the player is told, in a toast, when a call has nowhere to go on the desktop.
  static constexpr char kNoShareText[] = "桌面版不能分享，请在手机上分享。";
  static constexpr char kNoHeadChangeText[] = "桌面版不能更换头像，请在手机上更换。";
  static constexpr char kNoBrandPageText[] = "桌面版打不开品牌页，请在手机上查看。";
  static constexpr char kNoWebAddressText[] = "没有设置网页地址，打不开这一页。";
  static constexpr char kNotWebAddressText[] = "这不是网页地址，桌面版打不开。";
  static constexpr char kNoBrowserText[] = "没能打开浏览器。";
  static constexpr char kQrFile[] = "qrcode.png";
  static constexpr int kQrSide = 360;

  // The identity is the login's credential (empty when none could be kept: the login then fails); the name is the
  // player's choice, empty for one made from the identity; heads and QR pictures live in the data folder.
  DesktopAgent(std::string identity, std::string name, std::string dataFolder);

  // Answers on a later frame, as a host does.
  void GoLogin() override;
  void GoPay() override { GoPay(10, 1, 10); }
  void GoPay(int a, int b, int c) override;
  void GoPayVip() override { GoPay(10, 1, 10); }
  void Share(const char* picture, const char* text) override;
  void GoChangeHead() override;
  void OnPlatformButton(unsigned int button) override;
  // A head picture "<data>/heads/<id>.png" answers a request for that id; without one the default head stays.
  void AsynRequestHead(const std::string& head) override;
  void AsynRequestQRCode() override;
  void GoUpdate(const char* url) override;
  // Opens an http or https address in the browser; anything else, or a browser that cannot start, is told.
  void OnOpenURL(const char* url) override;

  bool UpdatePlayerUserInfo() override;

  // The head id a request names: a positive decimal number, else 0.
  static int HeadId(const std::string& head);

 protected:
  std::string GetDeviceUUID() override;

 private:
  std::string identity_;
  std::string name_;
  std::string dataFolder_;
};

}  // namespace host::desktop
