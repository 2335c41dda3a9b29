/*
 * Sends one HTTP request per call through libcurl and returns the status, reason phrase and body.
 * `Send` and `PostForm` both go through `Exchange`, which makes a fresh handle each time, so no
 * connection or cookie carries over between calls. A transfer that fails throws `TransferError`,
 * whereas an error status such as 404 is an ordinary answer that the caller must check. The
 * functions at the end turn a status into words and escape text for use in an address.
 */
#include "tools/automation/web_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <map>
#include <memory>

#include "platform/core/text/strings.h"

namespace tessary::automation {
namespace {

// Pairs a libcurl object with its own free function, so that each is released on every way out,
// including a throw.
template <class T>
using CurlPtr = std::unique_ptr<T, void (*)(T*)>;

// libcurl may deliver a body in several pieces, hence the append. Its first size is always 1, so
// the second is the count of bytes; returning any other number would abort the transfer.
size_t CollectBody(char* data, size_t, size_t size, void* into) {
  static_cast<std::string*>(into)->append(data, size);
  return size;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
size_t CollectStatusLine(char* data, size_t, size_t size, void* into) {
  const std::string_view line(data, size);
  // Called for each header line, and a later status line replaces an earlier one, so the final
  // answer wins over an interim "100 Continue". In "HTTP/1.1 404 Not Found" the spaces are at 8
  // and 12, and the text from 13 on is kept. An HTTP/2 status line has no phrase and leaves the
  // reason empty.
  if (line.starts_with("HTTP/")) {
    const std::size_t code = line.find(' ');
    const std::size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    *static_cast<std::string*>(into) =
        reason == std::string_view::npos ? "" : std::string(Trim(line.substr(reason + 1)));
  }
  return size;
}

// A carriage return or line feed inside a header would end it early and let the rest be read as
// another header.
bool BreaksLine(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

}  // namespace

WebAnswer WebClient::Send(const std::string& method, const std::string& address,
                          const std::string& body, const std::string& contentType) const {
  return Exchange(method, address, &body, contentType, nullptr);
}

// Passes no content type, because libcurl writes the multipart one itself, with the boundary that
// separates the parts.
WebAnswer WebClient::PostForm(const std::string& address,
                              const std::vector<WebFormPart>& form) const {
  return Exchange("POST", address, nullptr, {}, &form);
}

// Takes either a body or a form: `body` may be null only when `form` is given, as it is
// dereferenced otherwise. The header list and the form are held here until the transfer ends,
// because libcurl keeps only pointers to them.
WebAnswer WebClient::Exchange(const std::string& method, const std::string& address,
                              const std::string* body, const std::string& contentType,
                              const std::vector<WebFormPart>* form) const {
  CurlPtr<CURL> easy(curl_easy_init(), curl_easy_cleanup);
  CurlPtr<curl_slist> headers(nullptr, curl_slist_free_all);
  CurlPtr<curl_mime> mime(nullptr, curl_mime_free);
  // `curl_easy_setopt` is variadic and converts nothing, so the argument must already have the
  // type the option expects: `long` for plain numbers, as in 1L, and `curl_off_t` for sizes.
  const auto set = [&](CURLoption option, auto value) {
    curl_easy_setopt(easy.get(), option, value);
  };

  const auto addHeader = [&](const std::string& name, const std::string& value) {
    if (BreaksLine(name) || BreaksLine(value)) throw TransferError("A header holds a line break");
    // In libcurl's notation "Name;" sends a header with no value, whereas "Name:" would remove the
    // header.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // The list is released before the append because the call usually returns the same head;
    // `reset` with that pointer still owned would free the list just extended.
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  };
  for (const auto& [name, value] : DefaultHeaders) addHeader(name, value);
  if (!contentType.empty()) addHeader("Content-Type", contentType);
  // With an Expect header of ours in the list, libcurl does not add "Expect: 100-continue" to
  // larger uploads and so does not wait for an interim answer before sending the body.
  addHeader("Expect", "");

  // Must exist before the transfer, since the callbacks write straight into its body and reason.
  // The custom request sets only the method's word; the options chosen below decide whether a body
  // goes with it.
  WebAnswer answer;
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::chrono::milliseconds(Timeout).count()));
  set(CURLOPT_CUSTOMREQUEST, method.c_str());
  set(CURLOPT_WRITEFUNCTION, &CollectBody);
  set(CURLOPT_WRITEDATA, &answer.Body);
  set(CURLOPT_HEADERFUNCTION, &CollectStatusLine);
  set(CURLOPT_HEADERDATA, &answer.Reason);
  // Form parts are passed with their length, so binary content may hold zero bytes; the same goes
  // for a plain body. GET sends no body. POST and PUT send even an empty one, with a length of 0,
  // while another method, such as DELETE, carries a body only when there is text.
  if (form) {
    mime.reset(curl_mime_init(easy.get()));
    for (const WebFormPart& field : *form) {
      curl_mimepart* part = curl_mime_addpart(mime.get());
      curl_mime_name(part, field.Name.c_str());
      curl_mime_data(part, field.Content.data(), field.Content.size());
      if (field.FileName) curl_mime_filename(part, field.FileName->c_str());
      if (!field.ContentType.empty()) curl_mime_type(part, field.ContentType.c_str());
    }
    set(CURLOPT_MIMEPOST, mime.get());
  } else if (method == "GET") {
    set(CURLOPT_HTTPGET, 1L);
  } else if (!body->empty() || method == "POST" || method == "PUT") {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    set(CURLOPT_POSTFIELDS, body->c_str());
  }
  set(CURLOPT_HTTPHEADER, headers.get());

  // Covers failures of the transfer itself, such as no connection or a timeout. Redirects are not
  // followed, so a 302 comes back as the answer's status.
  if (const CURLcode result = curl_easy_perform(easy.get()); result != CURLE_OK)
    throw TransferError(fmt::format("{} {}: {}", method, address, curl_easy_strerror(result)));
  // libcurl writes this value through a pointer to `long`, so an `int` cannot be passed directly.
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  answer.Status = static_cast<int>(status);
  return answer;
}

// Gives one-word names that do not depend on the server's own phrase. A status outside the table
// gives its number: 404 is "NotFound", 418 is "418".
std::string StatusName(int status) {
  static const std::map<int, std::string_view> kNames = {{100, "Continue"},
                                                         {101, "SwitchingProtocols"},
                                                         {200, "OK"},
                                                         {201, "Created"},
                                                         {202, "Accepted"},
                                                         {203, "NonAuthoritativeInformation"},
                                                         {204, "NoContent"},
                                                         {205, "ResetContent"},
                                                         {206, "PartialContent"},
                                                         {300, "MultipleChoices"},
                                                         {301, "MovedPermanently"},
                                                         {302, "Found"},
                                                         {303, "SeeOther"},
                                                         {304, "NotModified"},
                                                         {307, "TemporaryRedirect"},
                                                         {308, "PermanentRedirect"},
                                                         {400, "BadRequest"},
                                                         {401, "Unauthorized"},
                                                         {402, "PaymentRequired"},
                                                         {403, "Forbidden"},
                                                         {404, "NotFound"},
                                                         {405, "MethodNotAllowed"},
                                                         {406, "NotAcceptable"},
                                                         {408, "RequestTimeout"},
                                                         {409, "Conflict"},
                                                         {410, "Gone"},
                                                         {411, "LengthRequired"},
                                                         {412, "PreconditionFailed"},
                                                         {413, "RequestEntityTooLarge"},
                                                         {414, "RequestUriTooLong"},
                                                         {415, "UnsupportedMediaType"},
                                                         {422, "UnprocessableEntity"},
                                                         {429, "TooManyRequests"},
                                                         {500, "InternalServerError"},
                                                         {501, "NotImplemented"},
                                                         {502, "BadGateway"},
                                                         {503, "ServiceUnavailable"},
                                                         {504, "GatewayTimeout"},
                                                         {505, "HttpVersionNotSupported"}};
  const auto found = kNames.find(status);
  return found == kNames.end() ? std::to_string(status) : std::string(found->second);
}

// A 404 with the usual phrase reads "Error: NotFound - Not Found"; over HTTP/2 nothing follows the
// dash.
std::string DescribeRefusal(const WebAnswer& answer) {
  return fmt::format("Error: {} - {}", StatusName(answer.Status), answer.Reason);
}

// Works on bytes, so a UTF-8 letter becomes several escapes: "a b/é" gives "a%20b%2F%C3%A9". As
// the slash is escaped too, this suits one part of an address, not a whole one.
std::string EscapeUrlPart(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      escaped += c;
    } else {
      // Where `char` is signed, the byte C3 would be negative and print as "-3D" without the cast.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

// Refuses empty text and text made only of dots. Escaping leaves dots as they are, and "." or ".."
// as a segment would be resolved as a step within the path, so the request would reach another
// address. "v1.2" passes unchanged.
std::optional<std::string> EscapePathSegment(std::string_view text) {
  if (text.find_first_not_of('.') == std::string_view::npos) return std::nullopt;
  return EscapeUrlPart(text);
}

}  // namespace tessary::automation
