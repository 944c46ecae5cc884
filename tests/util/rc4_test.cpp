#include "util/rc4.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
  std::string text;
  for (unsigned char b : bytes) {
    char two[3];
    std::snprintf(two, sizeof(two), "%02x", b);
    text += two;
  }
  return text;
}

std::vector<unsigned char> Keystream(const void* key, int length, int count) {
  Tavik::EncryptRC4State keyed;
  keyed.SetKey(key, length);
  Tavik::EncryptRC4 cipher(keyed);
  std::vector<unsigned char> bytes(count, 0);
  cipher.Encode(bytes.data(), bytes.data(), count);
  return bytes;
}

TEST(EncryptRC4, KnownKeystreamOfTheShortenedSchedule) {
  const std::string key = "abcdefghijklmnopqrstuvw";
  EXPECT_EQ(Hex(Keystream(key.data(), static_cast<int>(key.size()), 32)),
            "e8dd231286f43570120e100ee49d2d0b45ae646f0ce487e94e10ae89a88f1749");
}

TEST(EncryptRC4, MissingOrEmptyKeyLeavesTheIdentity) {
  std::array<std::uint8_t, 256> identity{};
  std::iota(identity.begin(), identity.end(), 0);
  const char key[] = "k";
  for (const auto& [pointer, length] : {std::pair<const char*, int>{nullptr, 23}, {key, 0}, {key, -5}}) {
    Tavik::EncryptRC4State state;
    state.SetKey(key, 1);
    state.SetKey(pointer, length);
    EXPECT_EQ(state.S, identity) << "length " << length;
  }
}

TEST(EncryptRC4, KeysLongerThanTheTableAreFoldedWithOr) {
  std::vector<unsigned char> longKey(257, 0);
  for (int k = 0; k < 257; ++k) {
    longKey[k] = static_cast<unsigned char>(k * 7 + 2);
  }
  longKey[256] = 0x81;  // adds bits to the first byte's 0x02
  std::vector<unsigned char> folded(longKey.begin(), longKey.begin() + 256);
  folded[0] |= longKey[256];
  EXPECT_EQ(Keystream(longKey.data(), 257, 64), Keystream(folded.data(), 256, 64));
  EXPECT_NE(Keystream(longKey.data(), 257, 64), Keystream(longKey.data(), 256, 64));
}

TEST(EncryptRC4, EnciphersWhileMovingDownAndDeciphersBack) {
  const std::string key = "abcdefghijklmnopqrstuvw";
  Tavik::EncryptRC4State keyed;
  keyed.SetKey(key.data(), static_cast<int>(key.size()));
  std::vector<char> plain(300);
  for (int k = 0; k < 300; ++k) {
    plain[k] = static_cast<char>(k * 13);
  }

  Tavik::EncryptRC4 apart(keyed);
  std::vector<char> expected(300);
  apart.Encode(expected.data(), plain.data(), 100);
  apart.Encode(expected.data() + 100, plain.data() + 100, 200);  // the stream runs on across calls

  Tavik::EncryptRC4 moving(keyed);
  std::vector<char> block(324);
  std::copy(plain.begin(), plain.end(), block.begin() + 24);
  moving.Encode(block.data(), block.data() + 24, 300);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), block.begin()));

  Tavik::EncryptRC4 back(keyed);
  back.Encode(block.data(), block.data(), 300);
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), block.begin()));
}

}  // namespace
