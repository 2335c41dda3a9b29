// What a game collected (tiles played, a win, experience), on its way from the puzzle to the menu's
// features. Messages are published on the message bus, and handed out once the menu has loaded.
#pragma once

#include <any>
#include <span>
#include <string>
#include <vector>

#include "platform/core/async/task.h"
#include "platform/core/data/fields.h"
#include "platform/core/lifetime/owner.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/math/vector.h"

namespace tessary {

struct CollectionMessage {
  std::string Key;
  // With the multiplier applied.
  int Amount = 0;
  int Multiplier = 1;

  bool operator==(const CollectionMessage&) const = default;
  void Describe(Fields& f) { f("Key", Key)("Amount", Amount)("Multiplier", Multiplier); }
};

struct CollectionMessageDefinition {
  std::string Key;
  Sprite Icon;

  void Describe(Fields& f) { f("Key", Key)("Icon", Icon); }
};

// Null when there is none.
inline const CollectionMessageDefinition* GetCollectionMessageDefinitionByKey(
    std::span<const CollectionMessageDefinition> definitions, std::string_view key) {
  const auto found = std::ranges::find(definitions, key, &CollectionMessageDefinition::Key);
  return found != definitions.end() ? &*found : nullptr;
}

// One item that flies to a receiver.
struct CollectionMessageReceiverData {
  Vec3 AnimationTargetPosition{0};
  // The item shows the first.
  std::vector<CollectionMessage> CollectionMessages;
  std::vector<CollectionMessageDefinition> DefinitionOverrides;
  // The receiver's own.
  std::any MetaObject;
};

// Implemented by an Owner, and forgotten when that ends.
class ICollectionMessagesReceiver {
 public:
  virtual ~ICollectionMessagesReceiver() = default;

  virtual std::vector<CollectionMessageReceiverData> FilterCollectionMessagesToReceive(
      const std::vector<CollectionMessage>& messages) = 0;
  // Books an item that has landed.
  virtual Task<> AllocateCollectionMessages(CollectionMessageReceiverData data) = 0;
};

class ICollectionMessagesController {
 public:
  virtual ~ICollectionMessagesController() = default;

  // An allocation waits for the sum of these.
  virtual void AddStartDelayInSeconds(Seconds delay, const std::string& key) = 0;
  virtual void RemoveStartDelay(const std::string& key) = 0;
  virtual void AllocateCollectionMessages() = 0;
  // Major items fly one by one, the highest priority first; then all minor ones together.
  virtual void RegisterReceiver(ICollectionMessagesReceiver& target, bool major, int priority) = 0;
  virtual void UnregisterReceiver(ICollectionMessagesReceiver& target) = 0;
  virtual Sprite GetSpriteForCollectionMessage(std::string_view key) const = 0;
  virtual int MessagesLeft() const = 0;
};

}  // namespace tessary
