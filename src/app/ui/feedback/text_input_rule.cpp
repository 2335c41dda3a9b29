/*
 * Checks and corrects typed text against a small subset of regular expressions, without a regex
 * engine. A pattern is read into a list of character tests, and a text matches when each of its
 * characters passes at least one. Everything works on decoded code points, so a letter of several
 * bytes counts as one character. The pattern is read anew on each call, and a rule's empty fields
 * switch their checks off.
 */
#include "app/ui/feedback/text_input_rule.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

constexpr std::u32string_view kPatternStart = U"^[";
constexpr std::u32string_view kPatternEnd = U"]+$";

using CharacterTest = std::function<bool(char32_t)>;

[[noreturn]] void Unreadable(std::string_view pattern) {
  throw std::invalid_argument(std::string("unsupported input pattern: ").append(pattern));
}

// The tests of the characters between the brackets.
std::vector<CharacterTest> ReadCharacterSet(std::string_view pattern) {
  const std::u32string whole = DecodeUtf8(pattern);
  // Of the 9 characters in "^[a-z_]+$" the frame takes 5, which leaves "a-z_". The size test turns
  // down "^[]+$", whose set is empty.
  if (!whole.starts_with(kPatternStart) || !whole.ends_with(kPatternEnd) ||
      whole.size() <= kPatternStart.size() + kPatternEnd.size()) {
    Unreadable(pattern);
  }
  const std::u32string_view set = std::u32string_view(whole).substr(
      kPatternStart.size(), whole.size() - kPatternStart.size() - kPatternEnd.size());
  std::vector<CharacterTest> tests;
  for (std::size_t at = 0; at < set.size(); ++at) {
    char32_t single = set[at];
    if (single == U'\\') {
      // A backslash at the end of the set has nothing to escape.
      if (++at == set.size()) Unreadable(pattern);
      if (set.substr(at).starts_with(U"p{L}")) {
        tests.emplace_back([](char32_t c) { return IsLetter(c); });
        // The index stands on the p, so 3 more reach the closing brace and the loop's own step
        // passes it.
        at += 3;
        continue;
      }
      if (set.substr(at).starts_with(U"p{N}")) {
        tests.emplace_back([](char32_t c) { return IsDigit(c); });
        at += 3;
        continue;
      }
      if (set[at] == U's') {
        tests.emplace_back([](char32_t c) { return IsWhiteSpace(c); });
        continue;
      }
      // An escaped character is taken alone and cannot start a range.
      single = set[at];
    } else if (at + 2 < set.size() && set[at + 1] == U'-') {
      const char32_t last = set[at + 2];
      tests.emplace_back([single, last](char32_t c) { return single <= c && c <= last; });
      at += 2;
      continue;
    }
    tests.emplace_back([single](char32_t c) { return c == single; });
  }
  return tests;
}

}  // namespace

TextInputRule TextInputRule::GetInputRuleForQuestionId(std::string_view type) {
  if (type == "name") return {.RegexPattern = R"(^[\p{L}\p{N}\s]+$)"};
  if (type == "email") {
    // The hyphen has to stay escaped: "+-\" would be read as a range from the plus to the
    // backslash.
    return {.RegexPattern = R"(^[\p{L}0-9_.+\-\s@]+$)",
            .DisallowedDuplicateChars = U"@",
            .ForceLowercase = true,
            .RequiredChars = U"@."};
  }
  return {};
}

bool TextInputRule::Matches(std::string_view text) const {
  if (RegexPattern.empty()) return true;
  const std::vector<CharacterTest> allowed = ReadCharacterSet(RegexPattern);
  const std::u32string characters = DecodeUtf8(text);
  // The pattern asks for one or more characters, but all_of is true for an empty text, hence the
  // separate test.
  return !characters.empty() && std::ranges::all_of(characters, [&](char32_t c) {
    return std::ranges::any_of(allowed, [c](const CharacterTest& test) { return test(c); });
  });
}

bool TextInputRule::HoldsRequiredChars(std::string_view text) const {
  const std::u32string characters = DecodeUtf8(text);
  // Only presence counts, not order or number: "a@b" fails for want of a dot, and with no required
  // characters any text passes.
  return std::ranges::all_of(
      RequiredChars, [&](char32_t c) { return characters.find(c) != std::u32string::npos; });
}

std::string TextInputRule::TextValidator(std::string inputText) const {
  std::u32string text = DecodeUtf8(inputText);
  if (!text.empty() && !Matches(inputText)) text.pop_back();
  for (const char32_t single : DisallowedDuplicateChars) {
    // The last character is left out of the search, or the first at sign would count as its own
    // duplicate. "a@" stays, while "a@b@" becomes "a@b".
    if (text.size() >= 2 && text.back() == single &&
        std::u32string_view(text).substr(0, text.size() - 1).find(single) !=
            std::u32string_view::npos) {
      text.pop_back();
    }
  }
  std::string corrected = EncodeUtf8(text);
  // Capitals pass \p{L} above and are only lowered here.
  if (ForceLowercase && !corrected.empty()) corrected = ToLower(corrected);
  return corrected;
}

}  // namespace tessary
