/*
 * Flies one shot as plain numbers, a position and a whole-degree angle, and copies them to a scene
 * node that holds one to three bullet pictures. A shot starts in init, which first works out the
 * start position and flight angle and then builds the node from them. After that update moves and
 * bounces it. The flight goes on in numbers even when there is no node, but showNets needs the
 * node, because the nets are placed from its pictures.
 */
#include "games/fish/view/bullet.h"

#include <cmath>
#include <numbers>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/pao_node.h"
#include "games/fish/view/world.h"

namespace Fish {
namespace {

constexpr char kBulletFrame[] = "bullet_1.png";
constexpr char kNetFrame[] = "net_1.png";
constexpr float kMuzzleDistance = 50;

float Radians(int degrees) {
  return static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
}

int Normalised(int degrees) {
  // The remainder keeps the sign of the dividend in C++, so -30 stays -30 and needs the added 360
  // to become 330.
  const int d = degrees % 360;
  return d < 0 ? d + 360 : d;
}

// Where the pictures of a shot stand in its node, by the cannon size's look.
struct Look {
  int count;
  engine::Vec2 at[3];
};

Look LookOf(int cannonSize) {
  switch (BulletsForCannonSize(cannonSize)) {
    case 1:
      return {1, {{0, 0}}};
    case 2:
      return {2, {{-20, 0}, {20, 0}}};
    default:
      return {3, {{0, 20}, {-25, 0}, {25, 0}}};
  }
}

}  // namespace

Bullet::~Bullet() {
  removeNode();
}

Bullet& Bullet::operator=(Bullet&& other) noexcept {
  if (this != &other) {
    // The old node has to leave its parent before the handle is overwritten, or its picture would
    // stay on the table with no bullet to move it.
    removeNode();
    manager_ = other.manager_;
    id_ = other.id_;
    seat_ = other.seat_;
    cannonSize_ = other.cannonSize_;
    stopped_ = other.stopped_;
    node_ = std::move(other.node_);
    sprites_ = std::move(other.sprites_);
    x_ = other.x_;
    y_ = other.y_;
    angle_ = other.angle_;
  }
  return *this;
}

void Bullet::removeNode() {
  if (node_) {
    node_->RemoveFromParent();
    node_.reset();
  }
}

void Bullet::init(engine::Node* manager, int id, int seat, int cannonSize, int angle) {
  manager_ = manager;
  id_ = id;
  seat_ = seat;
  cannonSize_ = cannonSize;
  angle_ = angle % 360;  // a server's number of whole turns changes nothing
  x_ = 0;
  y_ = 0;
  calcStartPosition();
  createSprite();
}

void Bullet::calcStartPosition() {
  // Turns the shot angle, clockwise from straight ahead, into the counter-clockwise angle from the
  // right that cos and sin need: 30 becomes 60, and 240 for a seat in view 2 or 3, which faces
  // down. It overwrites its own input, so it must run just once after each init sets the angle.
  angle_ = 90 - angle_;
  const int view = MyData::instance().viewIdFromSeatId(seat_);
  if (view == 2 || view == 3) {
    angle_ += 180;
  }
  PaoManager* cannons = world().pao;
  PaoNode* cannon = cannons != nullptr ? cannons->getPao(seat_) : nullptr;
  // Without a cannon the shot keeps the 0, 0 set by init, but its angle is already converted, so
  // it still flies the right way.
  if (cannon == nullptr || manager_ == nullptr) {
    return;
  }
  const engine::Vec2 origin = manager_->ConvertToNodeSpace(cannon->getOriginPosition());
  x_ = origin.x + kMuzzleDistance * std::cos(Radians(angle_));
  y_ = origin.y + kMuzzleDistance * std::sin(Radians(angle_));
}

void Bullet::createSprite() {
  if (manager_ == nullptr) {
    return;
  }
  node_ = engine::Node::Create();
  const Look look = LookOf(cannonSize_);
  for (int i = 0; i < look.count; ++i) {
    auto sprite = engine::Sprite::CreateWithFrameName(kBulletFrame);
    if (!sprite) {
      continue;
    }
    sprite->SetPosition(look.at[i]);
    node_->AddChild(sprite.get());
    // The slot follows the look's index; a picture that could not be made leaves its slot empty,
    // and showNets passes over it.
    sprites_[static_cast<std::size_t>(i)] = sprite;
  }
  node_->SetPosition(x_, y_);
  // The node's rotation counts clockwise from upright, hence 90 minus the angle: a flight angle of
  // 60 leans the picture 30 to the right.
  node_->SetRotation(static_cast<float>(90 - angle_));
  manager_->AddChild(node_.get(), kZOrder);
}

void Bullet::update(float dt) {
  if (stopped_) {
    return;
  }
  const float d = kSpeed * dt;
  x_ += std::cos(Radians(angle_)) * d;
  y_ += std::sin(Radians(angle_)) * d;
  if (node_) {
    node_->SetPosition(x_, y_);
  }
  const engine::Size area = PlaySize();
  // Mirrors the overshoot back inside: at a width of 800, x = 810 becomes 790. A side edge turns
  // 30 into 150, a top or bottom edge turns it into -30, normalised to 330 below. One call handles
  // one edge, and the side edges come first in a corner.
  if (x_ <= 0) {
    x_ = -x_;
    angle_ = 180 - angle_;
  } else if (x_ >= area.width) {
    x_ = area.width - (x_ - area.width);
    angle_ = 180 - angle_;
  } else if (y_ <= 0) {
    y_ = -y_;
    angle_ = -angle_;
  } else if (y_ >= area.height) {
    y_ = area.height - (y_ - area.height);
    angle_ = -angle_;
  } else {
    return;
  }
  angle_ = Normalised(angle_);
  if (node_) {
    node_->SetRotation(static_cast<float>(90 - angle_));
  }
}

void Bullet::showNets() {
  if (manager_ == nullptr || !node_) {
    return;
  }
  for (const auto& sprite : sprites_) {
    if (!sprite) {
      continue;
    }
    auto net = engine::Sprite::CreateWithFrameName(kNetFrame);
    if (!net) {
      continue;
    }
    // A picture's position is relative to the rotated bullet node, so it goes through world space
    // to the manager's space. The nets hang on the manager and so outlast the bullet's node.
    net->SetPosition(manager_->ConvertToNodeSpace(node_->ConvertToWorldSpace(sprite->Position())));
    net->SetScale(0);
    net->RunAction(engine::Sequence::Create({engine::ScaleTo::Create(0.15f, 1.2f), engine::ScaleTo::Create(0.15f, 1),
                                             engine::Delay::Create(0.3f), engine::RemoveNode::Create()}));
    manager_->AddChild(net.get(), kZOrder);
  }
}

}  // namespace Fish
