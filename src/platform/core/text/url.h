// Absolute URLs taken apart, and the escaping of text that goes into one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// "scheme://host[:port][/path][?query][#fragment]", of any scheme. Nothing is unescaped.
struct Url {
  std::string Scheme;  // In lower case.
  std::string Host;    // In lower case; an IPv6 address keeps its brackets.
  std::optional<int> Port;
  std::string Path;   // At least "/".
  std::string Query;  // Without its "?".
  std::string Fragment;

  static std::optional<Url> TryParse(std::string_view text);

  bool IsHttp() const { return Scheme == "http" || Scheme == "https"; }
  bool IsLoopback() const;
  // The unescaped value of the first query parameter of that name.
  std::optional<std::string> QueryValue(std::string_view name) const;
  std::string ToString() const;

  bool operator==(const Url&) const = default;
};

// Escapes all but letters, digits and "-._~" as %XX.
std::string EscapeUrl(std::string_view text);
// As a form does: a space becomes "+", "()*" stay too, and the digits are in lower case.
std::string EscapeForm(std::string_view text);
// A "%" that no two hexadecimal digits follow stays as it is.
std::string UnescapeUrl(std::string_view text);
// UnescapeUrl, with "+" read as a space.
std::string UnescapeForm(std::string_view text);

}  // namespace tessary
