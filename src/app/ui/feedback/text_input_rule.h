// What may be typed into a text question. A text is corrected as it arrives: a character that
// breaks the rule is taken off its end again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary {

struct TextInputRule {
  // The rule for the question of that id: names take letters, numbers and spaces; e-mail
  // addresses one at sign and no capitals. Every other question takes any text.
  static TextInputRule GetInputRuleForQuestionId(std::string_view type);

  // The text with the last character taken off while it breaks the rule, then in lower case if
  // the rule says so.
  std::string TextValidator(std::string inputText) const;
  // Whether the whole text matches RegexPattern; true when there is no pattern.
  bool Matches(std::string_view text) const;
  bool HoldsRequiredChars(std::string_view text) const;

  // Empty, or "^[...]+$": one or more of the characters in the brackets, where \p{L} stands for
  // any letter, \p{N} for any number, \s for any white space and a-z for a range. Other characters
  // stand for themselves; a backslash escapes one. Throws std::invalid_argument otherwise.
  std::string RegexPattern;
  // Typed a second time, these are taken off again.
  std::u32string DisallowedDuplicateChars;
  bool ForceLowercase = false;
  // A complete answer holds each of these.
  std::u32string RequiredChars;
};

}  // namespace tessary
