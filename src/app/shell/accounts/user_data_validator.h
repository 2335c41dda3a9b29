// The rules for what a player types into the account forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// Also the names under which an account update sends them.
namespace AccountField {
inline constexpr std::string_view kUsername = "username", kEmail = "email", kPassword = "password";
}

namespace UserDataValidator {

// The message of the first rule that `value` breaks. Other keys have no rules.
std::optional<std::string> ValidateData(std::string_view key, std::string_view value);

}  // namespace UserDataValidator
}  // namespace tessary
