// Where an asynchronous game was started, as analytics names it.
#pragma once

namespace tessary::AsyncGameStartPoint {

// The constants are pointers, so comparing two with == compares addresses; compare the texts
// instead.
inline constexpr const char* NotDefined = "not_defined";
inline constexpr const char* NewGameButtonHomeView = "new_game_button_home_view";
// The text has the word game before button and the name does not, so a text cannot be worked out
// from its constant's name.
inline constexpr const char* RematchButtonGameOverView = "rematch_game_button_game_over_view";
inline constexpr const char* RematchAutoGameOverView = "rematch_game_auto_game_over_view";
// Four kinds of list, new, challenged rematch, challenged random and rematch, recur for the home
// view, the game view and the mini lists of the game view.
inline constexpr const char* NewGamesListHomeView = "new_games_list_home_view";
inline constexpr const char* ChallengedRematchGamesListHomeView =
    "challenged_rematch_games_list_home_view";
inline constexpr const char* ChallengedRandomGamesListHomeView =
    "challenged_random_games_list_home_view";
inline constexpr const char* RematchGamesListHomeView = "rematch_games_list_home_view";
inline constexpr const char* NewGamesListGameView = "new_games_list_game_view";
inline constexpr const char* ChallengedRematchGamesListGameView =
    "challenged_rematch_games_list_game_view";
inline constexpr const char* ChallengedRandomGamesListGameView =
    "challenged_random_games_list_game_view";
inline constexpr const char* RematchGamesListGameView = "rematch_games_list_game_view";
// The mini lists have texts for the game view alone.
inline constexpr const char* NewMiniGamesListGameView = "new_mini_games_list_game_view";
inline constexpr const char* ChallengedRematchMiniGamesListGameView =
    "challenged_rematch_mini_games_list_game_view";
inline constexpr const char* ChallengedRandomMiniGamesListGameView =
    "challenged_random_mini_games_list_game_view";
inline constexpr const char* RematchMiniGamesListGameView = "rematch_mini_games_list_game_view";

}  // namespace tessary::AsyncGameStartPoint
