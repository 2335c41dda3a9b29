/*
 * Feeds messages from the bus into the model and, after the registered delays, has the model hand
 * them out through a view created here. That view is kept across scenes, so the same one serves
 * every run.
 */
#include "app/game/collection/collection_messages_controller.h"

#include "app/game/collection/collection_messages_view.h"
#include "platform/core/async/waits.h"
#include "platform/core/events/message_bus.h"

namespace tessary {

CollectionMessagesController::CollectionMessagesController(
    CollectionMessagesModel& model, const CollectionMessagesConfig& config, MessageBus& bus,
    ScreenInputBlockerController& inputBlocker)
    : _model(model), _config(config), _view(Clone(*config.View)) {
  _view->Object().KeepAcrossScenes();
  _view->Setup(config, inputBlocker);
  bus.Subscribe<CollectionMessage>(
      *this, [this](const CollectionMessage& message) { _model.AddCollectionMessage(message); });
}

Sprite CollectionMessagesController::GetSpriteForCollectionMessage(std::string_view key) const {
  const auto* definition = GetCollectionMessageDefinitionByKey(_config.Definitions, key);
  return definition ? definition->Icon : Sprite();
}

Task<> CollectionMessagesController::AllocateAfterDelay() {
  // Added up once, before the wait: delays of 0.5 and 1 second wait 1.5, and changes made
  // meanwhile count for the next call.
  Seconds total{0};
  for (const auto& [key, delay] : _startDelays) total += delay;
  co_await Delay(total);
  co_await _model.AllocateCollectionMessages(_view);
}

}  // namespace tessary
