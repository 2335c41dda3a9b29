/*
 * Carries one request through a libcurl easy handle. The constructor checks the request, sets the
 * options and joins the multi handle; Perform then drives all transfers of that multi and finds
 * each finished one by the pointer stored as CURLOPT_PRIVATE. A transfer ends through Complete or
 * Fail, after which its response can be taken. libcurl reads the body, form and header list in
 * place, so they must outlive the easy handle, which is declared last and thus destroyed first.
 */
#include "platform/core/net/curl_transfer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text/strings.h"
#include "platform/core/text/url.h"

namespace tessary {
namespace {

constexpr long kMaxRedirects = 8;

bool BreaksLine(std::string_view text) {
  // The length is given because a view made from the bare literal would stop before the null
  // character and not look for it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A line break would let a value add headers of its own.
bool HasSoundHead(const HttpRequest& request) {
  return std::ranges::all_of(request.Method, IsAsciiLetter) &&
         std::ranges::none_of(request.Headers, [](const auto& header) {
           return BreaksLine(header.first) || BreaksLine(header.second);
         });
}

// To libcurl a null pointer means "read from elsewhere", not "empty".
const char* DataOf(const Bytes& bytes) { return bytes.empty() ? "" : AsText(bytes).data(); }

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request)
    : _multi(multi), _request(std::move(request)) {
  const std::optional<Url> url = Url::TryParse(_request.Address);
  if (!url || !url->IsHttp() || !HasSoundHead(_request)) {
    Fail(HttpFailure::InvalidRequest, "Not a valid HTTP or HTTPS request");
    return;
  }

  Set(CURLOPT_URL, ReplaceAll(Trim(_request.Address), " ", "%20").c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began on HTTPS cannot be redirected down to plain HTTP.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, url->Scheme == "https" ? "https" : "http,https");
  // Other methods get the redirect itself as their answer, and a 302 counts as success because it
  // is below 400. The braces make a long, the type libcurl reads from its variable arguments.
  Set(CURLOPT_FOLLOWLOCATION, long{_request.Method == "GET"});
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // Keeps libcurl from using signals for time-outs, which do not mix with threads.
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  if (url->IsLoopback()) {
    Set(CURLOPT_PROXY, "");
    // Connecting costs nothing here, and an idle connection would hold one of the server's threads.
    Set(CURLOPT_FORBID_REUSE, 1L);
  }
  SetContent();
  SetHeaders();
  if (const CURLMcode result = curl_multi_add_handle(_multi, _easy.get()); result != CURLM_OK) {
    Fail(HttpFailure::Connection, curl_multi_strerror(result));
  }
}

// Must come before the easy handle is cleaned up. Removing one that was not added, or is out
// already, does nothing.
CurlTransfer::~CurlTransfer() { curl_multi_remove_handle(_multi, _easy.get()); }

void CurlTransfer::SetContent() {
  // This changes only the word sent. The branches below set how libcurl behaves: without
  // CURLOPT_NOBODY, a HEAD request would wait for a body that does not come.
  Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
  if (!_request.Form.empty()) {
    _form.reset(curl_mime_init(_easy.get()));
    for (const FormPart& field : _request.Form) {
      curl_mimepart* part = curl_mime_addpart(_form.get());
      curl_mime_name(part, field.Name.c_str());
      curl_mime_data(part, DataOf(field.Content), field.Content.size());
      if (field.FileName) curl_mime_filename(part, field.FileName->c_str());
      if (!field.ContentType.empty()) curl_mime_type(part, field.ContentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, _form.get());
  } else if (_request.Method == "HEAD") {
    Set(CURLOPT_NOBODY, 1L);
  } else if (_request.Method != "GET") {
    // With the size given, the body may contain null bytes. CURLOPT_POSTFIELDS does not copy, so
    // the request's body must stay unchanged until the transfer ends.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
    Set(CURLOPT_POSTFIELDS, DataOf(_request.Body));
  }
}

void CurlTransfer::SetHeaders() {
  const auto add = [this](const std::string& line) {
    // The list is released first because append returns the same head; a reset while still owning
    // it would free the list just extended.
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  };
  // True when no default type is needed: a GET sends no body here, and libcurl writes a form's
  // type itself, with its boundary. Otherwise libcurl would label a plain body as a URL-encoded
  // form.
  bool typed = _request.Method == "GET" || _form;
  for (const auto& [name, value] : _request.Headers) {
    // libcurl takes "Name:" as an order to drop the header; "Name;" sends it with an empty value.
    add(value.empty() ? name + ";" : name + ": " + value);
    typed |= curl_strequal(name.c_str(), "Content-Type") != 0;
  }
  if (!typed) add("Content-Type: application/octet-stream");
  // Asking before a large upload would cost a round trip.
  add("Expect:");
  Set(CURLOPT_HTTPHEADER, _headers.get());
}

void CurlTransfer::Perform(CURLM* multi) {
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Complete(message->data.result);
  }
}

size_t CurlTransfer::OnBody(char* data, size_t, size_t size, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  Bytes& body = self._response.Body;
  // Tested before the body grows: with a limit of 100 and 90 bytes held, a piece of 10 fits and
  // one of 11 is refused. The refusal ends the transfer with CURLE_WRITE_ERROR, which Complete
  // reports as AnswerTooLarge.
  if (body.size() + size > self._request.MaxAnswerSize) return CURL_WRITEFUNC_ERROR;
  body.insert(body.end(), data, data + size);
  return size;
}

void CurlTransfer::Complete(CURLcode result) {
  if (result == CURLE_WRITE_ERROR)
    return Fail(HttpFailure::AnswerTooLarge, "The answer is too large");
  if (result != CURLE_OK) return Fail(HttpFailure::Connection, curl_easy_strerror(result));

  _ended = true;
  long status = 0;
  curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
  _response.Status = static_cast<int>(status);
  // An error status keeps its headers and body, and Failure stays None: a 404 only adds "HTTP
  // 404".
  if (!_response.IsSuccess()) _response.Error = fmt::format("HTTP {}", status);
  for (curl_header* header = nullptr;
       (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));) {
    _response.Headers.emplace_back(header->name, header->value);
  }
}

void CurlTransfer::Fail(HttpFailure failure, std::string error) {
  if (std::exchange(_ended, true)) return;
  // Out of the multi handle, it can no longer reach Complete through Perform.
  curl_multi_remove_handle(_multi, _easy.get());
  // Replaces the whole response, so a partly received body is dropped.
  _response = {.Failure = failure, .Error = std::move(error)};
}

float CurlTransfer::UploadProgress() const {
  curl_off_t sent = 0;
  curl_off_t total = 0;
  curl_easy_getinfo(_easy.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
  curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_UPLOAD_T, &total);
  // The total is -1 while unknown and 0 without a body; both give 0. With 50 of 200 bytes sent it
  // is 0.25.
  return total > 0 ? static_cast<float>(sent) / static_cast<float>(total) : 0;
}

}  // namespace tessary
