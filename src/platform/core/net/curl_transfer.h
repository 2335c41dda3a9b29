// One exchange as libcurl runs it. Private to this folder.
#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/core/net/http_client.h"

namespace tessary {

class CurlTransfer {
 public:
  // Starts within `multi`, or has ended at once if the request is not fit to be sent.
  CurlTransfer(CURLM* multi, HttpRequest request);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Moves every transfer of `multi` on, without blocking.
  static void Perform(CURLM* multi);

  // Does nothing once the transfer has ended.
  void Fail(HttpFailure failure, std::string error);

  bool HasEnded() const { return _ended; }
  const HttpRequest& Request() const { return _request; }
  float UploadProgress() const;
  HttpResponse TakeResponse() { return std::move(_response); }

 private:
  template <class T>
  using CurlPtr = std::unique_ptr<T, void (*)(T*)>;

  static size_t OnBody(char* data, size_t, size_t size, void* transfer);

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(_easy.get(), option, value);
  }
  void SetContent();
  void SetHeaders();
  void Complete(CURLcode result);

  CURLM* _multi;
  HttpRequest _request;
  HttpResponse _response;
  bool _ended = false;
  CurlPtr<curl_slist> _headers{nullptr, curl_slist_free_all};
  CurlPtr<curl_mime> _form{nullptr, curl_mime_free};
  CurlPtr<CURL> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace tessary
