/*
 * Builds the download addresses of boards and sprites from the remote level settings and a
 * language's folders. Both path methods end in JoinUrl, which checks and escapes each step before
 * it joins the address. An empty string means that no address could be made, so callers have to
 * test for it.
 */
#include "app/game/levels/boards_data.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/log/log.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/url.h"

namespace tessary {
namespace {

std::string JoinUrl(std::string url, const std::string& folder, const std::string& file) {
  // Empty pieces are dropped, so "a//b" gives the steps a and b, without a double slash.
  std::vector<std::string> steps = Split(folder, "/", EmptyPieces::Drop);
  steps.push_back(file);
  for (const std::string& step : steps) {
    // The folder is already split at slashes, but the file name is not, so a slash in it is
    // refused here. The check comes before escaping, which would disguise the separators.
    if (step == ".." || step.find_first_of("/\\") != std::string::npos) {
      Log::Error(fmt::format("Refusing '{}' in '{}': it leaves its folder.", file, folder));
      return {};
    }
    url += "/" + EscapeUrl(step);
  }
  return url;
}

}  // namespace

std::string BoardsData::GetBoardName(const BoardBucketMetaData& bucket, int index) {
  return fmt::format("{0}_{1}", bucket.Name, index);
}

std::string BoardsData::GetBoardPath(const std::string& name,
                                     const std::optional<BoardBucketMetaData>& bucket,
                                     const RemoteLevelData& language) const {
  // A bucket without a group leaves an empty piece between two slashes, which JoinUrl drops.
  const std::string folder = bucket ? fmt::format("{}/{}/{}", language.BoardsBySizeFolder,
                                                  bucket->Group.value_or(""), bucket->Name)
                                    : language.BoardsFolder;
  const auto& settings = _remoteLevelData.Settings();
  return JoinUrl(settings.BoardsURL, language.Folder + "/" + folder,
                 name + settings.BoardFileExtension);
}

std::string BoardsData::GetSpritePath(const std::string& spriteName,
                                      const std::string& language) const {
  if (language.empty()) Log::Error("Language is null");
  const auto data = _remoteLevelData.GetRemoteLevelData(language);
  if (!data) return {};
  return JoinUrl(data->SpritesURL, "",
                 spriteName + _remoteLevelData.Settings().SpriteFileExtension);
}

std::shared_ptr<const RemoteLevelData> BoardsData::RequireLanguage(
    const std::string& language) const {
  auto data = _remoteLevelData.GetRemoteLevelData(language);
  if (!data) throw std::runtime_error("There are no remote boards for the language " + language);
  return data;
}

int LoopedIndex(std::int64_t progression, std::int64_t length) {
  // With 5 boards, progression 4 gives 4, 5 gives 0 and 7 gives 2. Testing the length first avoids
  // a remainder by zero, and a negative progression counts as the start.
  return length > 0 && progression > 0 ? static_cast<int>(progression % length) : 0;
}

}  // namespace tessary
