/*
 * Finds an answer's header by name, the first in the list if it is repeated, and makes the libcurl
 * client the shared one.
 */
#include "platform/core/net/http_client.h"

#include "platform/core/net/curl_http_client.h"
#include "platform/core/text/unicode.h"

namespace tessary {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : Headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

IHttpClient& IHttpClient::Shared() { return CurlHttpClient::Shared(); }

}  // namespace tessary
