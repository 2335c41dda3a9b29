// Gathers collection messages from the bus, and starts handing them out when the menu asks.
#pragma once

#include <map>

#include "app/game/collection/collection_messages_model.h"

namespace tessary {

class MessageBus;
class ScreenInputBlockerController;

// Adds only the bus subscription, the start delays and the view; the messages and receivers
// themselves are held by the model.
class CollectionMessagesController final : public ICollectionMessagesController, public Owner {
 public:
  CollectionMessagesController(CollectionMessagesModel& model,
                               const CollectionMessagesConfig& config, MessageBus& bus,
                               ScreenInputBlockerController& inputBlocker);

  void AddStartDelayInSeconds(Seconds delay, const std::string& key) override {
    // A second delay under the same key replaces the first: 1 second and then 2 make 2, not 3.
    _startDelays[key] = delay;
  }
  void RemoveStartDelay(const std::string& key) override { _startDelays.erase(key); }
  // Returns without waiting for the handing out to end. A call made during a running one is turned
  // away by the model once its delay is over.
  void AllocateCollectionMessages() override { AllocateAfterDelay().Forget(); }
  void RegisterReceiver(ICollectionMessagesReceiver& target, bool major, int priority) override {
    _model.RegisterReceiver(target, major, priority);
  }
  void UnregisterReceiver(ICollectionMessagesReceiver& target) override {
    _model.UnregisterReceiver(target);
  }
  Sprite GetSpriteForCollectionMessage(std::string_view key) const override;
  int MessagesLeft() const override { return _model.MessagesLeft(); }

 private:
  Task<> AllocateAfterDelay();

  CollectionMessagesModel& _model;
  // Held by reference, so the config must outlive this controller.
  const CollectionMessagesConfig& _config;
  Handle<CollectionMessagesView> _view;
  std::map<std::string, Seconds> _startDelays;
};

}  // namespace tessary
