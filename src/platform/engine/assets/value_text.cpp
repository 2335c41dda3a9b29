/*
 * Cuts attribute text into trimmed views, separate pieces and floats; the views point into the
 * caller's text, which must outlive them.
 */
#include "platform/engine/assets/value_text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "platform/core/data/fields.h"
#include "platform/engine/assets/asset_error.h"

namespace tessary::ValueText {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator the search gives npos, which the minimum turns into the text's
    // end, so the last piece is kept.
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<float> Numbers(std::string_view text, std::initializer_list<std::size_t> counts) {
  std::vector<float> numbers;
  for (const std::string_view word : Split(text, " ,")) {
    ValueRef::To(numbers.emplace_back()).Parse(word);
  }
  // Empty pieces are already gone, so "1, 2" counts as two numbers and passes only if `counts`
  // holds 2.
  if (std::ranges::find(counts, numbers.size()) == counts.end()) {
    throw AssetError(
        fmt::format("expected {} numbers, found \"{}\"", fmt::join(counts, " or "), text));
  }
  return numbers;
}

}  // namespace tessary::ValueText
