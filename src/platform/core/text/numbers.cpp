/*
 * Trims the text and accepts just two words as flags, so "1" gives nothing.
 */
#include "platform/core/text/numbers.h"

#include "platform/core/text/unicode.h"

namespace tessary {

std::optional<bool> TryParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace tessary
