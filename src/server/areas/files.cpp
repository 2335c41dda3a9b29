// Boards and pictures, fetched with plain GETs under /content/.
#include "platform/core/files/file_io.h"
#include "platform/core/text/strings.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

Answer ServeFile(const Content& content, std::string_view path) {
  const auto file = content.FindFile(path);
  if (!file) return {.Status = 404};

  const std::string body = ReadFileText(*file);
  if (file->extension() == ".json")
    return {.Body = ReplaceAll(body, "{server}", content.Address())};
  return {200, body, file->extension() == ".png" ? "image/png" : "application/octet-stream"};
}

}  // namespace

void AddFiles(Api& api) {
  api.Page("/content/",
           [&api](const PageRequest& request) { return ServeFile(api.Content(), request.Path); });
}

}  // namespace tessary::server
