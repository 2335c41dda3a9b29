/*
 * Collects the listed happenings into a table by base type and type text, then announces that
 * table and keeps a timer running on its phase boundaries. Three arrivals gate the announcement:
 * settings, listing and multiplayer methods each set a flag and call TryInitEvents.
 * HappeningsController subscribes to the announcement and starts a wait loop over its own copy of
 * the table. On waking, the loop calls back into the model to raise the refresh event. A new
 * announcement cancels the loop before it.
 */
#include "features/live_events/happenings/happenings_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/ui/common/report_failure.h"
#include "backend/services/client/i_vantor.h"
#include "features/live_events/happenings/event_backend.h"
#include "features/live_events/happenings/happening_settings.h"
#include "features/live_events/happenings/happenings_extensions.h"
#include "platform/core/async/waits.h"
#include "platform/core/data/json.h"
#include "platform/core/text/format.h"
#include "platform/services/device/device_facts.h"

namespace tessary {
namespace {

using vantor::HappeningBaseType;
using vantor::HappeningData;

// PopulateHappeningsDictionaryWithMissingTypes walks this list, so a base type left out of it gets
// no empty entry in the table.
constexpr HappeningBaseType kBaseTypes[] = {
    HappeningBaseType::GameEvent, HappeningBaseType::CrossPromotion, HappeningBaseType::Offering,
    HappeningBaseType::Message};

// A wait is counted in 32-bit milliseconds; a boundary further off is looked at again then.
constexpr double kLongestWaitSeconds = 2147483.0;

}  // namespace

// AssetManagerConfig() dereferences the pointer without a test, so a config that lacks it has to
// fail here.
void HappeningsConfig::Validate() {
  if (!_assetManagerConfig) throw DataError("HappeningsConfig needs an AssetManagerConfig");
}

HappeningsModel::HappeningsModel(vantor::ICommonMethods& commonMethods,
                                 vantor::HappeningsMethods& happeningsMethods,
                                 vantor::IVantor& vantor)
    : _commonMethods(commonMethods),
      _happeningsMethods(happeningsMethods),
      _multiplayerMethods(vantor.Multiplayer()) {
  // A backend that already exists is used and not owned; only one made here is destroyed with the
  // model.
  if (!EventBackend::Instance()) {
    _ownedBackend = std::make_unique<EventBackend>(_multiplayerMethods);
  }
  _settingsSubscription =
      _commonMethods.OnSettingsUpdated.Subscribe(*this, &HappeningsModel::SettingsUpdated);
  // The answer can arrive after the model is gone, so the callback holds a Handle and tests it,
  // not a bare this.
  _multiplayerMethods.Refresh([self = Handle<HappeningsModel>(*this)](const auto&) {
    if (self) self->MultiplayerMethodsUpdated();
  });
  SetupHappenings().Forget();
}

// Defined here because the header only forward-declares EventBackend, and unique_ptr needs the
// complete type to delete it.
HappeningsModel::~HappeningsModel() = default;

// Only the first update matters, so the subscription ends with it.
void HappeningsModel::SettingsUpdated(const vantor::SettingsData& /*settings*/) {
  _settingsSubscription.Cancel();
  _settingsUpToDate = true;
  TryInitEvents();
}

void HappeningsModel::MultiplayerMethodsUpdated() {
  _multiplayerMethodsUpToDate = true;
  TryInitEvents();
}

// The three arrivals may come in any order: the first two return at the guard and the last one
// raises the events.
void HappeningsModel::TryInitEvents() {
  if (!_settingsUpToDate || !_happingsUpToDate || !_multiplayerMethodsUpToDate) return;
  if (OnAnyEventsAdded.HasSubscribers()) OnAnyEventsAdded.Raise(_scheduledHappenings);
  if (OnGameEventsAdded.HasSubscribers()) {
    OnGameEventsAdded.Raise(_scheduledHappenings[HappeningBaseType::GameEvent]);
  }
  if (OnCrossPromotionsAdded.HasSubscribers()) {
    OnCrossPromotionsAdded.Raise(_scheduledHappenings[HappeningBaseType::CrossPromotion]);
  }
}

Task<> HappeningsModel::SetupHappenings() {
  try {
    const vantor::Happenings listed = co_await _happeningsMethods.RequestListHappenings();
    // Filled apart from the member, so an exception halfway through the listing leaves
    // _scheduledHappenings as it was and the listing flag unset.
    ScheduledHappenings table;
    for (const HappeningData& happening : listed) {
      if (!IsCorrectApplicationVersion(happening, kAppVersion)) continue;
      table[happening.BaseType][happening.Type].push_back(happening);
    }
    _scheduledHappenings = std::move(table);
    PopulateHappeningsDictionaryWithMissingTypes();
    _happingsUpToDate = true;
    TryInitEvents();
  } catch (const OperationCanceled&) {
    // Cancellation is passed on and not reported as a failure.
    throw;
  } catch (const std::exception& error) {
    ReportFailure(std::string("SetupHappenings exception: ") + error.what(), this);
  }
}

// try_emplace leaves existing entries alone: a table with game events only keeps them and gains
// three empty maps.
void HappeningsModel::PopulateHappeningsDictionaryWithMissingTypes() {
  for (const HappeningBaseType type : kBaseTypes) _scheduledHappenings.try_emplace(type);
}

bool HappeningsModel::IsCorrectApplicationVersion(const HappeningData& happening,
                                                  std::string_view applicationVersion) {
  // A happening without custom JSON is left out silently, while unreadable JSON is also reported.
  if (happening.CustomJson.empty()) return false;
  try {
    return IsWithinVersions(FromJsonText<HappeningSettings>(happening.CustomJson),
                            applicationVersion);
  } catch (const std::exception& error) {
    // One unreadable happening is left out; the others still run.
    ReportFailure(fmt::format("Happening {}: {}", happening.Id, error.what()));
    return false;
  }
}

// The rooms are looked up by the ids in the table, so they must be left before it is cleared.
void HappeningsModel::ResetHappenings() {
  if (EventBackend* backend = EventBackend::Instance()) {
    for (const auto& [type, happenings] : _scheduledHappenings[HappeningBaseType::GameEvent]) {
      for (const HappeningData& happening : happenings) {
        if (const EventRoomPtr room = backend->GetRoom(happening.Id)) room->Leave();
      }
    }
  }
  _scheduledHappenings.clear();
}

void HappeningsModel::Dispose() { _settingsSubscription.Cancel(); }

HappeningsController::HappeningsController(HappeningsModel& model) : _model(model) {
  _cts.emplace();
  _added = _model.OnAnyEventsAdded.Subscribe(*this, &HappeningsController::EventAdded);
}

// Cancelling first keeps an older loop from waking for a table that has been replaced.
void HappeningsController::EventAdded(const ScheduledHappenings& happenings) {
  if (_cts) _cts->Cancel();
  _cts.emplace();
  WaitForHappeningDataRefresh(happenings, _cts->Token()).Forget();
}

// Boundaries at or before zero are skipped, since a zero wait would make the loop spin. Spans of
// -5, 20 and 90 minutes give 20.
TimeSpan HappeningsController::GetNextTimeSpanInTime(const ScheduledHappenings& happenings) {
  std::optional<TimeSpan> next;
  for (const auto& [baseType, byType] : happenings) {
    for (const auto& [type, list] : byType) {
      for (const HappeningData& happening : list) {
        for (const TimeSpan span : HappeningsExtensions::PhaseBoundaries(happening)) {
          if (span > TimeSpan::Zero() && (!next || span < *next)) next = span;
        }
      }
    }
  }
  return next.value_or(TimeSpan::FromHours(1));
}

// The table is taken by value because the coroutine outlives the call that passed it.
Task<> HappeningsController::WaitForHappeningDataRefresh(ScheduledHappenings happenings,
                                                         CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    const TimeSpan span = GetNextTimeSpanInTime(happenings);
    CDebug::Log(Format("Next HappeningData refresh in <color=cyan>{0} minutes</color>.",
                       span.TotalMinutes()),
                this);
    // Rounding up keeps the wake from falling just short of the boundary: 12.2 s becomes 13 s. The
    // cap of 2,147,483 s, nearly 25 days, stays below the signed 32-bit limit of 2,147,483,647 ms;
    // after it the loop measures again.
    const double seconds =
        std::min<double>(std::ceil(static_cast<float>(span.TotalSeconds())), kLongestWaitSeconds);
    if (co_await SuppressCancellation(Delay(Seconds(seconds), token))) co_return;
    if (token.IsCancellationRequested()) co_return;
    if (_model.OnGameEventsRefreshed.HasSubscribers()) _model.RefreshEvents();
  }
}

void HappeningsController::Dispose() {
  if (_cts) _cts->Cancel();
  _cts.reset();
  _added.Cancel();
}

}  // namespace tessary
