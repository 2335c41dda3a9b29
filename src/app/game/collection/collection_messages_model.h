// The messages that wait to be handed out, and those who receive them. Messages stay stored on the
// device until every receiver has had its turn.
#pragma once

#include "app/game/collection/collection_messages.h"
#include "platform/core/events/event.h"

namespace tessary {

class CollectionMessagesConfig;
class CollectionMessagesView;

class CollectionMessagesModel final : public Owner {
 public:
  explicit CollectionMessagesModel(const CollectionMessagesConfig& config);

  // One with a key that is already waiting adds its amount to that.
  void AddCollectionMessage(const CollectionMessage& message);
  int MessagesLeft() const { return static_cast<int>(_handingOut.size() + _pending.size()); }
  // There are messages, and an allocation would take them.
  bool HasDeliveries() const { return _hasHadReceivers && MessagesLeft() > 0; }

  void RegisterReceiver(ICollectionMessagesReceiver& target, bool major, int priority);
  void UnregisterReceiver(ICollectionMessagesReceiver& target);

  // The messages go on waiting if no receiver has ever been there.
  Task<> AllocateCollectionMessages(Handle<CollectionMessagesView> view);

  Event<> OnAllMessagesAnimated;

 private:
  struct Receiver {
    Handle<Owner> Life;
    ICollectionMessagesReceiver* Target;
    bool Major;
    int Priority;
  };
  struct Delivery {
    Receiver To;
    CollectionMessageReceiverData Data;
  };

  Task<> PerformMajorAllocation(Handle<CollectionMessagesView> view);
  Task<> PerformMinorAllocation(Handle<CollectionMessagesView> view);
  // A failure in these three is reported, and holds nobody else up.
  std::vector<Delivery> DeliveriesTo(const Receiver& receiver) const;
  Task<> Fly(Handle<CollectionMessagesView> view, Delivery delivery);
  Task<> Book(Delivery delivery);
  void CacheMessages() const;

  const CollectionMessagesConfig& _config;
  // In the order of service.
  std::vector<Receiver> _receivers;
  bool _hasHadReceivers = false;
  std::vector<CollectionMessage> _pending;
  std::vector<CollectionMessage> _handingOut;
};

}  // namespace tessary
