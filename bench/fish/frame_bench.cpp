// A frame of the fishing table's sea at 1365 x 768: the stage background, four cannons, 100 fish of a dozen kinds
// (four of them with halos) swimming on the pack's tracks and 80 bullets (20 a seat, the local player's limit)
// bouncing and, for the local player, hit-tested against every fish. The pictures are the default pack's.
// The time reported is our own CPU time a frame (this thread's CPU time, so that other work on the machine does not
// count): the fish and bullet steps, hit tests, locks, actions, walking the scene and filling the batches. What the GL
// driver spends on this thread taking the batches is counted apart, as "driver_us".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/window.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "games/fish/view/fire_manager.h"
#include "games/fish/view/fish_manager.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/stage_manager.h"
#include "games/fish/view/track_data.h"
#include "games/fish/view/world.h"
#include "services/user_interface.h"
#include "support/counting_new.h"
#include "util/clock.h"

namespace {

using engine::Director;

constexpr unsigned kLocalUser = 900;
constexpr int kFish = 100;
constexpr int kBulletsPerSeat = 20;
constexpr long long kFrameMs = 16;
constexpr int kMaxDrawCalls = 30;
constexpr double kMaxFrameSeconds = 0.001;
const char* const kSheets[] = {"game/fish/img/panel.plist", "game/fish/img/fly_gold.plist", "game/fish/img/misc.plist",
                               "game/fish/shot/shot1.plist", "game/fish/img/match.plist"};

long long g_now = 1'000'000;

// The kinds of a busy sea: mostly the small ones, a few of each larger kind.
int KindOf(int i) {
  static constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 1, 2};
  return kKinds[i % std::size(kKinds)];
}

void SeatEveryone() {
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  welcome.tableId = 1;
  for (int seat = 0; seat < Fish::kSeatCount; ++seat) {
    plovex::QVM_TABLE_PLAYER player;
    const unsigned id = seat == 0 ? kLocalUser : 700 + static_cast<unsigned>(seat);
    player.userId = id;
    player.chair = seat;
    player.gold = 1000000;
    welcome.players[id] = player;
  }
  Fish::MyData::instance().onTableWelcomeNotify(welcome);
  Fish::MSG_FISH_NOTIFY_WELCOME game;
  game.stage = 1;
  for (int size : {10, 50, 100, 500}) {
    game.sizes.push_back(size);
  }
  for (int seat = 0; seat < Fish::kSeatCount; ++seat) {
    game.seats[seat].size = seat == 0 ? 10 : seat * 100;
  }
  Fish::MyData::instance().onWelcomNotify(game);
}

// The pack's tracks are numbered from 1 without a gap.
std::vector<int> PackTracks() {
  std::vector<int> tracks;
  for (int id = 1; engine::FileUtils::instance().Exists(Fish::TrackData::fileName(id)); ++id) {
    tracks.push_back(id);
  }
  return tracks;
}

void AddFish(const std::vector<int>& tracks) {
  Fish::MSG_FISH_NOTIFY_ADD_FISH notice;
  notice.fish.reserve(kFish);
  for (int i = 0; i < kFish; ++i) {
    auto& item = notice.fish.emplace_back();
    item.fishId = i + 1;
    item.kind = KindOf(i);
    item.variant = i % 25 == 7 ? 2 + i % 2 : 0;
    item.value = 5;
    item.trackId = tracks[static_cast<std::size_t>(i) % tracks.size()];
    // Far enough along their tracks to be on screen, slow enough to stay there for the whole run.
    item.delay = 0;
    item.speed = 1;
    item.dx = (i % 9) * 20 - 80;
    item.dy = (i % 7) * 20 - 60;
  }
  Fish::MyData::instance().onAddFishNotify(notice);
}

// Tops every seat up to 20 bullets: the local player's go when they hit, and the server would send more.
void FireAll(int& nextBullet) {
  int perSeat[Fish::kSeatCount] = {};
  for (const auto& [id, bullet] : Fish::world().fish->bullets()) {
    ++perSeat[bullet.seat()];
  }
  for (int seat = 0; seat < Fish::kSeatCount; ++seat) {
    for (; perSeat[seat] < kBulletsPerSeat; ++perSeat[seat]) {
      Fish::MSG_FISH_FIRE_NOTIFY shot;
      shot.seat = seat;
      shot.bulletId = nextBullet++;
      shot.size = seat == 0 ? 10 : seat * 100;
      shot.angle = (nextBullet * 37) % 160 - 80;
      Fish::MyData::instance().onFireNotify(shot);
    }
  }
}

void Frame() {
  g_now += kFrameMs;
  Director::instance().StepFrame(static_cast<float>(kFrameMs) / 1000);
}

void BM_FishFrame(benchmark::State& state) {
  static engine::Window* window = engine::Window::Open("bench", {1365, 768}, false).release();
  if (window == nullptr) {
    state.SkipWithError("no window");
    return;
  }
  Director& director = Director::instance();
  director.Reset();
  director.SetWindow(window);
  director.SetFrameSize({1365, 768});
  director.SetDesignResolutionSize({1365, 768});
  auto renderer = std::make_unique<engine::Renderer>();
  if (!renderer->Init()) {
    state.SkipWithError("no GL ES 2");
    return;
  }
  engine::Renderer* drawing = renderer.get();
  director.SetRenderer(std::move(renderer));
  director.StartAnimation();
  engine::FileUtils::instance().SetSearchPaths({TEAHOUSE_PACK_DIR});
  for (const char* sheet : kSheets) {
    engine::SpriteFrameCache::instance().AddSheet(sheet);
  }
  const Tavik::TimeSource previousClock = Tavik::set_time_source([] { return g_now; });
  IUser::shareLocalUser()->setId(kLocalUser);
  const std::vector<int> tracks = PackTracks();
  if (tracks.empty()) {
    state.SkipWithError("no track in the pack");
    return;
  }

  auto scene = engine::Scene::Create();
  auto table = engine::Layer::Create();
  scene->AddChild(table.get());
  director.RunWithScene(scene);
  Fish::MyEvent::instance().reset();
  Fish::MyData::instance().init();
  auto stages = std::make_unique<Fish::StageManager>(table.get());
  auto cannons = std::make_unique<Fish::PaoManager>(table.get());
  auto fish = Fish::FishManager::create(table.get());
  auto fire = Fish::FireManager::create(table.get());
  SeatEveryone();
  AddFish(tracks);
  int nextBullet = 1;
  FireAll(nextBullet);
  // Past the fade-ins, the cannon tip and the first bounces.
  for (int i = 0; i < 300; ++i) {
    Frame();
    FireAll(nextBullet);
  }

  long allocations = 0;
  double driver = 0;
  double own = 0;
  double worst = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const long allocationsBefore = bench::Allocations();
    const double submitBefore = drawing->SubmitSeconds();
    const double started = engine::Renderer::ThreadCpuSeconds();
    Frame();
    const double total = engine::Renderer::ThreadCpuSeconds() - started;
    const double submit = drawing->SubmitSeconds() - submitBefore;
    allocations += bench::Allocations() - allocationsBefore;
    driver += submit;
    own += total - submit;
    worst = std::max(worst, total - submit);
    ++frames;
    state.SetIterationTime(total - submit);
    // Outside the measured time: what the server's fire notices would bring.
    FireAll(nextBullet);
  }
  state.counters["fish"] = static_cast<double>(fish->fishes().size());
  state.counters["bullets"] = static_cast<double>(fish->bullets().size());
  state.counters["draw_calls"] = drawing->DrawCalls();
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["driver_us"] = driver / static_cast<double>(frames) * 1e6;
  state.counters["worst_us"] = worst * 1e6;
  if (fish->fishes().size() != kFish) {
    state.SkipWithError("fish were lost during the run");
  } else if (drawing->DrawCalls() > kMaxDrawCalls) {
    state.SkipWithError("more than 30 draw calls");
  } else if (own / static_cast<double>(frames) > kMaxFrameSeconds) {
    state.SkipWithError("a frame takes more than 1 ms of our own time");
  }

  fire->RemoveFromParent();
  fish->RemoveFromParent();
  cannons.reset();
  stages.reset();
  Fish::MyData::instance().clear();
  Fish::MyEvent::instance().reset();
  Tavik::set_time_source(previousClock);
  director.Reset();
  director.SetRenderer(nullptr);
  director.SetWindow(nullptr);
}

BENCHMARK(BM_FishFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
