// What a quest can ask of the player. An enumerator's name is the key that features report.
#pragma once

#include "platform/core/data/enum_names.h"

namespace tessary::TessaryQuestObjectiveTypes {

// The names are data as well as code: EnumName turns one into the key that the tracker compares
// with the objective keys of the active quests. Renaming an enumerator here alone means its
// reports match no record and count for nothing, so the spelling has to agree with the configured
// objective ids and quest settings. Progress is also held by these keys.
enum class Type {
  log_in,
  hint,
  swap,
  win_game,
  use_3_letters_in_a_turn,
  use_4_letters_in_a_turn,
  use_5_letters_in_a_turn,
  get_a_word_bonus,
  accept_a_challenge,
  zoom_in_on_clue,
  rematch_opponent,
  play_on_multiplier,
  claim_free_gems,
  use_double_up,
  use_max_streak,
  use_wild_tiled,
  change_username,
  two_games_going,
  three_games_going,
  four_games_going,
  five_games_going,
  free_spin,
  bonus_spin,
  weekly_spin,
  claim_free_ticket,
  change_profile_picture,
  claim_hidden_gems,
  like_us_facebook,
  visit_support_page,
  invite_friend,
  rate_crossword,
  keep_streak,
};
// Repeats the whole list to give the enumerators their names; an addition or a rename has to be
// made in both places.
TESSARY_ENUM(Type, log_in, hint, swap, win_game, use_3_letters_in_a_turn, use_4_letters_in_a_turn,
             use_5_letters_in_a_turn, get_a_word_bonus, accept_a_challenge, zoom_in_on_clue,
             rematch_opponent, play_on_multiplier, claim_free_gems, use_double_up, use_max_streak,
             use_wild_tiled, change_username, two_games_going, three_games_going, four_games_going,
             five_games_going, free_spin, bonus_spin, weekly_spin, claim_free_ticket,
             change_profile_picture, claim_hidden_gems, like_us_facebook, visit_support_page,
             invite_friend, rate_crossword, keep_streak)

}  // namespace tessary::TessaryQuestObjectiveTypes
