// The user head block and the user-info panel: tap areas, the member colour, the name field's limit, and changing
// name and sex by touches against the stand-in.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "lobby/user_head.h"
#include "lobby/user_info.h"
#include "panel_stage.h"
#include "services/agent_interface.h"
#include "services/user_interface.h"

namespace {

using lobby_test::PanelFlow;

// What the head block's two handlers are bound to in a test.
class Taps : public engine::Node {
 public:
  void OnHead() { ++head; }
  void OnGold() { ++gold; }
  int head = 0;
  int gold = 0;
};

class UserInfoTest : public ::testing::TestWithParam<engine::Size> {};

TEST_P(UserInfoTest, HeadBlockAreasAndMemberColour) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn());
  auto taps = engine::MakeRef<Taps>();
  auto head = CUserHead::create();
  head->setEvent(CUserHead::kEventHead, taps.get(), &Taps::OnHead);
  head->setEvent(CUserHead::kEventNameAndGold, taps.get(), &Taps::OnGold);
  head->setEvent(7, taps.get(), &Taps::OnGold);
  head->SetPosition(20, GetParam().height - 120);
  flow.stage().AddChild(head);
  head->update();
  flow.flow().Frames();
  IUser* user = IUser::shareLocalUser();
  EXPECT_EQ(head->nameLabel()->String(), user->getName());
  EXPECT_EQ(head->gold()->Value(), user->getGold());
  EXPECT_EQ(head->nameLabel()->Color(), user->IsVip() ? CUserHead::kVipName : CUserHead::kName);

  struct Case {
    engine::Vec2 at;
    int head;
    int gold;
  };
  for (const Case& c : {Case{{100, 50}, 1, 0}, Case{{200, 50}, 0, 1}, Case{{130, 50}, 1, 0}, Case{{200, 105}, 0, 0}}) {
    taps->head = taps->gold = 0;
    flow.host().Tap(head->ConvertToWorldSpace(c.at));
    flow.flow().Frames();
    EXPECT_EQ(taps->head, c.head) << c.at.x << "," << c.at.y;
    EXPECT_EQ(taps->gold, c.gold) << c.at.x << "," << c.at.y;
  }
  // Membership turns the name red and shows the mark.
  user->setVip(1, 4102444800u);
  head->update();
  EXPECT_EQ(head->nameLabel()->Color(), CUserHead::kVipName);
  EXPECT_TRUE(head->vipMark()->IsVisible());
  flow.Shot("user_head_vip");
  user->setVip(0, 0);
  head->update();
  EXPECT_EQ(head->nameLabel()->Color(), CUserHead::kName);
  EXPECT_FALSE(head->vipMark()->IsVisible());
  support::ExpectNoMissingResource(flow.flow());
}

TEST_P(UserInfoTest, NameAndSexChangeByTouches) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn());
  // The host's profile reaches the server after the login; its name comes back in a data notice.
  ASSERT_TRUE(
      flow.WaitSeconds(2, [] { return IUser::shareLocalUser()->getName() == IAgent::sharedAgent()->GetUserName(); }));
  auto head = CUserHead::create();
  head->SetPosition(20, GetParam().height - 120);
  flow.stage().AddChild(head);
  head->update();
  auto info = CUserInfo::create();
  flow.stage().AddChild(info);
  flow.flow().Frames();
  IUser* user = IUser::shareLocalUser();
  EXPECT_EQ(info->nameField()->Typed(), user->getName());
  EXPECT_NE(flow.host().FindByText("编号:" + std::to_string(user->getId())), nullptr);
  flow.Shot("user_info");

  // The stand-in's players start male: the male mark is on, and tapping it sends nothing.
  ASSERT_TRUE(user->IsMale());
  EXPECT_EQ(info->maleButton()->normalSprite()->PictureName(), "UserInfo/check.png");
  flow.Tap(info->femaleButton());
  EXPECT_FALSE(user->IsMale());
  EXPECT_EQ(info->femaleButton()->normalSprite()->PictureName(), "UserInfo/check.png");
  ASSERT_TRUE(flow.WaitSeconds(2, [&] { return flow.Player().sex == plovex::kUserSexFemale; }));
  flow.Tap(info->femaleButton());
  EXPECT_FALSE(user->IsMale());
  flow.Tap(info->maleButton());
  ASSERT_TRUE(flow.WaitSeconds(2, [&] { return flow.Player().sex == plovex::kUserSexMale; }));

  // The name field: tap it, type, tap elsewhere; the name changes when the server's data notice says so.
  const std::string before = user->getName();
  flow.Tap(info->nameField());
  ASSERT_TRUE(info->nameField()->IsAttached());
  info->nameField()->SetTyped("");
  info->nameField()->insertText("新茶客");
  EXPECT_EQ(user->getName(), before);
  flow.host().Tap({10, 10});
  flow.flow().Frames();
  EXPECT_FALSE(info->nameField()->IsAttached());
  ASSERT_TRUE(flow.WaitSeconds(2, [&] { return user->getName() == "新茶客"; }));
  EXPECT_EQ(flow.Player().name, "新茶客");
  ASSERT_TRUE(flow.WaitSeconds(1, [&] { return head->nameLabel()->String() == "新茶客"; }));

  // The return key sends too; an emptied field falls back to the name and sends nothing.
  flow.Tap(info->nameField());
  info->nameField()->insertText("2");
  info->nameField()->insertText("\n");
  ASSERT_TRUE(flow.WaitSeconds(2, [&] { return flow.Player().name == "新茶客2"; }));
  info->nameField()->SetTyped("");
  info->SendUserNameChanged();
  EXPECT_EQ(info->nameField()->Typed(), user->getName());
  flow.Shot("user_info_female");

  // The back key shrinks the panel away in 0.3 s; a second one during the close changes nothing.
  flow.flow().Back();
  EXPECT_TRUE(info->closing());
  flow.flow().Back();
  ASSERT_TRUE(flow.WaitSeconds(CUserInfo::kCloseSeconds + 0.1f, [&] { return info->Parent() == nullptr; }));
  support::ExpectNoMissingResource(flow.flow());
}

INSTANTIATE_TEST_SUITE_P(Windows, UserInfoTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

// At most 12 display units: a multi-byte character counts two.
TEST(UserNameField, KeepsTwelveUnits) {
  struct Case {
    std::vector<std::string> typed;
    std::string kept;
  };
  const std::vector<Case> cases = {
      {{"一", "二", "三", "四", "五", "六", "七"}, "一二三四五六"},
      {{"abcdefghijklm"}, "abcdefghijkl"},
      {{"abcdefghijk", "茶"}, "abcdefghijk"},
      {{"茶客", "ab"}, "茶客ab"},
  };
  for (const Case& c : cases) {
    auto field = CUserNameLabelTTF::textFieldWithPlaceHolder("", "arial", 30);
    for (const std::string& text : c.typed) {
      field->insertText(text);
    }
    EXPECT_EQ(field->Typed(), c.kept);
  }
}

}  // namespace
