// A fishing table's moving parts without the table: cannons, fish and bullets, and firing on a node in a running
// scene, with the wall clock stepped by the test, small pictures made in memory and track files in a folder of its
// own, so that what is tested is the motion, hit tests, limits and locks rather than the pack.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/fish/view/fire_manager.h"
#include "games/fish/view/fish_manager.h"
#include "games/fish/view/fish_profile.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/track_data.h"
#include "services/user_interface.h"
#include "support/stepped_clock.h"
#include "util/clock.h"

namespace Fish::testing {

inline constexpr unsigned kLocalUser = 900;
// Kinds with pictures in the fixture: a small fish 100 x 40 and a large one 200 x 80 (kind 20 keeps 0.7 of it).
inline constexpr int kSmallKind = 3;
inline constexpr int kLargeKind = 20;
inline constexpr int kNoPictureKind = 7;

// Tracks of the fixture, in the file's 1136 x 640 space: 1 a long straight line from the left edge to the right
// through the centre (101 points, 8 apart), 2 a single point at the centre, 3 a file without points, 4 a short line of
// 4 points.
inline constexpr int kLongTrack = 1;
inline constexpr int kPointTrack = 2;
inline constexpr int kEmptyTrack = 3;
inline constexpr int kShortTrack = 4;
inline constexpr int kMissingTrack = 99;

class WorldTest : public ::testing::Test {
 protected:
  // With `draw`, the frames can be drawn and their pixels read.
  explicit WorldTest(bool draw = false) : host_({1365, 768}, draw) {
    // Written once a process, and removed when it exits.
    static const engine_test::ScratchFolder folder("teahouse_fish_world");
    [[maybe_unused]] static const bool written = WriteTracks(folder.path());
    engine::FileUtils::instance().SetSearchPaths({folder.path().string()});
    previousClock_ = Tavik::set_time_source([this] { return clock_.now(); });
    AddFrames();
    IUser::shareLocalUser()->setId(kLocalUser);
    scene_ = host_.RunScene();
    table_ = engine::Node::Create();
    scene_->AddChild(table_.get());
    MyEvent::instance().reset();
    MyData::instance().init();
    pao_ = std::make_unique<PaoManager>(table_.get());
    fish_ = FishManager::create(table_.get());
    fire_ = FireManager::create(table_.get());
    for (int id : {50, 60, 62, 64}) {
      MyEvent::instance().AddListener(
          id, [this](int event, int, long long a, long long) { requests_.emplace_back(event, a); }, 0);
    }
    MyEvent::instance().AddListener(
        62,
        [this](int, int, long long a, long long) {
          const auto* request = RecordOf<MSG_FISH_CAPTURE_REQUEST>(a);
          captures_.emplace_back(request->bulletId, request->fishId);
        },
        0);
  }

  ~WorldTest() override {
    fire_->RemoveFromParent();
    fish_->RemoveFromParent();
    pao_.reset();
    fire_ = nullptr;
    fish_ = nullptr;
    table_->RemoveFromParent();
    TrackData::clear();
    FishProfile::clear();
    MyData::instance().clear();
    MyEvent::instance().reset();
    Tavik::set_time_source(previousClock_);
  }

  // Frames of the given milliseconds each, on the wall clock and the engine's alike.
  void Frames(int count, int ms = 16) {
    for (int i = 0; i < count; ++i) {
      clock_.Step(ms);
      host_.Step(1, static_cast<float>(ms) / 1000);
    }
  }

  // The local player on the seat with the gold, others on the other seats, cannon sizes 10, 20, 50, 500.
  void Seat(int localSeat, int gold = 100000, std::vector<int> others = {}, int tableId = 7) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = tableId;
    others.push_back(localSeat);
    for (const int seat : others) {
      plovex::QVM_TABLE_PLAYER player;
      const unsigned id = seat == localSeat ? kLocalUser : 700 + static_cast<unsigned>(seat);
      player.userId = id;
      player.chair = seat;
      player.gold = seat == localSeat ? gold : 100000;
      welcome.players[id] = player;
    }
    MyData::instance().onTableWelcomeNotify(welcome);
    MSG_FISH_NOTIFY_WELCOME game;
    game.stage = 1;
    for (int size : {10, 20, 50, 500}) {
      game.sizes.push_back(size);
    }
    for (const int seat : others) {
      game.seats[seat].size = 10;
    }
    MyData::instance().onWelcomNotify(game);
  }

  struct FishSpec {
    int id;
    int kind = kSmallKind;
    int track = kLongTrack;
    int delay = 0;
    int speed = 10;
    int flags = 0;
    int dx = 0;
    int dy = 0;
    int angle = 0;
    int value = 5;
    int variant = 0;
  };
  void AddFish(std::initializer_list<FishSpec> specs) {
    MSG_FISH_NOTIFY_ADD_FISH notice;
    for (const FishSpec& spec : specs) {
      auto& item = notice.fish.emplace_back();
      item.fishId = spec.id;
      item.kind = spec.kind;
      item.variant = spec.variant;
      item.value = spec.value;
      item.trackId = spec.track;
      item.delay = spec.delay;
      item.speed = spec.speed;
      item.flags = spec.flags;
      item.dx = spec.dx;
      item.dy = spec.dy;
      item.angle = spec.angle;
    }
    MyData::instance().onAddFishNotify(notice);
  }
  // A fish standing still at a point of the play area: on the one-point track, moved by an offset.
  void AddStillFish(int id, engine::Vec2 at, int kind = kSmallKind, int variant = 0) {
    const engine::Vec2 c{1365.0f / 2, 768.0f / 2};
    AddFish({{.id = id,
              .kind = kind,
              .track = kPointTrack,
              .speed = 0,
              .dx = static_cast<int>(at.x - c.x),
              .dy = static_cast<int>(at.y - c.y),
              .variant = variant}});
  }

  void Fire(int seat, int bulletId, int angle, int size = 10) {
    MSG_FISH_FIRE_NOTIFY notice;
    notice.seat = seat;
    notice.bulletId = bulletId;
    notice.angle = angle;
    notice.size = size;
    MyData::instance().onFireNotify(notice);
  }

  int Shots() const {
    int shots = 0;
    for (const auto& [event, a] : requests_) {
      shots += event == 60 ? 1 : 0;
    }
    return shots;
  }

  engine::testing::TestHost host_;
  support::SteppedClock clock_;
  Tavik::TimeSource previousClock_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<engine::Node> table_;
  std::unique_ptr<PaoManager> pao_;
  engine::Ref<FishManager> fish_;
  engine::Ref<FireManager> fire_;
  std::vector<std::pair<int, long long>> requests_;
  std::vector<std::pair<int, int>> captures_;

 private:
  static bool WriteTracks(const std::filesystem::path& root) {
    const auto tracks = root / "game" / "fish" / "track";
    std::filesystem::create_directories(tracks);
    const auto write = [&tracks](int id, const std::vector<std::string>& points) {
      std::ofstream out(tracks / (std::to_string(id) + ".dat"), std::ios::binary);
      out << "track " << id << "\n0,0,0\npoints\n";
      for (const std::string& point : points) {
        out << point << "\n";
      }
    };
    std::vector<std::string> line;
    for (int i = 0; i <= 100; ++i) {
      line.push_back("(" + std::to_string(i * 8) + ",320,90,0)");
    }
    write(kLongTrack, line);
    write(kPointTrack, {"(568,320,90,0)"});
    write(kEmptyTrack, {});
    write(kShortTrack, {"(100,320,90,0)", "(200,320,90,0)", "(300,320,90,0)", "(400,320,90,0)"});
    // Stage backgrounds 1 to 3; stage 4 has none.
    const auto pictures = root / "game" / "fish" / "img";
    std::filesystem::create_directories(pictures);
    for (int stage = 1; stage <= 3; ++stage) {
      engine::Image picture;
      picture.width = 64;
      picture.height = 48;
      picture.rgba.assign(64 * 48 * 4, static_cast<std::uint8_t>(60 * stage));
      picture.Save((pictures / ("bg_" + std::to_string(stage) + ".jpg")).string());
    }
    return true;
  }

  static void AddFrame(const std::string& name, int width, int height) {
    auto& cache = engine::SpriteFrameCache::instance();
    if (cache.Find(name) != nullptr) {
      return;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
    auto texture = engine::Texture::FromPixels(width, height, std::move(pixels));
    cache.Add(name, engine::SpriteFrame::Create(texture.get(),
                                                {0, 0, static_cast<float>(width), static_cast<float>(height)}, name)
                        .get());
  }

  static void AddFrames() {
    for (int i = 1; i <= 3; ++i) {
      AddFrame(FishProfile::frameName(kSmallKind, i), 100, 40);
      AddFrame(FishProfile::frameName(kLargeKind, i), 200, 80);
    }
    for (const char* name :
         {"bullet_1.png",     "net_1.png",           "pao_1_1.png",         "pao_1_2.png",        "pao_1_3.png",
          "pao_1_bg.png",     "pao_minus.png",       "pao_plus.png",        "pao_size_frame.png", "pao_size_stripe.png",
          "lock_track.png",   "bomb_1.png",          "halo_1.png",          "fish_effect_1.png",  "fish_effect_2.png",
          "bonus_tray.png",   "shot_effect_1_0.png", "shot_effect_1_1.png", "fly_gold_1_0.png",   "fly_gold_2_0.png",
          "black_1pixel.png", "stage_surf.png"}) {
      AddFrame(name, 20, 20);
    }
    AddFrame("lock_point.png", 60, 60);
  }
};

}  // namespace Fish::testing
