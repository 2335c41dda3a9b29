/*
 * Raises events while their subscriber lists change, from inside handlers and from other threads,
 * and checks who was called. Handlers add to a string or a counter, so order and number can be
 * compared afterwards. A subscription belongs to an Owner and ends with it or through its
 * Subscription handle. The last test sends values through a MessageBus, which chooses subscribers
 * by type.
 */
#include "platform/core/events/event.h"

#include <thread>

#include "platform/core/events/message_bus.h"
#include "platform/core/support/loop_test.h"

namespace tessary {
namespace {

using EventTest = LoopTest;

TEST_F(EventTest, SubscribersMayComeLeaveAndDieDuringARaise) {
  Event<int> event;
  std::string heard;
  auto doomed = std::make_unique<Owner>();
  Subscription first, leaving;
  // The first handler removes itself and the next two, one by its handle and one through its
  // owner, and adds another. The first raise therefore gives "ad"; the newcomer waits for the
  // second, which gives "d2".
  first = event.Subscribe(owner, [&] {
    heard += 'a';
    first.Cancel();
    leaving.Cancel();
    doomed.reset();
    event.Subscribe(owner, [&](int value) { heard += std::to_string(value); });
  });
  leaving = event.Subscribe(owner, [&] { heard += 'b'; });
  event.Subscribe(*doomed, [&] { heard += 'c'; });
  event.Subscribe(owner, [&] { heard += 'd'; });

  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(heard, "add2");
}

TEST_F(EventTest, AnEventMayBeRaisedAgainAndDestroyedDuringARaise) {
  auto event = std::make_unique<Event<int>>();
  std::string heard;
  // The inner raise destroys the event, yet both raises still reach the second handler: the inner
  // one with 1, then the outer one with 0.
  event->Subscribe(owner, [&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
  event->Subscribe(owner, [&](int depth) { heard += std::to_string(depth); });
  event->Raise(0);
  EXPECT_EQ(heard, "10");
}

TEST_F(EventTest, AGuardedRaiseServesTheSubscribersAfterAFailingOne) {
  Event<> event;
  event.Subscribe(owner, [] { throw std::runtime_error("broken"); });
  const Task<> next = event.Next(owner);

  // A plain raise stops at the throwing handler, so the later subscriber behind Next is not
  // reached; the guarded one logs the failure and goes on.
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_TRUE(next.IsPending());
  event.RaiseGuarded();
  EXPECT_TRUE(next.Succeeded() && log.Contains("broken"));
}

TEST_F(EventTest, OtherThreadsSubscribeAndLeaveWhileTheEventIsRaised) {
  constexpr int kThreads = 3;
  constexpr int kSubscriptions = 400;
  Event<int> event;
  int raises = 0;
  int heardBySteady = 0;
  event.Subscribe(owner, [&] { ++heardBySteady; });

  std::atomic<int> heardByThreads = 0;
  std::atomic<int> working = kThreads;
  std::vector<std::unique_ptr<Owner>> owners;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    owners.push_back(std::make_unique<Owner>());
    // Captures the Owner itself, since the vector's elements may move when it grows.
    threads.emplace_back([&, &subscriber = *owners.back()] {
      for (int i = 0; i < kSubscriptions; ++i) {
        const Subscription subscription = event.Subscribe(subscriber, [&] { ++heardByThreads; });
        // Half are cancelled; the others stay subscribed although their handles go out of scope.
        if (i % 2 == 1) subscription.Cancel();
      }
      --working;
    });
  }
  while (working > 0) event.Raise(++raises);
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(heardBySteady, raises);
  // The count so far depends on thread timing, so it restarts for one raise with a settled list: 3
  // * 400 / 2 = 600 calls.
  heardByThreads = 0;
  event.Raise(++raises);
  EXPECT_EQ(heardByThreads, kThreads * kSubscriptions / 2);
  EXPECT_EQ(heardBySteady, raises);
}

TEST_F(EventTest, TheBusDeliversByType) {
  struct Counter : Owner {
    void Add(int amount) { Total += amount; }
    int Total = 0;
  } counter;
  MessageBus bus;
  bus.Subscribe<int>(counter, &Counter::Add);
  bus.Publish(3);
  // A double does not reach the int subscriber, even though it would convert.
  bus.Publish(4.0);
  EXPECT_EQ(counter.Total, 3);
}

}  // namespace
}  // namespace tessary
