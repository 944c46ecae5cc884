// The run-fast table as its widget tests build it: a test host, the pack, three seated players, the sounds and the
// local seat's requests caught, and the server's notices as helpers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards_text.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/run_fast/view/run_game.h"
#include "games/run_fast/view/run_player0.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/sound_log.h"
#include "support/three_seat_table.h"
#include "table/table_player.h"

namespace PaoDeKuai {

inline std::string Bytes(const char* cards) {
  const Cards parsed = testing::Parse(cards);
  return std::string(parsed.begin(), parsed.end());
}

// The table in a window of the size, drawn when asked, with three players seated and the local seat's requests
// caught; Base is the test's base class.
template <class Base>
class RunFastTableFixture : public Base {
 protected:
  RunFastTableFixture(engine::Size window, bool draw)
      : host_(window, draw), sounds_(std::make_shared<support::SoundLog>()) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
    support::InstallQuietAgent();
    SetTableEnvironment(sounds_);
    CHuNanRunPlayer0::SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      sent_.push_back(record.GetOpcode());
      if (record.GetOpcode() == MSG_HUNANRUN_PUSHCARD_REQUEST().GetOpcode()) {
        plays_.emplace_back(static_cast<const MSG_HUNANRUN_PUSHCARD_REQUEST&>(record).cards.bytes());
      }
    });
    support::SeatLocalUser();
    table_ = CHuNanRunGame::create();
    scene_->AddChild(table_);
    host_.Step(1);
    support::EnterThreePlayers(*table_, players_, 0);
    sounds_->played.clear();
  }
  ~RunFastTableFixture() override {
    table_->RemoveFromParent();
    CHuNanRunPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
    IUser::shareLocalUser()->setSceneCategory(0);
  }

  CHuNanRunPlayer0& Local() { return static_cast<CHuNanRunPlayer0&>(*table_->seat(0)); }

  void Deal(int starter, const char* cards = "3456789TJQKA2345") {
    MSG_HUNANRUN_SENDCARD deal;
    deal.starterChair = starter;
    deal.cards = Bytes(cards);
    table_->OnSendCardMsg(deal);
    host_.StepSeconds(1);
  }
  void Start(int leader, int firstHand) {
    MSG_HUNANRUN_GAMESTART start;
    start.leaderChair = leader;
    start.firstHand = firstHand;
    table_->OnGameStartMsg(start);
  }
  void Play(int chair, const char* cards, int next, bool freeLead = false) {
    MSG_HUNANRUN_PUSHCARD play;
    play.chair = chair;
    play.cards = Bytes(cards);
    play.nextChair = next;
    play.freeLead = freeLead;
    table_->OnPushCardMsg(play);
  }
  // Selects the local hand's cards of the bytes.
  void Select(const Cards& cards) {
    Local().UnSelectCard();
    Local().SelectCards(cards);
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<support::SoundLog> sounds_;
  std::array<CTablePlayer, 3> players_;
  engine::Ref<CHuNanRunGame> table_;
  std::vector<unsigned> sent_;
  std::vector<std::string> plays_;
};

}  // namespace PaoDeKuai
