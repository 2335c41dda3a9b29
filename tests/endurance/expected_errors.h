// Error lines that the game writes on purpose while a restless player uses it: a purchase cancelled
// on the store's sheet, a bundle that the economy's analytics cannot describe, and a reminder of
// the free gems that falls due within the second in which it is scheduled.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

inline std::vector<std::string> UnexpectedErrors(std::vector<std::string> errors) {
  constexpr std::array kExpected = {
      "Failed transaction with EconomyEngagementReason", "Economy tracking not yet support",
      "LocalNotificationsController: Trying to schedule past notification. Notification Key: "
      "FreeCurrencyAvailable"};
  std::erase_if(errors, [&](const std::string& line) {
    return std::ranges::any_of(kExpected, [&](std::string_view expected) {
      return line.find(expected) != std::string::npos;
    });
  });
  return errors;
}

}  // namespace tessary
