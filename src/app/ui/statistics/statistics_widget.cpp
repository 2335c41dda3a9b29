#include "app/ui/statistics/statistics_widget.h"

#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"

namespace tessary {
namespace {

constexpr Seconds kSpinnerDelay = 0.75s, kPieDuration = 0.5s, kRevealStep = 75ms;

void AnimateFillAmount(Image& piece, std::int64_t part, std::int64_t whole) {
  Tween::KillAll(piece);
  piece.SetFillAmount(0);
  if (whole == 0) return;
  const float share = static_cast<float>(part) / static_cast<float>(whole);
  Tween::Value(piece, 0.0f, share, kPieDuration,
               [&piece](float fill) { piece.SetFillAmount(fill); });
}

}  // namespace

Task<PlayerGameStats> StatisticsService::GetPlayerGameStats(std::int64_t userId) {
  const auto parameters =
      StatisticsSystem::AllTimeOf(userId != 0 ? userId : _userMethods->GetUserId());
  co_return (
      co_await _statisticsSystem->GetUserStatistics<PlayerGameStatsResponse>(parameters).Result)
      .Stats.at(0);
}

void TessaryStatisticsWidget::Describe(Fields& f) {
  f("StatisticsService", _statisticsService)("StatisticsContent", _statisticsContent)(
      "LoadingSpinner", _loadingSpinner);
  f("WinsText", _winsText)("LossesText", _lossesText)("CrosswordsPlayed", _crosswordsPlayed);
  f("LongestWinStreakText", _longestWinStreakText)("HighestRoundScoreText", _highestRoundScoreText);
  f("HighestGameScoreText", _highestGameScoreText)("TilesPlayedText", _tilesPlayedText)(
      "PerfectGamesText", _perfectGamesText);
  f("WinsPiechartPiece", _winsPiechartPiece)("LossesPiechartPiece", _lossesPiechartPiece);
}

// After a failure, which the system has logged, the spinner stays.
Task<> TessaryStatisticsWidget::Load(CancellationToken token) {
  for (const auto& part : _statisticsContent) part->SetActive(false);
  _loadingSpinner->SetActive(false);

  const Task<PlayerGameStats> stats = _statisticsService->GetPlayerGameStats();
  stats.IgnoreFailure();
  Delay(kSpinnerDelay, token).Then(*this, [this, stats] {
    _loadingSpinner->SetActive(!stats.Succeeded());
  });
  SetStats(co_await WithCancellation(stats, token));

  _loadingSpinner->SetActive(false);
  for (const auto& part : _statisticsContent) {
    part->SetActive(true);
    co_await Delay(kRevealStep, token);
  }
}

void TessaryStatisticsWidget::SetStats(const PlayerGameStats& stats) {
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
  AnimateFillAmount(*_winsPiechartPiece, wins, wins + losses);
  AnimateFillAmount(*_lossesPiechartPiece, losses, wins + losses);
}

}  // namespace tessary
