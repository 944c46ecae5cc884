// The seated player: its texts, its sex, and the head pictures it takes.
#include "table/table_player.h"
#include "table_fixture.h"

namespace table_test {
namespace {

TEST_F(TableTest, APlayerTakesOnlyAFetchedHeadOfItsOwnAddressThatLoads) {
  CTablePlayer player;
  player.SetHead("42");
  // The paths listed here are the ones that load. With 43.png among them it can be refused only
  // for its address, while broken.png is left out and fails on loading.
  screen_->images.insert("/heads/42.png");
  screen_->images.insert("/heads/43.png");

  Agent().OnHeadSuccess("43", "/heads/43.png");
  EXPECT_EQ(player.GetLocalHead(), "") << "another address";
  Agent().OnHeadSuccess("42", "/heads/broken.png");
  EXPECT_EQ(player.GetLocalHead(), "") << "a file that is no picture";
  Agent().OnHeadSuccess("42", "/heads/42.png");
  EXPECT_EQ(player.GetLocalHead(), "/heads/42.png");
}

TEST(TablePlayer, TextsKeepTheirValueForNullAndSexTwoIsMale) {
  CTablePlayer player;
  EXPECT_EQ(player.GetNickName(), "");
  EXPECT_EQ(player.GetGold(), 0);
  player.SetNickName("茶客");
  // A null text is ignored, so the earlier name stays instead of being emptied; sex 1, in contrast
  // to 2, is not male.
  player.SetNickName(nullptr);
  EXPECT_EQ(player.GetNickName(), "茶客");
  player.SetSex(1);
  EXPECT_FALSE(player.IsMale());
  player.SetSex(2);
  EXPECT_TRUE(player.IsMale());
  EXPECT_FALSE(player.IsVip());
  player.SetVip(3);
  EXPECT_TRUE(player.IsVip());
}

}  // namespace
}  // namespace table_test
