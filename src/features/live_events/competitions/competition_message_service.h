// Turns the collection messages of finished games into competition score: while its competition
// runs and its badge is on screen, it takes the messages of the competition's item, lets them fly
// to the badge and hands over the amount.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/game/collection/collection_messages.h"
#include "competitions/core/competition.h"
#include "features/live_events/data/game_event_data.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class CompetitionMessageService final : public ICollectionMessagesReceiver, public Owner {
 public:
  static constexpr std::string_view kMoreThanOneMessage =
      "Event CollectionLeaderboard unable to handle anything but one allocation message.";

  // Registers itself with the controller.
  CompetitionMessageService(
      bool major, int priority, competitions::CompetitionPtr competition,
      CollectionMessageGameEventData applicationSetting,
      std::optional<std::vector<CollectionMessageDefinition>> collectionMessageDefinitionOverrides,
      ICollectionMessagesController& collectionMessageController);
  ~CompetitionMessageService() override;

  std::vector<CollectionMessageReceiverData> FilterCollectionMessagesToReceive(
      const std::vector<CollectionMessage>& messages) override;
  Task<> AllocateCollectionMessages(CollectionMessageReceiverData data) override;

  static bool IsCorrectCollectionMessage(const CollectionMessage& message,
                                         const CollectionMessageGameEventData& setting) {
    return message.Key == setting.CollectionItem;
  }
  void SetAnimationTarget(SceneObject& target) { _animationTarget = target; }
  void UnregisterAsReceiver();

  // The amount collected, without the multiplier applied again.
  Event<int> OnMessageReceived;

 private:
  competitions::CompetitionPtr _competition;
  CollectionMessageGameEventData _applicationSetting;
  Handle<SceneObject> _animationTarget;
  std::optional<std::vector<CollectionMessageDefinition>> _collectionMessageDefinitionOverrides;
  ICollectionMessagesController& _collectionMessageController;
  bool _registered = false;
};

}  // namespace tessary
