/*
 * Registers with the collection messages controller on construction, offers it the matching
 * messages with the animation target's position, and raises OnMessageReceived when an entry is
 * handed back for allocation. Filtering only selects; the amount goes out in the allocation step.
 * Standard exceptions in either step are logged and passed to the crash reporter.
 */
#include "features/live_events/competitions/competition_message_service.h"

#include "foundation/logging/cdebug.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {
namespace {

void Report(const std::exception& failure) {
  CDebug::LogError(failure.what());
  CrashReporter::LogException(failure);
}

}  // namespace

CompetitionMessageService::CompetitionMessageService(
    bool major, int priority, competitions::CompetitionPtr competition,
    CollectionMessageGameEventData applicationSetting,
    std::optional<std::vector<CollectionMessageDefinition>> collectionMessageDefinitionOverrides,
    ICollectionMessagesController& collectionMessageController)
    : _competition(std::move(competition)),
      _applicationSetting(std::move(applicationSetting)),
      _collectionMessageDefinitionOverrides(std::move(collectionMessageDefinitionOverrides)),
      _collectionMessageController(collectionMessageController) {
  _collectionMessageController.RegisterReceiver(*this, major, priority);
  _registered = true;
}

CompetitionMessageService::~CompetitionMessageService() {
  UnregisterAsReceiver();
  EndLifetime();
}

void CompetitionMessageService::UnregisterAsReceiver() {
  // The exchange clears the flag as it tests it, so an explicit call followed by the destructor
  // unregisters once.
  if (!std::exchange(_registered, false)) return;
  _collectionMessageController.UnregisterReceiver(*this);
}

std::vector<CollectionMessageReceiverData>
CompetitionMessageService::FilterCollectionMessagesToReceive(
    const std::vector<CollectionMessage>& messages) {
  std::vector<CollectionMessageReceiverData> entries;
  if (!_competition || _competition->Stage() != competitions::CompetitionStage::Running) {
    return entries;
  }
  try {
    std::vector<CollectionMessage> selected;
    for (const CollectionMessage& message : messages) {
      if (IsCorrectCollectionMessage(message, _applicationSetting)) selected.push_back(message);
    }
    // Without a live target nothing is claimed, even when messages match.
    if (!selected.empty() && _animationTarget && !_animationTarget->IsDestroyed()) {
      entries.push_back({.AnimationTargetPosition = _animationTarget->GetTransform().Position(),
                         .CollectionMessages = std::move(selected),
                         .DefinitionOverrides = _collectionMessageDefinitionOverrides.value_or(
                             std::vector<CollectionMessageDefinition>())});
    }
  } catch (const std::exception& failure) {
    Report(failure);
  }
  return entries;
}

Task<> CompetitionMessageService::AllocateCollectionMessages(CollectionMessageReceiverData data) {
  try {
    // Exactly one message is accepted: none or two throw, and no amount is raised.
    if (data.CollectionMessages.size() != 1) {
      throw std::runtime_error(std::string(kMoreThanOneMessage));
    }
    OnMessageReceived.Raise(data.CollectionMessages.front().Amount);
  } catch (const std::exception& failure) {
    Report(failure);
    // This is no coroutine, so an exception would leave the call itself; the caller gets a
    // rejected task instead. The exception can be captured only here, while the catch is still
    // handling it.
    return Task<>::Rejected(std::current_exception());
  }
  return {};
}

}  // namespace tessary
