#include "games/doudizhu/view/lord_effects.h"

#include "games/doudizhu/rules/tip_help.h"

namespace DDZ {

namespace {

// The voice of each play type above a pair, by type; empty where the type has none of its own.
constexpr const char* kTypeVoices[] = {
    "", "", "", "sange", "sandaiyi", "sandaier", "danshun", "duilian", "plane", "plane", "sidaier", "zha", "huojian",
};

constexpr char kPlaneSound[] = "GameSound/lord/effect/planeEff.mp3";

// The planes play at the armature's own size; the rocket stands higher.
constexpr shedding::PlayAnimation kPlayAnimations[] = {
    {kTypeStraight, nullptr, "danshun", true, 100},
    {kTypePairStraight, nullptr, "shaungshun", true, 100},
    {kTypePlane, kPlaneSound, "feiji", false, 100},
    {kTypePlaneWing, kPlaneSound, "feiji", false, 100},
    {kTypeBomb, "GameSound/lord/effect/zhaEff.mp3", "zhadan", true, 100},
    {kTypeRocket, "GameSound/lord/effect/huojianEff.mp3", "huojian", true, 150},
};

constexpr shedding::PlayAnnouncement kAnnouncement{kTypeVoices, kPlayAnimations};

}  // namespace

void PlayPushEffect(engine::Node* table, bool male, const Cards& cards) {
  std::uint8_t key = 0;
  shedding::AnnouncePlay(table, male, CTipHelp::GetCardType(cards, key), cards, kAnnouncement);
}

}  // namespace DDZ
