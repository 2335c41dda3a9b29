/*
 * Keeps the rooms fresh for the typed backend. Pushes, the optional interval and calls of Refresh
 * all go through one observable handler; its notification asks the multiplayer methods for a
 * refresh, and OnRefresh is raised once that answers. RecordingParameters stands apart and only
 * fills in the matchmaker's map.
 */
#include "backend/multiplayer/round_based_backend.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tessary::multiplayer {

RoundBasedBackendBase::RoundBasedBackendBase(IMultiplayerMethods& multiplayerMethods,
                                             orbell::ClientPushHandler& pushHandler,
                                             std::optional<float> autoRefreshInSec,
                                             IMotorEventsProvider* motorEventsProvider)
    : _multiplayerMethods(multiplayerMethods) {
  std::optional<Seconds> interval;
  if (autoRefreshInSec) interval = Seconds(*autoRefreshInSec);
  _refreshObservableHandler = std::make_unique<orbell::ObservableHandler>(
      pushHandler, orbell::ObservablePath::Of(ObservedPath), interval, motorEventsProvider);
  _refreshObservableHandler->OnNotifyListeners.Subscribe(
      *this, [this](const orbell::ObservablePath&) {
        // The answer may arrive after this object is gone, so the life token is tested before
        // OnRefresh is touched. The result itself is ignored: listeners are told of a failed
        // refresh too.
        _multiplayerMethods.Refresh([this, life = Life()](const OrbellResult<RefreshResultPtr>&) {
          if (life) OnRefresh.Raise();
        });
      });
  // Comes after the subscription, or this first notification would reach no listener.
  _refreshObservableHandler->Notify();
}

RoundBasedBackendBase::~RoundBasedBackendBase() { EndLifetime(); }

bool RoundBasedBackendBase::IsRoundBased(const IRoom& room) {
  return room.GameType() == RoundBasedGameType || room.GameType() == RecordedGameType;
}

void RoundBasedBackendBase::Refresh() {
  if (_refreshObservableHandler) _refreshObservableHandler->Notify();
}

// Leaves the handler null, so later calls of Refresh, the pause methods and Dispose itself do
// nothing.
void RoundBasedBackendBase::Dispose() {
  if (_refreshObservableHandler) _refreshObservableHandler->Dispose();
  _refreshObservableHandler.reset();
}

ClientParameters RoundBasedBackendBase::RecordingParameters(
    const std::vector<RoomTemplateName>& templates, const std::string& recordingNamespace,
    const RecordingQualityPayload& quality, ClientParameters clientParameters) {
  std::vector<std::string> names;
  for (const RoomTemplateName& name : templates) names.push_back(name.Identifier);
  // These three keys replace entries of the same name from the caller. Templates "a" and "b" give
  // the text "a,b", and no templates give an empty text.
  clientParameters.insert_or_assign("namespace", recordingNamespace);
  clientParameters.insert_or_assign("roomTemplateNames", fmt::format("{}", fmt::join(names, ",")));
  clientParameters.insert_or_assign("quality", quality.ToText());
  return clientParameters;
}

}  // namespace tessary::multiplayer
