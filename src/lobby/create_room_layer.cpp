/*
 * Lets the player choose the options of a private room and sends them as a create request. The
 * settings come from the shared RoomList by game id; CheckArenaSetting picks a first choice from
 * them, and InitPageContent builds a row of switches for each option. mode_, round_ and baseGold_
 * hold the choice, and the switches merely show it: a handler stores the tapped switch's tag, then
 * redraws its group or the whole page. The create button sends whatever these members hold at that
 * moment.
 */
#include "lobby/create_room_layer.h"

#include "lobby/node_helpers.h"
#include "services/event_ids.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "util/singleton_object.h"
#include "util/string_format.h"

namespace {

constexpr char kCardIcon[] = "lobby/CreateRoom/arenaCardIcon.png";
constexpr engine::Color3B kOptionColor{107, 113, 197};
constexpr engine::Color3B kCardColor{255, 255, 0};
constexpr float kTextGap = 60;

std::string CardText() {
  return Tavik::string_format2_t("X %d", IUser::shareLocalUser()->getArenaCard());
}

}  // namespace

engine::Ref<CCreateRoomLayer> CCreateRoomLayer::create(int gameId) {
  engine::Ref<CCreateRoomLayer> layer(new CCreateRoomLayer());
  return layer->init(gameId) ? layer : nullptr;
}

CCreateRoomLayer::CCreateRoomLayer() {
  // The event's numbers are ignored, as the card count is read anew from the local user. The
  // handler writes to cardLabel_, so the event must not arrive before init has made it.
  INetManage::shareNetMgr()->AddListener(
      services::kEventUserCoinsChanged, [this](int, int, long long, long long) { OnArenaCardChanged(); }, &weakHost_,
      0);
}

bool CCreateRoomLayer::init(int gameId) {
  gameId_ = gameId;
  // Must precede InitPageContent, which builds rows from setting_ and lights the switches that
  // match the first choices.
  CheckArenaSetting();
  SetContentSize({0, 0});
  lobby::PlaceSprite(this, "lobby/CreateRoom/createPageBg.png", {0, -20});
  lobby::PlaceSprite(this, "lobby/CreateRoom/CardNumText.png", {-312, 210});
  lobby::PlaceSprite(this, kCardIcon, {-205, 210});
  cardLabel_ = lobby::PlaceLabel(this, CardText(), 30, {-164, 210}, kCardColor, {0, 0.5f});
  lobby::PlaceButton(this, "lobby/CreateRoom/createRoomBtn.png", {0, -267}, [this] { OnCreateRoomClick(); });
  container_ = engine::Node::Create();
  container_->SetAnchorPoint({0, 0});
  scroll_ = engine::ScrollView::Create({1024, 380}, container_);
  scroll_->SetDirection(engine::ScrollView::Direction::kVertical);
  scroll_->SetBounceable(true);
  scroll_->SetTouchEnabled(true);
  scroll_->SetPosition(-410, -210);
  scroll_->SetContentOffset({0, 0});
  AddChild(scroll_);
  InitPageContent();
  return true;
}

void CCreateRoomLayer::CheckArenaSetting() {
  const auto& settings = Tavik::SingletonObjectT<RoomList>::instance().arenaSettings();
  const auto found = settings.find(gameId_);
  // Without settings for the game the three rows are left out, and the page shows only its frame,
  // card count and button.
  if (found == settings.end()) {
    return;
  }
  setting_ = found->second;
  for (const auto& mode : setting_->modes.items()) {
    if (mode != 0) {
      mode_ = mode;
      break;
    }
  }
  for (const auto& length : setting_->lengths.items()) {
    // Zero entries are passed over: costs of 0, 2 and 4 make 2 the first choice. round_ holds this
    // card cost, not the number of hands.
    if (length.cardCost != 0) {
      round_ = length.cardCost;
      break;
    }
  }
  for (const auto& gold : setting_->baseGolds.items()) {
    if (gold != 0) {
      baseGold_ = gold;
      break;
    }
  }
}

void CCreateRoomLayer::InitPageContent() {
  for (const auto& row : rows_) {
    row->RemoveFromParent();
  }
  rows_.clear();
  // The groups hold plain pointers to switches owned by the rows, so they must be emptied along
  // with them, before anything walks them again.
  modeSwitches_.clear();
  roundSwitches_.clear();
  baseGoldSwitches_.clear();
  // The order is from the bottom up. A maker returns null for a row that does not apply, and the
  // rows above it then move down.
  for (auto row : {createBaseGold(), createGameMode(), createGameRound()}) {
    if (row) {
      row->SetAnchorPoint({0, 0});
      container_->AddChild(row);
      rows_.push_back(row);
    }
  }
  RecalcPos();
  // Read after RecalcPos, because a mode change can alter the content's height.
  scroll_->SetContentOffset({0, scroll_->MinContainerOffset().y});
}

void CCreateRoomLayer::RecalcPos() {
  // Stacked upward without gaps, so that from the top the rows read: rounds, mode, base gold.
  float y = 0;
  for (const auto& row : rows_) {
    row->SetPosition(0, y);
    y += row->ContentSize().height;
  }
  scroll_->SetContentSize({1024, y});
}

engine::Ref<engine::Label> CCreateRoomLayer::CreateLabel(const std::string& text) {
  auto label = engine::Label::Create(text, "arial", 40);
  label->SetAnchorPoint({0, 0.5f});
  label->SetColor(kOptionColor);
  return label;
}

engine::Ref<engine::Node> CCreateRoomLayer::CreateRow(const char* title, const std::vector<Option>& options,
                                                      int perLine, float spacing, int chosen, SwitchHandler handler,
                                                      std::vector<ui::CSwitchButton*>& group) {
  const int n = static_cast<int>(options.size());
  // Rounds up: five options at two per line need three lines. A row without options keeps one line
  // for its title. perLine must not be 0.
  const int lines = n == 0 ? 1 : (n - 1) / perLine + 1;
  auto row = engine::Node::Create();
  row->SetContentSize({800, kLineHeight * lines});
  auto inner = engine::Node::Create();
  // The inner node sits on the row's top edge, so its children are laid out downward with negative
  // y while the row itself is placed by its bottom left corner.
  inner->SetPosition(0, kLineHeight * lines);
  row->AddChild(inner);
  lobby::PlaceSprite(inner, title, {20, -40}, {0, 0.5f});
  for (int j = 0; j < n; ++j) {
    // With two per line and a spacing of 270, the fourth option (j = 3) goes to x 402 on the
    // second line.
    const engine::Vec2 at{132 + (j % perLine) * spacing, -40 - (j / perLine) * kLineHeight};
    auto toggle = ui::CSwitchButton::create("lobby/CreateRoom/switchBG.png", "lobby/CreateRoom/switchOn.png",
                                            "lobby/CreateRoom/switchOff.png");
    if (toggle) {
      toggle->SetAnchorPoint({0, 0.5f});
      toggle->SetPosition(at);
      // The tag is how the handlers learn which value was tapped.
      toggle->SetTag(options[j].value);
      toggle->setOnOff(options[j].value == chosen, false);
      // The cast turns a method of this class into the button's general selector type; that holds
      // only because the target passed with it is this layer.
      toggle->setOnChangedEvent(this, static_cast<ui::CSwitchButton::Selector>(handler));
      inner->AddChild(toggle);
      // Only borrowed: the inner node keeps the switch alive.
      group.push_back(toggle.get());
    }
    // The texts follow one another from 60 units right of the switch.
    float x = at.x + kTextGap;
    for (const auto& text : options[j].texts) {
      text->SetPosition(x, at.y);
      inner->AddChild(text);
      // For a switch at x 132 the first text starts at 192; if it is 80 wide, the next starts at
      // 277.
      x += text->ContentSize().width + 5;
    }
  }
  for (int i = 0; i < lines; ++i) {
    // Each line is ruled at its lower edge; the last rule falls on the bottom of the row.
    lobby::PlaceSprite(inner, "lobby/CreateRoom/baseLine.png", {0, -kLineHeight * i - kLineHeight}, {0, 0});
  }
  return row;
}

engine::Ref<engine::Node> CCreateRoomLayer::createGameMode() {
  if (!setting_) {
    return nullptr;
  }
  std::vector<Option> options;
  for (const auto& mode : setting_->modes.items()) {
    // Other values in the settings, empty entries among them, get no switch.
    if (mode == kModePoints || mode == kModeGold) {
      options.push_back({mode, {CreateLabel(mode == kModePoints ? "积分" : "金币")}});
    }
  }
  return CreateRow("lobby/CreateRoom/mode.png", options, 2, 270, mode_, &CCreateRoomLayer::OnGameModeSwitched,
                   modeSwitches_);
}

engine::Ref<engine::Node> CCreateRoomLayer::createBaseGold() {
  // In any mode but gold the row is absent, yet baseGold_ keeps its value, so a return to gold
  // shows the earlier choice again.
  if (!setting_ || mode_ != kModeGold) {
    return nullptr;
  }
  std::vector<Option> options;
  for (const auto& gold : setting_->baseGolds.items()) {
    if (gold > 0) {
      options.push_back({gold, {CreateLabel(Tavik::string_format2_t("%d", static_cast<int>(gold)))}});
    }
  }
  return CreateRow("lobby/CreateRoom/baseGold.png", options, 3, 250, baseGold_, &CCreateRoomLayer::OnBaseGoldSwitched,
                   baseGoldSwitches_);
}

engine::Ref<engine::Node> CCreateRoomLayer::createGameRound() {
  if (!setting_) {
    return nullptr;
  }
  std::vector<Option> options;
  for (const auto& length : setting_->lengths.items()) {
    if (length.cardCost == 0) {
      continue;
    }
    // The option's value is the cost, while the hands appear only in the text: 8 hands for 2 cards
    // read "8局", the card icon and "X 2", with 2 as the tag.
    Option option{length.cardCost, {CreateLabel(Tavik::string_format2_t("%d局", static_cast<int>(length.hands)))}};
    // Without the icon the cost simply follows the hands.
    if (auto icon = engine::Sprite::Create(kCardIcon)) {
      icon->SetAnchorPoint({0, 0.5f});
      option.texts.push_back(icon);
    }
    auto cost = CreateLabel(Tavik::string_format2_t("X %d", static_cast<int>(length.cardCost)));
    cost->SetColor(kCardColor);
    option.texts.push_back(cost);
    options.push_back(std::move(option));
  }
  return CreateRow("lobby/CreateRoom/round.png", options, 2, 270, round_, &CCreateRoomLayer::OnGameRoundSwitched,
                   roundSwitches_);
}

// Makes a group of switches behave like radio buttons. It undoes the flip the switch arrives with
// and returns true if that flip had turned it on. A tap on the chosen switch arrives off, is set
// on again and returns false, so a choice cannot be cleared. After true the switch is off, and the
// caller must light the new choice.
bool CCreateRoomLayer::TakeSwitch(engine::Object* sender) {
  auto* toggle = dynamic_cast<ui::CSwitchButton*>(sender);
  if (toggle == nullptr) {
    return false;
  }
  toggle->setOnOff(!toggle->isSwitchOn(), false);
  return !toggle->isSwitchOn();
}

void CCreateRoomLayer::OnGameModeSwitched(engine::Object* sender) {
  if (!TakeSwitch(sender)) {
    return;
  }
  // Read before the rebuild, which removes the sender's row; sender must not be used after it.
  mode_ = static_cast<engine::Node*>(sender)->Tag();
  // Rebuilt whole: the gold mode brings the base-gold row, the points mode takes it away.
  InitPageContent();
}

void CCreateRoomLayer::OnGameRoundSwitched(engine::Object* sender) {
  if (!TakeSwitch(sender)) {
    return;
  }
  round_ = static_cast<engine::Node*>(sender)->Tag();
  // Lights the tapped switch, which TakeSwitch left off, and puts out the previous one.
  for (ui::CSwitchButton* toggle : roundSwitches_) {
    toggle->setOnOff(toggle->Tag() == round_, false);
  }
}

void CCreateRoomLayer::OnBaseGoldSwitched(engine::Object* sender) {
  if (!TakeSwitch(sender)) {
    return;
  }
  baseGold_ = static_cast<engine::Node*>(sender)->Tag();
  // No rebuild is needed here, since no other row depends on the base gold.
  for (ui::CSwitchButton* toggle : baseGoldSwitches_) {
    toggle->setOnOff(toggle->Tag() == baseGold_, false);
  }
}

void CCreateRoomLayer::OnArenaCardChanged() {
  cardLabel_->SetString(CardText());
}

void CCreateRoomLayer::OnCreateRoomClick() {
  // The base gold goes with the request whatever the mode; repeated clicks send repeated requests.
  plovex::MSG_ARENA_CREATE_REQUEST create;
  create.gameId = gameId_;
  // The chosen length is named to the server by its card cost, the same value the switch carried
  // as its tag.
  create.cardCost = round_;
  create.mode = mode_;
  create.baseGold = baseGold_;
  // Nothing on the page changes with the click: the choices stay as they are.
  INetManage::shareNetMgr()->Send(plovex::kArenaDomainId, 0, 0, create);
}
