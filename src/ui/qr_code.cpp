/*
 * Shows a panel that waits for the host to deliver a QR picture file. Setup subscribes to the
 * host's event, asks for the picture and starts a one-shot timer. Whichever comes first replaces
 * the spinner, and a valid picture then keeps the timer from showing the fallback.
 */
#include "ui/qr_code.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/system/log.h"
#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "ui/button.h"
#include "ui/picture_file.h"

namespace ui {

namespace {

constexpr const char* kTimeoutKey = "qrTimeout";

engine::Vec2 WindowCentre() {
  const engine::Size window = engine::Director::instance().WinSize();
  return {window.width / 2, window.height / 2};
}

}  // namespace

engine::Ref<CQRCode> CQRCode::create() {
  auto panel = engine::MakeRef<CQRCode>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

CQRCode::CQRCode() : KeyBackLayerT<engine::ColorLayer>(engine::Color4B{0, 0, 0, 150}) {}

CQRCode::~CQRCode() {
  // The listener captured a bare pointer to this panel, so its link is cut before the members are
  // destroyed.
  weakHost_.Unlink();
}

bool CQRCode::init() {
  IAgent* agent = IAgent::sharedAgent();
  // The event's third argument carries the address of the path string as an integer, hence the
  // cast back to a pointer.
  agent->AddListener(
      services::kEventQrCodeFetched,
      [this](int, int, long long a, long long) { OnQrCodeFetched(reinterpret_cast<const std::string*>(a)); },
      &weakHost_, 0);
  SetColor(engine::kBlack);
  SetOpacity(150);
  const engine::Vec2 c = WindowCentre();

  content_ = engine::Layer::Create();
  content_->SetAnchorPoint({0.5f, 0.5f});
  AddChild(content_);
  if (auto board = engine::Sprite::Create("QRCode/bk.png")) {
    board->SetPosition(c);
    content_->AddChild(board);
  }
  if (auto close = CButton::create("common/closeBtn.png")) {
    close->m_nPressStyle = CButton::kPressShrink;
    close->SetPosition(c.x + 270, c.y + 283);
    close->setButtonEvent(CButton::kClicked, [this](CButton::BtEvent) { RemoveFromParent(true); });
    content_->AddChild(close);
  }
  if (auto share = CButton::create("QRCode/shareBtn.png")) {
    share->m_nPressStyle = CButton::kPressShrink;
    share->SetPosition(c.x, c.y - 235);
    share->setButtonEvent(CButton::kClicked, [this](CButton::BtEvent) {
      IAgent* host = IAgent::sharedAgent();
      // The path is read at the moment of the press, so the button shares the latest one
      // delivered.
      host->Share(picturePath_.c_str(), host->GetShareWords().c_str());
    });
    content_->AddChild(share);
  }
  spinner_ = engine::Sprite::Create("common/waitingAni.png");
  if (spinner_) {
    spinner_->SetPosition(c);
    spinner_->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(2, 360)));
    content_->AddChild(spinner_);
  }

  // Asked for only after the listener and the spinner exist, so an answer that came at once would
  // still be handled.
  agent->AsynRequestQRCode();
  ScheduleOnce(
      kTimeoutKey, [this](float) { OnTimeout(); }, kTimeout);
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

void CQRCode::OnQrCodeFetched(const std::string* path) {
  engine::Log("CQRCode callback %s", path != nullptr ? path->c_str() : "");
  // A null path keeps the earlier one, and that file is then loaded again.
  if (path != nullptr) {
    picturePath_ = *path;
  }
  auto texture = LoadPictureFile(picturePath_);
  if (!texture) {
    engine::Log("QRCode Img invalued!");
    // The received flag stays false here, so a file that does not decode still leads to the
    // fallback when the timer fires.
    return;
  }
  auto picture = engine::Sprite::Create();
  picture->SetTexture(texture, engine::Rect(0, 0, texture->ContentSize().width, texture->ContentSize().height),
                      picturePath_);
  const engine::Size size = picture->ContentSize();
  // The longer side becomes 360 and the proportions stay: a 480 by 240 picture is scaled by 0.75
  // to 360 by 180.
  picture->SetScale(kPictureSide / std::max(size.width, size.height));
  ShowPicture(picture);
  received_ = true;
}

void CQRCode::OnTimeout() {
  if (received_) {
    return;
  }
  // Unscaled; a host picture that arrives later still replaces it.
  ShowPicture(engine::Sprite::Create(kFallback));
}

void CQRCode::ShowPicture(engine::Sprite* picture) {
  if (spinner_) {
    spinner_->RemoveFromParent();
    // Cleared so that a second picture does not remove the spinner again.
    spinner_ = nullptr;
  }
  if (picture_) {
    picture_->RemoveFromParent();
  }
  picture_ = picture;
  // Null when the fallback could not be loaded; the spinner is gone by then and the board stays
  // empty.
  if (picture_) {
    const engine::Vec2 c = WindowCentre();
    picture_->SetPosition(c.x, c.y + 3);
    content_->AddChild(picture_);
  }
}

}  // namespace ui
