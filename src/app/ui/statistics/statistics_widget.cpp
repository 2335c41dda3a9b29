/*
 * Loads a player's statistics and shows them as numbers and a pie chart of wins and losses. On
 * enabling, the widget hides its content and starts a fetch; the figures load through the service,
 * fill the texts and then call back to reveal the content. Fetches are numbered because they may
 * overlap: an answer is used only if its player is still the current one and no later fetch has
 * been shown. The spinner is scheduled with a delay, and the retry button repeats the last
 * request.
 */
#include "app/ui/statistics/statistics_widget.h"

#include <cstdlib>
#include <string>

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {
namespace {

constexpr Seconds kPieDuration = 0.5s;

}  // namespace

Task<PlayerGameStats> StatisticsService::GetPlayerGameStats(std::int64_t userId) {
  const auto response = co_await _statisticsSystem
                            ->GetUserStatistics<PlayerGameStatsResponse>(CreateParameters(userId))
                            .Result;
  // An answer without any entry makes at(0) throw, which Load then treats as a failed read.
  co_return response.Stats.at(0);
}

StatisticsSystem::Parameters StatisticsService::CreateParameters(std::int64_t userId) const {
  // An id of 0 stands for the user whom the backend methods report, and the statistics widget
  // passes 0 to show that player.
  return StatisticsSystem::AllTimeOf(userId != 0 ? userId : _userMethods->GetUserId());
}

void StatisticsFigures::Describe(Fields& f) {
  f("LoadingSpinner", _loadingSpinner)("ReadFailed", _readFailed)("RetryButton", _retryButton);
  f("WinsText", _winsText)("LossesText", _lossesText)("CrosswordsPlayed", _crosswordsPlayed);
  f("LongestWinStreakText", _longestWinStreakText)("HighestRoundScoreText", _highestRoundScoreText);
  f("HighestGameScoreText", _highestGameScoreText)("TilesPlayedText", _tilesPlayedText)(
      "PerfectGamesText", _perfectGamesText);
  f("WinsPiechartPiece", _winsPiechartPiece)("LossesPiechartPiece", _lossesPiechartPiece);
}

void StatisticsFigures::Fetch(std::shared_ptr<StatisticsService> service, std::int64_t userId,
                              std::function<void()> show) {
  _service = std::move(service);
  _userId = userId;
  _show = std::move(show);
  // The exchange is evaluated first, so only the first call can subscribe, and later fetches do
  // not make one click retry several times.
  if (!std::exchange(_retryBound, true) && _retryButton)
    _retryButton->Clicked.Subscribe(*this, [this] { Retry(); });
  ToggleShowReadFailed(false);
  // Answers to earlier fetches no longer count, so a failure of this one may be shown.
  _answeredSinceLatest = false;
  Load(_service, _userId, ++_fetches).Forget();
}

void StatisticsFigures::Retry() {
  ToggleShowReadFailed(false);
  // A quick answer cancels the delayed spinner before it comes up.
  ToggleShowLoadingSpinner(true, kSpinnerDelay);
  _answeredSinceLatest = false;
  Load(_service, _userId, ++_fetches).Forget();
}

// The system has logged a failure already.
Task<> StatisticsFigures::Load(std::shared_ptr<StatisticsService> service, std::int64_t userId,
                               int fetch) {
  std::optional<PlayerGameStats> stats;
  try {
    stats = co_await service->GetPlayerGameStats(userId);
  } catch (const OperationCanceled&) {
    // A cancelled request is not a failed read, so it leaves without the failure notice.
    throw;
  } catch (...) {
  }
  // The panel has been given another player meanwhile.
  if (userId != _userId) co_return;
  if (stats) {
    // Figures of a later fetch are up already.
    if (fetch < _shownFetch) co_return;
    // With fetches 1 and 2 under way, an answer to 2 sets this to 2, and a late answer to 1 is
    // dropped above. If 1 answers first, its figures stay up until 2 replaces them, and a failure
    // of 2 goes unmentioned.
    _shownFetch = fetch;
    _answeredSinceLatest = true;
    SetStats(*stats);
    ToggleShowReadFailed(false);
    // Called once the texts are filled, so the content is revealed with the new figures in it.
    if (_show) _show();
    ToggleShowLoadingSpinner(false, Seconds(0));
  } else if (fetch == _fetches && !_answeredSinceLatest) {
    // Only the latest fetch tells that the figures could not be read, and only while no figures
    // have come since it was asked for.
    ToggleShowLoadingSpinner(false, Seconds(0));
    ToggleShowReadFailed(true);
  }
}

void StatisticsFigures::SetStats(const PlayerGameStats& stats) {
  // Losses may come with a minus sign, which is dropped. With 3 wins and losses of -1, the games
  // played are 4 and the pie shares 0.75 and 0.25.
  const std::int64_t wins = stats.Wins.Value, losses = std::abs(std::int64_t{stats.Losses.Value});
  const auto show = [](const Handle<Text>& text, std::int64_t value) {
    text->SetText(std::to_string(value));
  };
  show(_winsText, wins);
  show(_lossesText, losses);
  show(_crosswordsPlayed, wins + losses);
  show(_longestWinStreakText, stats.LongestWinStreak.Value);
  show(_highestRoundScoreText, stats.HighestRoundScore.Value);
  show(_highestGameScoreText, stats.HighestGameScore.Value);
  show(_tilesPlayedText, stats.TilesPlayed.Value);
  show(_perfectGamesText, stats.PerfectGames.Value);
  // Without a finished game both pieces stay empty.
  const auto share = [played = wins + losses](std::int64_t part) {
    return played == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(played);
  };
  AnimateFillAmount(*_winsPiechartPiece, share(wins));
  AnimateFillAmount(*_lossesPiechartPiece, share(losses));
}

void StatisticsFigures::AnimateFillAmount(Image& image, float value) {
  // A tween left from an earlier answer would go on writing the fill amount alongside the new one.
  Tween::KillAll(image);
  image.SetFillAmount(0);
  Tween::Value(image, 0.0f, value, kPieDuration,
               [&image](float fill) { image.SetFillAmount(fill); });
}

void StatisticsFigures::ToggleShowLoadingSpinner(bool state, Seconds delay) {
  // Calls off a change that is still waiting. Otherwise a spinner scheduled earlier could come up
  // after the figures are shown.
  CancelAndDisposeCancellationTokenSource(_showLoadingSpinnerCts);
  if (delay == Seconds(0)) {
    _loadingSpinner->SetActive(state);
    return;
  }
  _showLoadingSpinnerCts.emplace();
  ShowSpinnerLater(state, delay, _showLoadingSpinnerCts->Token()).IgnoreFailure();
}

Task<> StatisticsFigures::ShowSpinnerLater(bool state, Seconds delay, CancellationToken token) {
  // A cancelled wait leaves without touching the source, which may belong to a newer call by then.
  if (co_await SuppressCancellation(Delay(delay, token))) co_return;
  _loadingSpinner->SetActive(state);
  _showLoadingSpinnerCts.reset();
}

void StatisticsFigures::ToggleShowReadFailed(bool state) {
  if (_readFailed) _readFailed->SetActive(state);
}

void StatisticsFigures::Stop() {
  Tween::KillAll(*_lossesPiechartPiece);
  CancelAndDisposeCancellationTokenSource(_showLoadingSpinnerCts);
}

void StatisticsFigures::CancelAndDisposeCancellationTokenSource(
    std::optional<CancellationSource>& source) {
  // Cancelling comes before the reset, so that a waiting ShowSpinnerLater ends and does not switch
  // the spinner after all.
  if (source && !source->IsCancellationRequested()) source->Cancel();
  source.reset();
}

void TessaryStatisticsWidget::Describe(Fields& f) {
  f("StatisticsService", _statisticsService)("StatisticsContent", _statisticsContent);
  _figures.Describe(f);
}

void TessaryStatisticsWidget::OnEnable() {
  ToggleShowStatistics(false).IgnoreFailure();
  _figures.ToggleShowReadFailed(false);
  // Hides at once a spinner left from the last time, while the next call only schedules a new one.
  _figures.ToggleShowLoadingSpinner(false, Seconds(0));
  _figures.ToggleShowLoadingSpinner(true, StatisticsFigures::kSpinnerDelay);
  _figures.Fetch(_statisticsService, 0, [this] { ToggleShowStatistics(true).IgnoreFailure(); });
}

Task<> TessaryStatisticsWidget::ToggleShowStatistics(bool state) {
  const CancellationToken token = _revealing.Restart();
  for (const auto& part : _statisticsContent) {
    if (!part) continue;
    part->SetActive(state);
    // Hiding skips this pause, so the parts vanish together. Showing waits after each part, so
    // they appear one after another.
    if (state) co_await Delay(kRevealStep, token);
  }
}

}  // namespace tessary
