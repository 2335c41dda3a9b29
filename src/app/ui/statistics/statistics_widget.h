// The panel of the player's all-time statistics, fetched anew whenever it is shown.
#pragma once

#include <vector>

#include "app/shell/statistics/statistics_system.h"
#include "backend/services/user/i_user_methods.h"
#include "framework/quenby/services/service_base.h"
#include "platform/core/async/cancellation.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

class StatisticsService final : public quenby::ServiceBase {
 public:
  // 0 is the player.
  Task<PlayerGameStats> GetPlayerGameStats(std::int64_t userId = 0);

  void Inject(Container& container) override { container.Fill(_statisticsSystem, _userMethods); }

 private:
  StatisticsSystem* _statisticsSystem = nullptr;
  vantor::IUserMethods* _userMethods = nullptr;
};

class TessaryStatisticsWidget final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnEnable() override { Load(_shown.Restart()).IgnoreFailure(); }
  void OnDisable() override { _shown.Cancel(); }

  Task<> Load(CancellationToken token);
  void SetStats(const PlayerGameStats& stats);

  std::shared_ptr<StatisticsService> _statisticsService;
  std::vector<Handle<SceneObject>> _statisticsContent;
  Handle<SceneObject> _loadingSpinner;
  Handle<Text> _winsText, _lossesText, _crosswordsPlayed, _longestWinStreakText;
  Handle<Text> _highestRoundScoreText, _highestGameScoreText, _tilesPlayedText, _perfectGamesText;
  Handle<Image> _winsPiechartPiece, _lossesPiechartPiece;

  CancellationSource _shown;
};

}  // namespace tessary
