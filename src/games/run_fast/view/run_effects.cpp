#include "games/run_fast/view/run_effects.h"

#include "games/run_fast/rules/tip_help.h"
#include "games/shedding/table_effects.h"
#include "games/shedding/table_sounds.h"

namespace PaoDeKuai {

namespace {

// The voice of each play type above a pair, by type; a three with two is voiced as a bare three.
constexpr const char* kTypeVoices[] = {
    "",        "",      "",      "sange", "sandaiyi", "sange",   "sandaier", "danshun",
    "duilian", "plane", "plane", "plane", "sidaier",  "sidaier", "zha",      "huojian",
};

constexpr char kPlaneSound[] = "GameSound/lord/effect/planeEff.mp3";

// Every animation follows the screen scale; the rocket's stands higher.
constexpr shedding::PlayAnimation kPlayAnimations[] = {
    {kTypeStraight, nullptr, "danshun", true, 100},
    {kTypePairStraight, nullptr, "shaungshun", true, 100},
    {kTypeTripleStraight, kPlaneSound, "feiji", true, 100},
    {kTypePlaneWing, kPlaneSound, "feiji", true, 100},
    {kTypeShortPlane, kPlaneSound, "feiji", true, 100},
    {kTypeBomb, "GameSound/lord/effect/zhaEff.mp3", "zhadan", true, 100},
    {kTypeRocket, "GameSound/lord/effect/huojianEff.mp3", "huojian", true, 150},
};

constexpr shedding::PlayAnnouncement kAnnouncement{kTypeVoices, kPlayAnimations};

}  // namespace

std::string PhraseVoice(bool male, int index) {
  return std::string("GameSound/hunan/common/") + shedding::Voice(male) + "/chat" + std::to_string(index + 1LL) +
         ".mp3";
}

void PlayPushEffect(engine::Node* table, bool male, const Cards& cards) {
  std::uint8_t key = 0;
  // The last-cards types count as well: the play is already made.
  shedding::AnnouncePlay(table, male, CTipHelp::GetCardType(cards, key, 0), cards, kAnnouncement);
}

}  // namespace PaoDeKuai
