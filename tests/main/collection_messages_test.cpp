/*
 * Sends collection messages through the running game and checks that each gets to its receivers
 * once, whatever happens in between. Messages are published on the bus and outlast two relaunches;
 * receivers registered only afterwards take their turns and write into one shared journal. The
 * journal, the count of messages left and the input blocker together show order, amounts and
 * completion.
 */
#include "app/game/collection/collection_messages.h"

#include "app/ui/common/screen_input_blocker.h"
#include "main/support/game_test.h"
#include "platform/core/events/message_bus.h"

namespace tessary {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Receiver final : public ICollectionMessagesReceiver, public Owner {
 public:
  // The journal is held by reference and must outlive the receiver; sharing one among all
  // receivers is what makes their order visible.
  Receiver(std::string name, std::vector<std::string>& journal)
      : _name(std::move(name)), _journal(journal) {}

  std::vector<CollectionMessageReceiverData> FilterCollectionMessagesToReceive(
      const std::vector<CollectionMessage>& messages) override {
    return {{.AnimationTargetPosition = {100, 900, 0}, .CollectionMessages = messages}};
  }
  Task<> AllocateCollectionMessages(CollectionMessageReceiverData data) override {
    // Thrown before the journal is written, so a failed turn leaves no entry.
    if (_name == "broken") throw std::runtime_error("out of order");
    _journal.push_back(fmt::format("{} {}", _name, data.CollectionMessages.at(0).Amount));
    co_return;
  }

 private:
  std::string _name;
  std::vector<std::string>& _journal;
};

class CollectionMessagesTest : public GameTest {
 protected:
  // Without the live events, whose types receive from the moment the happenings are listed: the
  // server here cannot list them.
  CollectionMessagesTest() {
    beforeStart = [](Game& game) {
      game.Server()->With([](server::Api& api) {
        api.Content().Patch("happenings.json", ParseJson(R"({"listed": false})"));
      });
    };
  }

  ICollectionMessagesController& Messages() { return Service<ICollectionMessagesController>(); }
};

TEST_F(CollectionMessagesTest, TheyOutlastRestartsAndABrokenReceiverAndArriveOnceInOrder) {
  LaunchAndStartUp();
  // The two messages under the same key merge into one of 12 + 12 = 24, and the unknown key is
  // dropped, hence the single message left below.
  for (const char* key : {"TilesPlayed", "Unknown", "TilesPlayed"})
    Service<MessageBus>().Publish(CollectionMessage{key, 12, 3});
  Messages().AllocateCollectionMessages();
  Advance(1s);
  LaunchAndStartUp();
  LaunchAndStartUp();
  EXPECT_EQ(Messages().MessagesLeft(), 1);

  std::vector<std::string> journal;
  Receiver minor("minor", journal), low("low", journal), broken("broken", journal),
      high("high", journal);
  // Registered out of turn on purpose. The flag outranks the number, so minor comes last despite
  // its 500; among the others the higher number goes first, which puts the broken one between high
  // and low.
  Messages().RegisterReceiver(minor, false, 500);
  Messages().RegisterReceiver(low, true, 0);
  Messages().RegisterReceiver(broken, true, 50);
  Messages().RegisterReceiver(high, true, 100);
  Messages().AllocateCollectionMessages();
  Advance(0.2s);
  // The 24 collected, divided by the 3 that each message carries.
  EXPECT_EQ(TextOf("CollectionMessagesView//Amount"), "8");
  EXPECT_TRUE(Service<ScreenInputBlockerController>().IsInputBlocked());
  Advance(15s);
  EXPECT_THAT(journal, ElementsAre("high 24", "low 24", "minor 24"));
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("out of order")));
  EXPECT_FALSE(Service<ScreenInputBlockerController>().IsInputBlocked());

  // A further restart proves that the delivery was saved, even though one receiver failed.
  LaunchAndStartUp();
  EXPECT_EQ(Messages().MessagesLeft(), 0);
}

}  // namespace
}  // namespace tessary
