// Where an asynchronous game was started, as analytics names it.
#pragma once

namespace tessary::AsyncGameStartPoint {

inline constexpr const char* kNotDefined = "not_defined";
inline constexpr const char* kNewGameButtonHomeView = "new_game_button_home_view";
inline constexpr const char* kRematchButtonGameOverView = "rematch_game_button_game_over_view";
inline constexpr const char* kRematchAutoGameOverView = "rematch_game_auto_game_over_view";
inline constexpr const char* kNewGamesListHomeView = "new_games_list_home_view";
inline constexpr const char* kChallengedRematchGamesListHomeView =
    "challenged_rematch_games_list_home_view";
inline constexpr const char* kChallengedRandomGamesListHomeView =
    "challenged_random_games_list_home_view";
inline constexpr const char* kRematchGamesListHomeView = "rematch_games_list_home_view";
inline constexpr const char* kNewGamesListGameView = "new_games_list_game_view";
inline constexpr const char* kChallengedRematchGamesListGameView =
    "challenged_rematch_games_list_game_view";
inline constexpr const char* kChallengedRandomGamesListGameView =
    "challenged_random_games_list_game_view";
inline constexpr const char* kRematchGamesListGameView = "rematch_games_list_game_view";
inline constexpr const char* kNewMiniGamesListGameView = "new_mini_games_list_game_view";
inline constexpr const char* kChallengedRematchMiniGamesListGameView =
    "challenged_rematch_mini_games_list_game_view";
inline constexpr const char* kChallengedRandomMiniGamesListGameView =
    "challenged_random_mini_games_list_game_view";
inline constexpr const char* kRematchMiniGamesListGameView = "rematch_mini_games_list_game_view";

}  // namespace tessary::AsyncGameStartPoint
