// Gives every analytics event its context: balances, progress, the place in the app, and the game
// being played. It sends "app_launch" as it is made, before there is a user or a wallet, and starts
// the ping once settings have arrived. What this game does not have keeps the interface's "no
// value".
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "app/meta/async_games/async_game_persistence.h"
#include "app/meta/tracking/game_tracking.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/ui/navigation/ui_flow_model.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "device/notifications/local_notifications_api.h"
#include "features/telemetry/context/bot_tracking_controller.h"
#include "features/telemetry/context/game_tracking_controller.h"
#include "features/telemetry/context/tracking_ping.h"
#include "tracking/events/tracking_parameters.h"

namespace tessary::telemetry {

class TrackingController final : public tracking::ITrackingParameters,
                                 public IAsyncGameTracking,
                                 public Owner {
 public:
  TrackingController(TessaryWalletWrapper& wallet, vantor::ICommonMethods& commonMethods,
                     vantor::IUserMethods& userMethods, CoreMetaProgressionUserStateModel& core,
                     MetaProgressionUserStateModel& meta, UIFlowModel& flow,
                     BotTrackingController& bot, GameTrackingController& game,
                     IAsyncGames& asyncGames, AsyncGameModelPersistenceController& storedGames,
                     device::ILocalNotificationsApi& notifications, puzzle::CoreInput& coreInput);
  // Destroys the ping's object, which ends the ping.
  ~TrackingController() override;

  // The asynchronous game about to be played, and the button that started it.
  void SetGameStartCodeTrackingValue(std::optional<std::string> value) override;
  void SetCurrentAsyncGame(AsyncGamePtr asyncGame) override {
    _currentAsyncGame = std::move(asyncGame);
  }
  // At the end of a game, at a forfeit and on the return to the menu.
  void ResetAsyncTrackingValues() override;

  // The player.
  Number GetActive_games() const override;
  Text GetCore_level() const override { return std::to_string(_core.LevelIndex()); }
  Text GetProgression() const override { return std::to_string(_meta.Level()); }
  Number GetXp() const override { return static_cast<int>(_meta.Experience()); }
  Number GetHappening_leaderboard_position() const override;
  Number GetPrimary_currency_balance() const override { return Balance("Gem"); }
  Number GetSecondary_currency_balance() const override { return Balance("Coin"); }
  Number GetHints_balance() const override { return Balance("Hint"); }
  Number GetSwaps_balance() const override { return Balance("Swap"); }
  // The scene, and the screen or popup on top of it.
  Text GetLocation() const override;
  Number GetPing_interval() const override { return static_cast<int>(kPingInterval.count()); }

  // The game.
  Text GetGame_id() const override;
  Text GetRoom_id() const override;
  Text GetRound_id() const override;
  Text GetGame_mode_tier1() const override { return _game.GetGameModeTier1(); }
  Text GetGame_mode_tier2() const override { return _game.GetGameModeTier2(); }
  Text GetGame_language() const override { return "en"; }
  Text GetGame_opponent_type() const override { return "bot"; }
  Text GetGame_start_code() const override;
  Number GetGame_streak_count() const override { return std::max(_core.Streak(), 0); }
  Text GetGame_boosters_available() const override;
  Text GetGame_boosters_available_amounts() const override;

  // The bot.
  Number GetGame_difficulty() const override { return _bot.GetTotalDifficultyModifier(); }
  Text GetGame_difficulty_components() const override;
  Text GetGame_difficulty_components_amounts() const override;
  Text GetGame_difficulty_display() const override { return _bot.GetDifficultyDisplay(); }
  Text GetGame_difficulty_display_reason() const override {
    return _bot.GetDifficultyDisplayReason();
  }

  // No event of the present schema reads these.
  Text GetUserid() const { return std::to_string(_userMethods.GetUserId()); }
  Number GetState_core_level_tier1() const { return _core.ChosenBettingMultiplier(); }
  Text GetHappening_type() const { return _meta.VipLeagueData() ? "vip_league" : ""; }
  Text GetGames_boosters_available() const;
  Text GetGame_boosters_active() const;
  Text GetApp_launch_source_id() const;
  Text GetApp_launch_source_type() const;
  // This game has none of these.
  Text GetApp_launch_stage() const { return {}; }
  Number GetOta_version_batch() const { return {}; }
  Number GetOta_version_core() const { return {}; }
  Number GetRound_opponent_score() const { return {}; }
  Number GetGame_outcome() const { return {}; }
  Number GetGame_target() const { return {}; }
  std::vector<std::string> GetActive_happening_end_ts() const { return {}; }
  std::vector<std::string> GetActive_happening_name() const { return {}; }
  std::vector<std::string> GetActive_happening_start_ts() const { return {}; }
  std::vector<std::string> GetActive_happening_type() const { return {}; }
  std::vector<bool> GetActive_happening_is_participant() const { return {}; }
  std::vector<int> GetActive_happening_leaderboard_position() const { return {}; }
  std::vector<int> GetActive_happening_progression() const { return {}; }

 private:
  static constexpr std::chrono::seconds kPingInterval{30};

  void SetupPing();
  Number Balance(std::string_view currency) const;
  Text FormatRoundTracking(int round) const;
  std::optional<device::NotificationData> OpeningNotification() const;

  const TessaryWalletWrapper& _wallet;
  vantor::ICommonMethods& _commonMethods;
  vantor::IUserMethods& _userMethods;
  const IReadOnlyCoreProgressionUserStateModel& _core;
  const MetaProgressionUserStateModel& _meta;
  const IReadOnlyFlowModel& _flow;
  const BotTrackingController& _bot;
  const GameTrackingController& _game;
  const IAsyncGames& _asyncGames;
  // Counted here, since the model culls them at every query and an event must write no file.
  const AsyncGameModelPersistenceController& _storedGames;
  device::ILocalNotificationsApi& _notifications;
  const puzzle::CoreInput& _coreInput;
  AsyncGamePtr _currentAsyncGame;
  // One of AsyncGameStartPoint, or empty after a reset.
  std::string _asyncGameStartCodeTracking;
  // On an object of its own that outlives scene changes, made at the first settings update.
  Handle<TrackingPing> _trackingPing;
};

}  // namespace tessary::telemetry
