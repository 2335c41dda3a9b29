/*
 * Cuts a link's text down in stages: ParseAbsoluteUri checks the scheme and separates path from
 * query, ParsePath and ParseQuery split those two, and ParseUrl joins the results into a DeepLink.
 * The pieces are views into the caller's text until they are copied into strings. Query escapes
 * are decoded after the split, so an escaped separator stays part of its value.
 */
#include "features/social/links/deep_link_parser.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tessary::social {
namespace {

struct Uri {
  std::string_view Path;
  std::string_view Query;
};

bool IsSchemeCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// scheme ":" ["//" authority] path ["?" query] ["#" fragment]
std::optional<Uri> ParseAbsoluteUri(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 ||
      !std::isalpha(static_cast<unsigned char>(text[0])) ||
      !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                   IsSchemeCharacter))
    return std::nullopt;
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= 0x20 || c == 0x7F; }))
    return std::nullopt;
  std::string_view rest = text.substr(colon + 1);
  if (const auto fragment = rest.find('#'); fragment != std::string_view::npos)
    rest = rest.substr(0, fragment);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    rest.remove_prefix(std::min(rest.find_first_of("/?"), rest.size()));
  }
  Uri uri;
  const auto question = rest.find('?');
  uri.Path = rest.substr(0, question);
  if (question != std::string_view::npos) uri.Query = rest.substr(question);
  return uri;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A plus sign stays a plus sign; a broken escape stays as written.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be present: "%41" gives 4 * 16 + 1 = 65, the letter A, while a trailing
    // "%4" is copied as it is.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// An empty text gives one empty part, so callers can read parts[0] without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::pair<std::string, std::optional<std::string>> DeepLinkParser::ParsePath(
    std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  const auto parts = Split(path, '/');
  std::pair<std::string, std::optional<std::string>> named{std::string(parts[0]), std::nullopt};
  // "friends/" gives an empty sub-feature and "friends" gives none; parts past the second are
  // ignored.
  if (parts.size() > 1) named.second = std::string(parts[1]);
  return named;
}

std::map<std::string, std::string> DeepLinkParser::ParseQuery(std::string_view query) {
  while (query.starts_with('?')) query.remove_prefix(1);
  std::map<std::string, std::string> variables;
  for (const std::string_view piece : Split(query, '&')) {
    const auto pair = Split(piece, '=');
    // "a=b=c" splits into three and "a" into one, so both are skipped; "a=" counts, with an empty
    // value.
    if (pair.size() != 2) continue;
    variables[PercentDecode(pair[0])] = PercentDecode(pair[1]);
  }
  return variables;
}

std::optional<DeepLink> DeepLinkParser::ParseUrl(std::string_view url) const {
  const auto uri = ParseAbsoluteUri(url);
  if (!uri) return std::nullopt;
  auto [feature, subFeature] = ParsePath(uri->Path);
  auto variables = ParseQuery(uri->Query);
  if (const auto found = variables.find("feature"); found != variables.end())
    feature = found->second;
  if (const auto found = variables.find("subFeature"); found != variables.end())
    subFeature = found->second;
  // Checked after the override, so the query can supply the feature for a link whose path is
  // empty.
  if (IsBlank(feature)) return std::nullopt;
  return DeepLink(std::move(feature), std::move(subFeature), std::move(variables));
}

}  // namespace tessary::social
