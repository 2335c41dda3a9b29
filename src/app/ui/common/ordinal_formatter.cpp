/*
 * Appends a localised suffix to a number, trying the term for its last digits, then the language's
 * single one, and falling back to bare digits.
 */
#include "app/ui/common/ordinal_formatter.h"

#include "platform/core/text/format.h"
#include "platform/engine/terms/terms.h"

namespace tessary::OrdinalFormatter {
namespace {

const char* SuffixOf(int n) {
  // The remainder comes first, so abs stays in range even for the lowest int. 112 gives 12 and
  // "_teens"; 122 gives 22 and "_two".
  const int lastTwo = std::abs(n % 100);
  if (lastTwo >= 11 && lastTwo <= 13) return "_teens";
  constexpr std::array kByLastDigit{"_default", "_one", "_two", "_three"};
  const auto last = static_cast<std::size_t>(lastTwo % 10);
  return kByLastDigit[last < kByLastDigit.size() ? last : 0];
}

}  // namespace

std::string Format(int n, const std::string& baseKey) {
  for (const char* suffix : {SuffixOf(n), "/default"}) {
    const std::string* format = Terms::Current().Find(baseKey + suffix);
    if (format && !format->empty()) return std::to_string(n) + tessary::Format(*format, n);
  }
  return std::to_string(n);
}

}  // namespace tessary::OrdinalFormatter
