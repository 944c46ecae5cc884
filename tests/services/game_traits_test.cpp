/*
 * Checks the name and button image GameTraits gives for known game ids, and the one fallback pair
 * shared by the rest.
 */
#include "services/game_traits.h"

#include <gtest/gtest.h>

namespace {

TEST(GameTraitsTest, NamesThePlayableGamesAndAnswersUnknownForTheRest) {
  struct Case {
    int id;
    const char* name;
    const char* image;
  };
  // The last four ids take the fallback; -5001 is among them although 5001 is known, so the sign
  // counts.
  for (const Case& c :
       {Case{5001, "斗地主", "platform/gameIcon/Lord.png"}, Case{5014, "拼三张", "platform/gameIcon/ZhaJinHua.png"},
        Case{6030, "大众麻将", "platform/gameIcon/GBMJ.png"}, Case{7003, "深海捕鱼", "platform/gameIcon/Fish.png"},
        Case{5503, "未知", "platform/gameIcon/error.png"}, Case{0, "未知", "platform/gameIcon/error.png"},
        Case{-5001, "未知", "platform/gameIcon/error.png"}, Case{9999, "未知", "platform/gameIcon/error.png"}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GameTraits::GetGameName(c.id), c.name);
    EXPECT_EQ(GameTraits::GetGameButtonImage(c.id), c.image);
  }
}

}  // namespace
