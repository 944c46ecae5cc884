/*
 * Ties each player to the head-fetched event and picks the figure for its badge. A fetched path is
 * kept only when its address equals the player's own, and the badge choice is read from the local
 * user's current scene on each call, not stored.
 */
#include "table/table_player.h"

#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "services/screen.h"
#include "services/user_interface.h"

CTablePlayer::CTablePlayer() {
  IAgent::sharedAgent()->AddListener(
      services::kEventHeadFetched,
      [this](int, int, long long a, long long) {
        const auto* fetched = reinterpret_cast<const services::HeadPictureFetched*>(a);
        if (fetched != nullptr) {
          OnHeadCallback(fetched->id.c_str(), fetched->path.c_str());
        }
      },
      &host_, 0);
}

// The listener captures this, so it is unlinked before the members go.
CTablePlayer::~CTablePlayer() {
  host_.Unlink();
}

int BadgeFigure(const ITablePlayer& player) {
  switch (player.GetHeadShowType()) {
    case kShowMatchScore:
      return player.GetMatchScore();
    case kShowRoomScore:
      return player.GetQipaiScore();
    default:
      // Takes kShowGold and any value outside the enum.
      return player.GetGold();
  }
}

bool BadgeShowsScore(const ITablePlayer& player) {
  const int show = player.GetHeadShowType();
  return show == kShowMatchScore || show == kShowRoomScore;
}

int CTablePlayer::GetHeadShowType() const {
  constexpr int kKnockoutCategory = 9;
  // This class yields just kShowMatchScore or kShowGold; kShowRoomScore would need an override.
  return IUser::shareLocalUser()->getSceneCategory() == kKnockoutCategory ? 1 : 0;
}

void CTablePlayer::SetNickName(const char* name) {
  if (name != nullptr) {
    nickName_ = name;
  }
}

void CTablePlayer::SetHead(const char* address) {
  if (address != nullptr) {
    head_ = address;
  }
}

void CTablePlayer::SetHeadLocal(const char* path) {
  if (path != nullptr) {
    localHead_ = path;
  }
}

void CTablePlayer::OnHeadCallback(const char* address, const char* localPath) {
  // The null tests come first because comparing a std::string with null is undefined. An address
  // that SetHead has since replaced no longer matches and is dropped.
  if (address == nullptr || localPath == nullptr || head_ != address) {
    return;
  }
  if (services::Screen().LoadsAsImage(localPath)) {
    localHead_ = localPath;
  }
}
