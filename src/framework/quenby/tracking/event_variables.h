// The own variables of the larger standard events, spelt and ordered as they are sent. An empty
// text is not sent.
#pragma once

#include <cstdint>
#include <string>

namespace tessary {
// Plain records that callers fill and hand to the standard tracking methods, one type for each
// event. The member names double as the names sent, and Describe lists them for the code that
// turns a record into texts. Numbers and flags start at 0 and false and have no unset state, so a
// caller must fill those that matter; a text can be left empty to keep it out.
class Fields;
}

namespace tessary::quenby {

// Has no text member, so nothing here can be left out of the event by leaving it empty.
struct GameFinishedVariables {
  bool game_is_victory = false;
  std::int64_t game_final_bonus = 0;
  std::int64_t game_final_score = 0;
  std::int64_t game_opponent_final_bonus = 0;
  std::int64_t game_opponent_final_score = 0;
  std::int64_t game_outcome = 0;
  std::int64_t game_streak_count = 0;
  std::int64_t game_target = 0;
  std::int64_t game_win_lose_margin = 0;

  // Not const, so it cannot be called on a const record; the tracking methods take their records
  // by value and work on a copy of their own.
  void Describe(Fields& f);
};

struct RoundFinishedVariables {
  std::int64_t round_number = 0;
  std::int64_t round_total_rounds = 0;
  std::int64_t round_sequence = 0;
  std::int64_t round_score = 0;
  std::int64_t round_opponent_score = 0;
  // From here to round_word the values are texts, so a game without bonuses or words can leave
  // them empty, which a number would not allow.
  std::string round_bonus;
  std::string round_opponent_bonus;
  std::string round_running_score;
  std::string round_opponent_running_score;
  std::string round_word;
  std::int64_t round_items_attempted = 0;
  std::int64_t round_items_available = 0;
  std::int64_t round_items_successful = 0;
  std::int64_t round_slots_available = 0;
  std::int64_t round_streak = 0;

  void Describe(Fields& f);
};

struct GuiInteractionVariables {
  std::string gui_screen;
  std::string gui_element;
  std::string gui_value;
  std::string gui_adjust_id;

  void Describe(Fields& f);
};

struct DeepLinkVariables {
  std::string deep_link_type_tier1;
  std::string deep_link_type_tier2;
  std::string deep_link_id;
  // Left alone this reads as false, not as unknown; the same holds for the two flags below.
  bool deep_link_is_new_install = false;
  std::string deep_link_sender_id;
  bool deep_link_is_friend = false;
  bool deep_link_is_successful = false;
  std::string deep_link_fail_reason;

  void Describe(Fields& f);
};

struct SocialVariables {
  std::string social_type_tier1;
  std::string social_type_tier2;
  std::string social_interaction_id;
  bool social_is_successful = false;

  void Describe(Fields& f);
};

// Each tier has an id and a name, both optional: a step without a second tier leaves those two
// texts empty.
struct TutorialStepVariables {
  std::string tutorial_name;
  std::string tutorial_step_tier1;
  std::string tutorial_step_tier1_name;
  std::string tutorial_step_tier2;
  std::string tutorial_step_tier2_name;

  void Describe(Fields& f);
};

struct ShowAdVariables {
  std::string ad_id;
  std::string ad_class;
  std::string ad_info;
  bool ad_is_impression = false;
  bool ad_is_generating_rev = false;
  std::string ad_placement;
  std::string ad_reason;
  std::string econ_transaction_id;

  void Describe(Fields& f);
};

}  // namespace tessary::quenby
