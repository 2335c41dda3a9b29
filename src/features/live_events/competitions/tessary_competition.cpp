/*
 * Drives a competition's three time-based hooks: start, end and end of claims. Init stores the
 * competition and the engine's facade, then starts one independent wait per boundary, measured
 * against server time. Dispose cancels the source whose token those waits watch.
 */
#include "features/live_events/competitions/tessary_competition.h"

#include "app/shell/time/time_utility.h"
#include "platform/core/async/waits.h"

namespace tessary {

TessaryCompetition::TessaryCompetition(ICollectionMessagesController& collectionMessageController,
                                       economy::ICurrencyApi& currencyApi,
                                       TessaryWalletWrapper& walletWrapper)
    : _collectionMessageController(collectionMessageController),
      _currencyApi(currencyApi),
      _tessaryWalletWrapper(walletWrapper) {}

TessaryCompetition::~TessaryCompetition() { EndLifetime(); }

void TessaryCompetition::Init(competitions::CompetitionPtr competition,
                              competitions::ICompetitionsApi& competitionsApi) {
  _competition = std::move(competition);
  _competitionsApi = &competitionsApi;
  // Must come after the competition is stored, because the times are read through it. Each call to
  // Init starts another three waits.
  SetupCallbacks();
}

void TessaryCompetition::SetupCallbacks() {
  const auto& definition = Definition();
  ScheduleCallback(definition.StartTimeUtc, [this] { return OnEventStart(); }).Forget();
  ScheduleCallback(definition.EndTimeUtc, [this] { return OnEventEnd(); }).Forget();
  ScheduleCallback(definition.EndClaimTimeUtc, [this] { return OnClaimPeriodEnd(); }).Forget();
}

// The callback is taken by value so that it lives in the coroutine across the waits.
Task<> TessaryCompetition::ScheduleCallback(DateTime eventTime, std::function<Task<>()> callback) {
  if (_cts.IsCancellationRequested() || !callback) co_return;
  const CancellationToken token = _cts.Token();
  const TimeSpan delay = eventTime - TimeUtility::GetCurrentServerTime();
  // A boundary already past is not skipped: for a start at 12:00 and a server time of 12:05 the
  // delay is minus five minutes, so only the one-second grace is waited before the callback.
  if (delay > TimeSpan::Zero()) co_await SuppressCancellation(Delay(delay, token));
  if (token.IsCancellationRequested()) co_return;
  // A moment's grace, so that the server has seen the boundary too.
  co_await Delay(Seconds(1));
  callback().Forget();
}

void TessaryCompetition::Dispose() { _cts.Cancel(); }

}  // namespace tessary
