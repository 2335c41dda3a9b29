/*
 * Checks and rewrites strings, each function working from its argument alone. The email check
 * splits the text at "@" and the domain at its dots, then tests each piece against its own set of
 * characters.
 */
#include "foundation/text/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text/strings.h"
#include "platform/core/text/url.h"

namespace tessary::StringExtensions {
namespace {

// The explicit empty test matters, because all_of is true for an empty range.
bool IsWord(std::string_view text, std::string_view otherCharacters) {
  return !text.empty() && std::ranges::all_of(text, [&](char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || otherCharacters.find(c) != std::string_view::npos;
  });
}

}  // namespace

// Form escaping turns a literal plus into "%2B", so a "+" still present here stands for a space.
std::string Escape(std::string_view source) { return ReplaceAll(EscapeForm(source), "+", "%20"); }

// By hand, because the equivalent pattern takes exponential time on a long last label.
bool IsValidEmail(std::string_view source) {
  const std::vector<std::string> halves = Split(source, "@");
  if (halves.size() != 2 || !IsWord(halves[0], "_'+*$%^&!.-")) return false;
  const std::vector<std::string> labels = Split(halves[1], ".");
  return labels.size() >= 2 && labels.back().size() >= 2 && IsWord(labels.back(), ":") &&
         std::all_of(labels.begin(), labels.end() - 1,
                     [](const std::string& label) { return IsWord(label, "-"); });
}

bool IsValidUri(std::string_view source) {
  const std::optional<Url> url = Url::TryParse(source);
  return url && url->IsHttp();
}

std::string ConvertToIndexedFormat(std::string_view source) {
  std::string format;
  for (int index = 0; !source.empty();) {
    const bool isPlaceholder = source.starts_with("%d") || source.starts_with("%s");
    // The doubled braces print literal ones, giving "{0}" for index 0. Both placeholder kinds
    // share one counter.
    format += isPlaceholder ? fmt::format("{{{}}}", index++) : std::string(1, source.front());
    source.remove_prefix(isPlaceholder ? 2 : 1);
  }
  return format;
}

std::string ConvertNbsp(std::string_view source) { return ReplaceAll(source, "\u202F", "\u00A0"); }

}  // namespace tessary::StringExtensions
