/*
 * Takes absolute URLs apart with libcurl, writes them back, and escapes or unescapes text byte by
 * byte. TryParse keeps the parts as escaped as they came. QueryValue splits the query first and
 * unescapes afterwards, so an escaped "&" or "=" stays part of its name or value.
 */
#include "platform/core/text/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <charconv>
#include <memory>

#include "platform/core/text/bytes.h"
#include "platform/core/text/numbers.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

// Gives empty text for a part the URL lacks, such as an unwritten port. curl allocates the text,
// so curl_free must release it.
std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

// Works on bytes, so a letter of two UTF-8 bytes becomes two escapes: "é" gives "%C3%A9" in upper
// case.
std::string Escape(std::string_view text, std::string_view kept, HexCase letters) {
  std::string escaped;
  for (const char& c : text) {
    const std::string_view byte(&c, 1);
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || Contains(kept, byte)) {
      escaped += c;
    } else {
      escaped += '%' + ToHex(AsBytes(byte), letters);
    }
  }
  return escaped;
}

}  // namespace

// The HTTP client's own parser, so that an address that passes a check is the one then fetched.
std::optional<Url> Url::TryParse(std::string_view text) {
  const std::string trimmed(Trim(text));
  // c_str() would end at an embedded NUL and hide the rest from the parser, so such text is
  // refused.
  if (!Contains(trimmed, "://") || trimmed.find('\0') != std::string::npos) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // The flags admit schemes that curl cannot fetch itself, and spaces. A caller that needs a web
  // address must still ask IsHttp.
  if (curl_url_set(parsed.get(), CURLUPART_URL, trimmed.c_str(),
                   CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE) != CURLUE_OK) {
    return std::nullopt;
  }
  return Url{.Scheme = ToLower(PartOf(parsed.get(), CURLUPART_SCHEME)),
             .Host = ToLower(PartOf(parsed.get(), CURLUPART_HOST)),
             .Port = TryParseInt(PartOf(parsed.get(), CURLUPART_PORT)),
             .Path = PartOf(parsed.get(), CURLUPART_PATH),
             .Query = PartOf(parsed.get(), CURLUPART_QUERY),
             .Fragment = PartOf(parsed.get(), CURLUPART_FRAGMENT)};
}

bool Url::IsLoopback() const {
  in_addr address{};
  if (inet_pton(AF_INET, Host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return Host == "localhost" || Host == "[::1]";
}

std::optional<std::string> Url::QueryValue(std::string_view name) const {
  for (const std::string& parameter : Split(Query, "&", EmptyPieces::Drop)) {
    const size_t equals = parameter.find('=');
    if (UnescapeForm(parameter.substr(0, equals)) != name) continue;
    // A name without "=" gives empty text, an absent name nothing. Later "=" signs stay in the
    // value: "k=a=b" gives "a=b".
    return equals == std::string::npos ? "" : UnescapeForm(parameter.substr(equals + 1));
  }
  return std::nullopt;
}

std::string Url::ToString() const {
  std::string text = Scheme + "://" + Host;
  if (Port) text += fmt::format(":{}", *Port);
  text += Path;
  if (!Query.empty()) text += '?' + Query;
  if (!Fragment.empty()) text += '#' + Fragment;
  return text;
}

std::string EscapeUrl(std::string_view text) { return Escape(text, "-._~", HexCase::Upper); }

std::string EscapeForm(std::string_view text) {
  // Spaces pass through Escape untouched to become "+" here. A real "+" is already "%2b" by then,
  // so "a b+c" gives "a+b%2bc".
  return ReplaceAll(Escape(text, "-._~()* ", HexCase::Lower), " ", "+");
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    uint8_t byte = 0;
    // Both digits must be consumed, so "%4g" stays as it is. Decoded bytes are not read again:
    // "%2541" gives "%41".
    const bool escaped =
        text.size() >= 3 && text.front() == '%' &&
        std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    plain += escaped ? static_cast<char>(byte) : text.front();
    text.remove_prefix(escaped ? 3 : 1);
  }
  return plain;
}

// "+" is replaced before unescaping, so that a "+" that comes out of "%2B" survives.
std::string UnescapeForm(std::string_view text) { return UnescapeUrl(ReplaceAll(text, "+", " ")); }

}  // namespace tessary
