#include "app/shell/accounts/user_data_validator.h"

#include <algorithm>

#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

// A bare address, or one in angle brackets after a display name.
bool IsMailAddress(std::string_view text) {
  if (const auto open = text.rfind('<'); open != text.npos && text.ends_with('>')) {
    text = text.substr(open + 1, text.size() - open - 2);
  }
  const auto isDotted = [](std::string_view part) {
    return std::ranges::all_of(Split(part, "."), [](const std::string& word) {
      return !word.empty() && word.find_first_of(" \t\r\n()<>[]:;@\\,\"") == word.npos;
    });
  };
  const auto at = text.find('@');
  return at != text.npos && isDotted(text.substr(0, at)) && isDotted(text.substr(at + 1));
}

// Lengths are counted as a phone's text fields count them: a character beyond the first 65,536
// counts twice.
std::size_t Length(std::string_view text) {
  std::size_t units = 0;
  for (const char32_t c : DecodeUtf8(text)) units += c > 0xFFFF ? 2 : 1;
  return units;
}

struct Rule {
  std::string_view Key;
  bool (*Holds)(std::string_view);
  std::string_view Term;
};

constexpr Rule kRules[] = {
    {AccountField::kUsername, [](std::string_view text) { return Length(text) >= 3; },
     "account_username_short"},
    {AccountField::kPassword, [](std::string_view text) { return Length(text) >= 6; },
     "account_password_short"},
    {AccountField::kPassword,
     [](std::string_view text) { return std::ranges::any_of(DecodeUtf8(text), IsDigit); },
     "account_password_digit"},
    {AccountField::kPassword,
     [](std::string_view text) { return std::ranges::any_of(DecodeUtf8(text), IsLetter); },
     "account_password_letter"},
    {AccountField::kEmail,
     [](std::string_view text) { return text.empty() || IsMailAddress(text); },
     "account_email_format"},
};

}  // namespace

std::optional<std::string> UserDataValidator::ValidateData(std::string_view key,
                                                           std::string_view value) {
  for (const Rule& rule : kRules) {
    if (rule.Key == key && !rule.Holds(value)) return Terms::Current().Translate(rule.Term);
  }
  return std::nullopt;
}

}  // namespace tessary
