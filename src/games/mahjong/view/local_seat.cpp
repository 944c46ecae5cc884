/*
 * Holds the shared parts of the local seats that need no template: the single exit for requests,
 * and the auto-play cover with its button. The caller owns the cover and button references, and
 * their being set is what tells that the cover is already up.
 */
#include "games/mahjong/view/local_seat.h"

#include "services/net_manage_interface.h"

namespace MJ {

namespace {

constexpr int kAutoZ = 200;

// Built on first use, so a sink can be set even during static initialisation.
SeatRequests::RequestSink& Sink() {
  static SeatRequests::RequestSink sink;
  return sink;
}

}  // namespace

void SeatRequests::SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

void SeatRequests::Send(const trivem::MessageWithOpcode& record) {
  if (Sink()) {
    Sink()(record);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(record);
}

void ShowAutoCover(engine::Node* seat, bool on, engine::Ref<engine::Sprite>& cover, engine::Ref<ui::CButton>& button,
                   const char* coverPicture, const char* buttonPicture, std::function<void()> onClick) {
  if (!on) {
    Drop(cover);
    Drop(button);
    return;
  }
  // Repeated calls keep the existing pair and its first click handler; one of the two is enough to
  // skip the rebuild until an off call drops both.
  if (cover || button) {
    return;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  cover = engine::Sprite::Create(coverPicture);
  if (cover) {
    cover->SetAnchorPoint({0, 0});
    cover->SetPosition(0, 0);
    cover->SetScale(w.width / 10, s);
    seat->AddChild(cover, kAutoZ);
  }
  button = ui::CButton::create(buttonPicture);
  if (button) {
    button->SetScale(s);
    button->SetPosition(w.width / 2, 70 * s);
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->setButtonEvent(ui::CButton::kClicked, [onClick = std::move(onClick)](ui::CButton::BtEvent) { onClick(); });
    seat->AddChild(button, kAutoZ);
  }
}

}  // namespace MJ
