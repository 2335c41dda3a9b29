/*
 * Answers which checks a variable has to pass, looked up by its name in two constant tables, one
 * of permitted texts and one of least integers. ChecksOf in the header picks the function by the
 * type of the value, and Validate hands the result to AssertVariable. Both tables are filled
 * during static initialization, so an initializer in another source file must not ask for checks.
 */
#include "tracking/events/variable_checks.h"

#include <map>

namespace tessary::tracking {
namespace {

const std::map<std::string_view, std::vector<std::string>> kPossibleValues = {
    {"ad_class", {"interstitials", "videos", "banners", "offerwalls"}},
    {"app_launch_source_type",
     {"push_notification", "scheduled_notification", "deep_link", "manual"}},
    {"app_launch_stage", {"initialized", "splash_end", "ready"}},
    {"game_opponent_type", {"user", "bot"}},
    {"user_feedback_type_tier1", {"answer_survey", "report_bug", "report_user"}},
};

const std::map<std::string_view, int> kLeastValues = {
    {"active_games", 0},
    {"active_happening_leaderboard_position", 0},
    {"active_happening_progression", 0},
    {"energy_currency_balance", 0},
    {"global_happening_leaderboard_position", 1},
    {"happening_leaderboard_position", 1},
    {"hints_balance", 0},
    {"ping_interval", 1},
    {"primary_currency_balance", 0},
    {"secondary_currency_balance", 0},
    {"swaps_balance", 0},
    {"xp", 0},
};

}  // namespace

std::vector<StringAssertions> TextChecksOf(std::string_view variable) {
  const auto row = kPossibleValues.find(variable);
  if (row == kPossibleValues.end()) return {};
  return {{StringAssertions::AvailableAssertions::PossibleValues, row->second}};
}

// For ping_interval the row holds 1, so the answer is a single GreaterThanOrEqual check against 1.
std::vector<IntAssertions> IntChecksOf(std::string_view variable) {
  const auto row = kLeastValues.find(variable);
  if (row == kLeastValues.end()) return {};
  return {{NumberAssertion::GreaterThanOrEqual, {row->second}}};
}

}  // namespace tessary::tracking
