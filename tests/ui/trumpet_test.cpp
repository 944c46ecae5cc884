#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/clock.h"
#include "engine/testing/test_host.h"
#include "engine/widget/label.h"
#include "ui/trumpet_panel.h"
#include "ui/trumpet_queue.h"

namespace ui {
namespace {

constexpr float kHeight = 45;  // the strip's height at scale 1
// The text area starts 60 in and ends where the right part (24 wide) begins.
constexpr float kTextAreaInset = 60 + 24;

TrumpetQueue& EmptyQueue() {
  TrumpetQueue& queue = __TrumpetQueue.CheckExists();
  TRUMPET_DATA item;
  while (queue.popItem(item)) {
  }
  return queue;
}

TRUMPET_DATA Item(int kind, std::string content) {
  TRUMPET_DATA item;
  item.kind = kind;
  item.content = std::move(content);
  return item;
}

std::vector<std::string> Drain(TrumpetQueue& queue) {
  std::vector<std::string> contents;
  TRUMPET_DATA item;
  while (queue.popItem(item)) {
    contents.push_back(item.content);
  }
  return contents;
}

float TextWidth(const std::string& text) {
  return engine::Label::Create(text, "arial", 24)->ContentSize().width;
}

TEST(TrumpetQueue, KeepsTenDroppingPlainAnnouncementsLast) {
  TrumpetQueue& queue = EmptyQueue();
  for (int i = 0; i < 11; ++i) {
    queue.pushNew(Item(TRUMPET_DATA::kTrumpet, "t" + std::to_string(i)));
  }
  EXPECT_EQ(Drain(queue), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10"}));

  for (int i = 0; i < 10; ++i) {
    queue.pushNew(Item(TRUMPET_DATA::kAnnounce, "a" + std::to_string(i)));
  }
  queue.pushNew(Item(TRUMPET_DATA::kTrumpet, "late"));
  EXPECT_EQ(Drain(queue), (std::vector<std::string>{"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}));

  // Rich announcements and trumpets go first, oldest first; only then the oldest plain announcement.
  queue.pushNew(Item(TRUMPET_DATA::kRichAnnounce, "r"));
  for (int i = 0; i < 8; ++i) {
    queue.pushNew(Item(TRUMPET_DATA::kAnnounce, "a" + std::to_string(i)));
  }
  queue.pushNew(Item(TRUMPET_DATA::kTrumpet, "t"));
  queue.pushNew(Item(TRUMPET_DATA::kAnnounce, "a8"));
  EXPECT_EQ(queue.size(), 10u);
  queue.pushNew(Item(TRUMPET_DATA::kAnnounce, "a9"));
  queue.pushNew(Item(TRUMPET_DATA::kAnnounce, "a10"));
  EXPECT_EQ(Drain(queue), (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"}));
}

TEST(TrumpetQueue, NoticesBecomeItemsOfTheirKind) {
  TrumpetQueue& queue = EmptyQueue();
  engine::Clock::Replace([] { return 1700000000123; }, 0);
  plovex::MSG_LOBBY_TRUMPET_NOTIFY trumpet;
  trumpet.senderId = 0xfffffffeu;
  trumpet.senderName = "茶客";
  trumpet.text = "大家好";
  trumpet.extra = 7;
  queue.onTrumpetNotify(trumpet);
  plovex::MSG_LOBBY_ANNOUNCE_NOTIFY announce;
  announce.text = "维护通知";
  queue.onAnnounceNotify(announce);
  plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2 rich;
  rich.markup = "<r><Red>x</Red></r>";
  queue.onAnnounceNotify2(rich);
  engine::Clock::Restore();

  TRUMPET_DATA item;
  ASSERT_TRUE(queue.popItem(item));
  EXPECT_EQ(item.kind, TRUMPET_DATA::kTrumpet);
  EXPECT_EQ(item.senderId, -2);
  EXPECT_EQ(item.extra, 7);
  EXPECT_EQ(item.sender, "茶客");
  EXPECT_EQ(item.content, "大家好");
  EXPECT_EQ(item.timeReceived, 1700000000);
  ASSERT_TRUE(queue.popItem(item));
  EXPECT_EQ(item.kind, TRUMPET_DATA::kAnnounce);
  EXPECT_EQ(item.content, "维护通知");
  EXPECT_EQ(item.sender, "");
  ASSERT_TRUE(queue.popItem(item));
  EXPECT_EQ(item.kind, TRUMPET_DATA::kRichAnnounce);
  EXPECT_EQ(item.content, "<r><Red>x</Red></r>");
  EXPECT_FALSE(queue.popItem(item));
}

class Marquee : public testing::Test {
 protected:
  // A strip whose text area is `textArea` wide, at scale 1.
  TrumpetPanel* Strip(float textArea) {
    EmptyQueue();
    scene_ = host_.RunScene();
    auto panel = TrumpetPanel::create({textArea + kTextAreaInset, kHeight});
    panel->SetPosition(683, 700);
    scene_->AddChild(panel);
    return panel.get();
  }
  static engine::Node* Board(TrumpetPanel* panel) { return panel->Children()[0].get(); }
  // The item node that shows the text, or null.
  engine::Node* ItemOf(const std::string& text) const {
    engine::Node* label = host_.FindByText(text);
    return label != nullptr ? label->Parent() : nullptr;
  }
  // Steps until the clock reads `seconds` since the strip was added.
  void At(double seconds) { host_.StepSeconds(static_cast<float>(seconds - host_.Now() + start_)); }
  void Begin() {
    host_.Step();
    start_ = host_.Now();
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  double start_ = 0;
};

TEST_F(Marquee, AnItemThatFitsStaysFourSecondsAndTheStripHidesWhenTheQueueEmpties) {
  const std::string first = "第一条公告";
  const std::string second = "第二条公告";
  TrumpetPanel* panel = Strip(TextWidth(first));
  EXPECT_EQ(Board(panel)->Position(), engine::Vec2(0, kHeight + 2));
  EXPECT_FALSE(Board(panel)->IsVisible()) << "nothing of the strip shows while it is out of sight";
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kAnnounce, first));
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kAnnounce, second));
  Begin();
  ASSERT_NE(ItemOf(first), nullptr);
  EXPECT_EQ(host_.FindByText(first)->Color(), (engine::Color3B{255, 240, 190}));
  At(1.05);
  EXPECT_EQ(Board(panel)->Position(), engine::Vec2(0, 0));
  At(3.95);
  EXPECT_EQ(ItemOf(first)->Position(), engine::Vec2(0, 0));
  EXPECT_EQ(ItemOf(second), nullptr);
  At(4.5);
  ASSERT_NE(ItemOf(second), nullptr);
  EXPECT_NEAR(ItemOf(second)->PositionY(), -(kHeight - 2) / 2, 2);
  EXPECT_NEAR(ItemOf(first)->PositionY(), (kHeight - 2) / 2, 2);
  At(5.1);
  EXPECT_EQ(ItemOf(first), nullptr);
  EXPECT_EQ(ItemOf(second)->Position(), engine::Vec2(0, 0));
  // Sliding in 1 s, then 1 s and 2 s at rest: the queue is found empty at 8 s.
  At(7.9);
  EXPECT_EQ(Board(panel)->Position(), engine::Vec2(0, 0));
  At(9.1);
  EXPECT_EQ(Board(panel)->Position(), engine::Vec2(0, kHeight + 1));
  EXPECT_FALSE(Board(panel)->IsVisible());

  // A later broadcast brings the strip back.
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kAnnounce, first));
  At(9.2);
  EXPECT_EQ(ItemOf(second), nullptr);
  EXPECT_NE(ItemOf(first), nullptr);
  At(10.3);
  EXPECT_EQ(Board(panel)->Position(), engine::Vec2(0, 0));
  EXPECT_TRUE(Board(panel)->IsVisible());
}

TEST_F(Marquee, AWideItemScrollsAtAHundredUnitsASecond) {
  const std::string text = "这是一条很长很长的公告，它比文字区宽得多，所以要向左滚动才能读完";
  TrumpetPanel* panel = Strip(TextWidth(text) - 300);
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kAnnounce, text));
  Begin();
  At(1.95);
  EXPECT_EQ(ItemOf(text)->Position(), engine::Vec2(0, 0));
  At(3.5);
  EXPECT_NEAR(ItemOf(text)->PositionX(), -150, 3);
  At(5.05);
  EXPECT_NEAR(ItemOf(text)->PositionX(), -300, 0.01);
  At(5.9);
  EXPECT_EQ(Board(panel)->Position(), engine::Vec2(0, 0));
  At(7.1);
  EXPECT_EQ(Board(panel)->Position(), engine::Vec2(0, kHeight + 1));
}

TEST_F(Marquee, WhatIsLeftInTheQueueIsShownByTheNextScenesStrip) {
  Strip(400);
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kAnnounce, "上一场"));
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kAnnounce, "下一场"));
  Begin();
  At(1);
  EXPECT_NE(ItemOf("上一场"), nullptr);
  // A new scene and its strip, while the old strip's item is still running.
  scene_ = host_.RunScene();
  auto next = TrumpetPanel::create({400 + kTextAreaInset, kHeight});
  scene_->AddChild(next);
  At(1.1);
  EXPECT_EQ(ItemOf("上一场"), nullptr);
  EXPECT_NE(ItemOf("下一场"), nullptr);
  EXPECT_TRUE(__TrumpetQueue.CheckExists().empty());
  // Shown 4 s from 1.1 s, then 1 s sliding away.
  At(6.2);
  EXPECT_EQ(Board(next.get())->Position(), engine::Vec2(0, kHeight + 1));
}

TEST_F(Marquee, TrumpetsNameTheirSenderAndBadMarkupDoesNotStall) {
  Strip(400);
  TRUMPET_DATA trumpet = Item(TRUMPET_DATA::kTrumpet, "有人吗");
  trumpet.sender = "茶客";
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kRichAnnounce, "<r><Red>broken</r>"));
  __TrumpetQueue.CheckExists().pushNew(Item(TRUMPET_DATA::kRichAnnounce, "<r><Red>红</Red><Blue>蓝</Blue></r>"));
  __TrumpetQueue.CheckExists().pushNew(trumpet);
  Begin();
  At(4.5);
  engine::Node* red = host_.FindByText("红");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->Color(), (engine::Color3B{255, 0, 0}));
  At(8.5);
  engine::Node* sender = host_.FindByText("茶客：");
  engine::Node* content = host_.FindByText("有人吗");
  ASSERT_NE(sender, nullptr);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(sender->Color(), (engine::Color3B{255, 255, 0}));
  EXPECT_EQ(content->Color(), engine::kWhite);
  EXPECT_EQ(content->PositionX(), sender->ContentSize().width);
  EXPECT_EQ(sender->Parent()->ContentSize().width, sender->ContentSize().width + content->ContentSize().width);
}

}  // namespace
}  // namespace ui
