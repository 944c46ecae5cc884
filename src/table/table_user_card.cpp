/*
 * Shows one player's picture, name, gold and record on a framed card. It is filled at once from
 * the data passed in, and its constructor already listens for role card replies; a successful
 * reply about the same user replaces the record and redraws both record labels. The gold and name
 * labels are set in init and stay as they were. A touch ending outside the centred frame closes
 * the card.
 */
#include "table/table_user_card.h"

#include <array>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "services/listen.h"
#include "ui/asyn_user_head.h"
#include "ui/screen_scale.h"
#include "ui/sprite9.h"
#include "util/string_format.h"

namespace {

constexpr char kFont[] = "arial";
constexpr float kFontSize = 26;
constexpr engine::Color3B kInk{125, 75, 55};
constexpr std::array<const char*, 9> kFramePieces = {"topLeft",  "topMid",     "topRight",  "midLeft",    "mid",
                                                     "midRight", "bottomLeft", "bottomMid", "bottomRight"};

engine::Ref<engine::Label> MakeLabel(const std::string& text) {
  auto label = engine::Label::Create(text, kFont, kFontSize);
  if (label) {
    label->SetColor(kInk);
    // Anchored at the left middle, so texts of any length start at the same x.
    label->SetAnchorPoint({0, 0.5f});
  }
  return label;
}

// The text getters return references, so the fallback needs a string that outlives the call.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

engine::Ref<CTableUserCard> CTableUserCard::create(const TableUserData& data, engine::Vec2 position, bool dim) {
  return ui::CreateInitialised<CTableUserCard>(data, position, dim);
}

CTableUserCard::CTableUserCard() {
  services::Listen<plovex::MSG_ROLE_CARD_REPLY>(&host_,
                                                [this](plovex::MSG_ROLE_CARD_REPLY& reply) { OnRoleCardReply(reply); });
}

// The listener captures this and must not outlive the card.
CTableUserCard::~CTableUserCard() {
  host_.Unlink();
}

bool CTableUserCard::init(const TableUserData& data, engine::Vec2 position, bool dim) {
  if (!CBaseLayer::init()) {
    return false;
  }
  SetColor(engine::kBlack);
  // Without dimming the layer is fully transparent but still takes touches.
  SetOpacity(dim ? 127 : 0);
  const engine::Size window = engine::Director::instance().WinSize();
  // (0, 0) stands for the window's centre, not its corner.
  if (position == engine::Vec2{0, 0}) {
    position = {window.width / 2, window.height / 2};
  }
  data_ = data;
  frameSize_ = kFrameSize;

  const ui::SPRITE9_INFO info =
      ui::SPRITE9_INFO::FromFolder("common/tip", kFramePieces, frameSize_.width, frameSize_.height);
  auto frame = ui::CSprite9::create(&info);
  if (!frame) {
    return false;
  }
  frame->SetIgnoreAnchorPointForPosition(false);
  frame->SetAnchorPoint({0.5f, 0.5f});
  frame->SetPosition(position);
  frame->SetScale(ui::ScreenScale());
  AddChild(frame);

  if (auto head = ui::CAsynUserHead::create(data_.head, data_.localHead.c_str())) {
    // This and the positions below are in the frame's own coordinates, so they scale and move with
    // it.
    head->SetPosition(120, 125);
    frame->AddChild(head);
  }
  if (auto line = engine::Sprite::Create("game/common/TableUserCard/spliceline.png")) {
    line->SetPosition(215, 125);
    frame->AddChild(line);
  }
  if (auto sex = engine::Sprite::Create(data_.male ? "game/common/TableUserCard/male.png"
                                                   : "game/common/TableUserCard/female.png")) {
    sex->SetPosition(246, 175);
    frame->AddChild(sex);
  }
  // Stays 0 if the name label can't be made, which puts the VIP mark where the name would start.
  float nameWidth = 0;
  if (auto name = MakeLabel(data_.nickName)) {
    name->SetPosition(272, 175);
    nameWidth = name->ContentSize().width;
    frame->AddChild(name);
  }
  if (data_.vip) {
    if (auto vip = engine::Sprite::Create("game/common/TableUserCard/vip.png")) {
      vip->SetAnchorPoint({0, 0.5f});
      // Ten units after the name: a name 100 wide puts the mark at x 382.
      vip->SetPosition(272 + nameWidth + 10, 178);
      frame->AddChild(vip);
    }
  }
  if (auto gold = MakeLabel(Tavik::string_format2_t<char>("金币：%d", data_.gold))) {
    gold->SetPosition(234, 134);
    frame->AddChild(gold);
  }
  // Created empty and filled by UpdateData, which a reply uses as well. Unlike the pictures and
  // the other labels, these two are required.
  record_ = MakeLabel("");
  winRate_ = MakeLabel("");
  if (!record_ || !winRate_) {
    return false;
  }
  record_->SetPosition(234, 93);
  winRate_->SetPosition(234, 52);
  frame->AddChild(record_);
  frame->AddChild(winRate_);
  UpdateData();
  return true;
}

std::string CTableUserCard::FormatWinRate(int innings, int wins) {
  // The rate in hundredths of a percent, cut off and not rounded: 2 wins in 3 innings give 6666,
  // shown as 66.66%. No innings give 0 instead of a division by zero. The product is widened
  // because it would overflow an int from 214749 wins on.
  const long long rate = innings != 0 ? static_cast<long long>(wins) * 10000 / innings : 0;
  // Whole percentages go without decimals: 1 win in 2 innings gives 5000, shown as 50%.
  if (rate % 100 != 0) {
    return Tavik::string_format2_t<char>("胜率：%.2f%%", static_cast<double>(rate) / 100);
  }
  return Tavik::string_format2_t<char>("胜率：%d%%", static_cast<int>(rate / 100));
}

// Needs just innings and wins; the score, losses and draws are kept in data_ but not drawn here.
void CTableUserCard::UpdateData() {
  if (record_) {
    record_->SetString(Tavik::string_format2_t<char>("战绩：%d局 %d胜", data_.innings, data_.wins));
  }
  if (winRate_) {
    winRate_->SetString(FormatWinRate(data_.innings, data_.wins));
  }
}

const std::string& CTableUserCard::RecordText() const {
  return record_ ? record_->String() : EmptyText();
}

const std::string& CTableUserCard::WinRateText() const {
  return winRate_ ? winRate_->String() : EmptyText();
}

void CTableUserCard::OnRoleCardReply(plovex::MSG_ROLE_CARD_REPLY& reply) {
  // Replies may be about other users, so one is taken only when its result is not negative and its
  // user is the one on this card.
  if (static_cast<int>(reply.result.value()) < 0 || static_cast<int>(reply.card->userId.value()) != data_.userId) {
    return;
  }
  data_.score = reply.card->score.value();
  data_.innings = reply.card->innings.value();
  data_.wins = reply.card->wins.value();
  data_.losses = reply.card->losses.value();
  data_.draws = reply.card->draws.value();
  UpdateData();
}

bool CTableUserCard::touchBegan(const engine::Touch&) {
  // Claims every touch, whether or not it lies on the card, so that touchEnded can judge where it
  // ended.
  return true;
}

void CTableUserCard::touchEnded(const engine::Touch& touch) {
  // Every game passes (0, 0), so the outside test is centred on the window whatever the card's position.
  const engine::Size window = engine::Director::instance().WinSize();
  const float scale = ui::ScreenScale();
  const float w = frameSize_.width * scale;
  const float h = frameSize_.height * scale;
  // frameSize_ is unscaled while the frame is drawn scaled, so the size is multiplied first: at
  // scale 2 the tested area is twice as wide and high.
  const engine::Rect frame{(window.width - w) / 2, (window.height - h) / 2, w, h};
  if (!frame.ContainsPoint(touch.Location())) {
    RemoveFromParent(true);
  }
}
