/*
 * Shortens an action's type name to an id and numbers it when its stem is already taken. The stem
 * is the text before the first digit, and both the candidate and the existing ids are cut there
 * for comparison.
 */
#include "framework/quenby/actions/action_id_generator.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/text/strings.h"

namespace tessary::quenby::ActionIdGenerator {
namespace {

struct NameAndNumber {
  std::string_view Name;
  int Num = 1;
};

NameAndNumber ParseNameAndNumber(std::string_view id) {
  NameAndNumber parsed{id.substr(0, id.find_first_of("0123456789"))};
  // Without digits the parse fails and leaves Num at 1, so after a bare "PlaySound" comes
  // "PlaySound2".
  std::from_chars(id.data() + parsed.Name.size(), id.data() + id.size(), parsed.Num);
  return parsed;
}

}  // namespace

std::string CreateIDFromActionName(std::string_view actionName) {
  if (const auto mark = actionName.find('_'); mark != std::string_view::npos) {
    actionName.remove_prefix(mark + 1);
    actionName = actionName.substr(0, actionName.find('_'));
  }
  return ReplaceAll(actionName, "Action", "");
}

std::string GenerateUniqueId(std::string_view actionName,
                             const std::set<std::string>& existingIds) {
  const std::string candidate = CreateIDFromActionName(actionName);
  const std::string_view name = ParseNameAndNumber(candidate).Name;
  // Wider than int, so adding one to the largest parsed number cannot overflow.
  std::optional<long long> largest;
  for (const std::string& id : existingIds) {
    const NameAndNumber taken = ParseNameAndNumber(id);
    if (taken.Name == name) largest = std::max<long long>(largest.value_or(0), taken.Num);
  }
  // Gaps are not filled: "PlaySound" and "PlaySound5" lead to "PlaySound6".
  return largest ? std::string(name) + std::to_string(*largest + 1) : candidate;
}

}  // namespace tessary::quenby::ActionIdGenerator
