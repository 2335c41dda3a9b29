// The panel of the player's all-time statistics, fetched anew whenever it is shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/shell/statistics/statistics_system.h"
#include "backend/services/user/i_user_methods.h"
#include "framework/quenby/services/service_base.h"
#include "platform/core/async/cancellation.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

class Button;

class StatisticsService final : public quenby::ServiceBase {
 public:
  // 0 is the player. Fails when the figures cannot be read.
  Task<PlayerGameStats> GetPlayerGameStats(std::int64_t userId = 0);
  // All time, of that player; 0 is the player.
  StatisticsSystem::Parameters CreateParameters(std::int64_t userId) const;

  void Inject(Container& container) override { container.Fill(_statisticsSystem, _userMethods); }

 private:
  StatisticsSystem* _statisticsSystem = nullptr;
  vantor::IUserMethods* _userMethods = nullptr;
};

// What every statistics panel has: the figures with their pie, the spinner that shows after a
// pause unless the figures come first, and the note that they could not be read, whose button asks
// again.
class StatisticsFigures final : public Owner {
 public:
  static constexpr Seconds kSpinnerDelay = 0.75s;

  void Describe(Fields& f);

  // Asks for the player's figures. When they come they are filled in and `show` reveals them, even
  // if the panel has been hidden meanwhile; when they cannot be read the spinner goes and the note
  // shows.
  void Fetch(std::shared_ptr<StatisticsService> service, std::int64_t userId,
             std::function<void()> show);
  void SetStats(const PlayerGameStats& stats);
  // A later change calls off a pending one; with no delay the spinner changes at once.
  void ToggleShowLoadingSpinner(bool state, Seconds delay);
  void ToggleShowReadFailed(bool state);
  // When the panel is hidden: the pie stops and the spinner keeps its state.
  void Stop();

  static void AnimateFillAmount(Image& image, float value);
  static void CancelAndDisposeCancellationTokenSource(std::optional<CancellationSource>& source);

 private:
  Task<> Load(std::shared_ptr<StatisticsService> service, std::int64_t userId, int fetch);
  Task<> ShowSpinnerLater(bool state, Seconds delay, CancellationToken token);
  void Retry();

  Handle<SceneObject> _loadingSpinner, _readFailed;
  Handle<Button> _retryButton;
  Handle<Text> _winsText, _lossesText, _crosswordsPlayed, _longestWinStreakText;
  Handle<Text> _highestRoundScoreText, _highestGameScoreText, _tilesPlayedText, _perfectGamesText;
  Handle<Image> _winsPiechartPiece, _lossesPiechartPiece;
  std::optional<CancellationSource> _showLoadingSpinnerCts;

  std::shared_ptr<StatisticsService> _service;
  std::int64_t _userId = 0;
  std::function<void()> _show;
  // Fetches may answer out of order: figures never give way to older ones, and the note that they
  // could not be read never stands over figures that came.
  int _fetches = 0;
  int _shownFetch = 0;  // Whose figures are filled in; 0 before any.
  bool _answeredSinceLatest = false;
  bool _retryBound = false;
};

class TessaryStatisticsWidget final : public Component {
 public:
  static constexpr Seconds kRevealStep = 75ms;

  void Describe(Fields& f) override;

  // Showing reveals the parts one by one; hiding hides them all at once.
  Task<> ToggleShowStatistics(bool state);

 private:
  void OnEnable() override;
  void OnDisable() override { _figures.Stop(); }

  std::shared_ptr<StatisticsService> _statisticsService;
  std::vector<Handle<SceneObject>> _statisticsContent;
  StatisticsFigures _figures;
  CancellationSource _revealing;
};

}  // namespace tessary
