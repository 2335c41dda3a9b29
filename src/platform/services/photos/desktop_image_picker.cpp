/*
 * Lets the player choose a picture from a sheet of thumbnails. Show finds the folder, lists its
 * newest pictures, builds one button for each and waits for the first click on any of them or on a
 * closing button. The click's index decides between cancelling and reading the file, and the
 * outcome leaves through the picker's events. The orientation comes from walking the JPEG's own
 * header bytes, without decoding the image.
 */
#include "platform/services/photos/desktop_image_picker.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/async/waits.h"
#include "platform/core/files/file_io.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary {
namespace {

// An unset or empty HOME falls back to the working directory.
std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

// The pictures entry of the desktop's user folders: XDG_PICTURES_DIR="$HOME/Pictures".
std::optional<std::filesystem::path> FromUserDirs() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path file =
      (config && *config == '/' ? std::filesystem::path(config) : Home() / ".config") /
      "user-dirs.dirs";
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
    if (!line.starts_with(kEntry) || !line.ends_with('"')) continue;
    // The prefix is 18 characters, so a 21-character line ending in /a" yields 21 - 18 - 1 = 2
    // characters, "/a". If the line stops at the opening quote, the count wraps round, substr
    // clamps it, and the empty value is skipped below.
    std::string value = line.substr(kEntry.size(), line.size() - kEntry.size() - 1);
    // With a home of /home/me, "$HOME/Pictures" becomes "/home/me/Pictures"; 5 is the length of
    // "$HOME".
    if (value.starts_with("$HOME")) value = Home().string() + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return std::nullopt;
}

bool IsPicture(const std::filesystem::path& file) {
  const std::string extension = ToLower(file.extension().string());
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// Builds the value from its most significant byte down: 01 02 gives 0x0102 big-endian and 0x0201
// little-endian. Throws rather than read past the end, which OrientationOf relies on for truncated
// files.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t at, int size, bool littleEndian) {
  if (at + size > bytes.size()) throw std::out_of_range("past the end of the picture");
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    // The cast keeps bytes above 0x7F from being sign-extended into the higher bits.
    const auto byte = static_cast<std::uint8_t>(bytes[at + (littleEndian ? size - 1 - i : i)]);
    value = value << 8 | byte;
  }
  return value;
}

template <class T>
T& PartOf(const SceneObject& object, std::string_view name) {
  SceneObject* part = object.FindDescendant(name);
  if (!part) throw std::logic_error(std::string("The picker's sheet has no ") + std::string(name));
  return part->RequireComponent<T>();
}

}  // namespace

// Tries the environment variable, then the user-dirs file, then the home folder. The first two
// count only if they name an existing directory, so a stale setting falls through to the next.
std::filesystem::path DesktopImagePicker::PicturesFolder() {
  std::error_code error;
  if (const char* named = std::getenv("XDG_PICTURES_DIR");
      named && *named == '/' && std::filesystem::is_directory(named, error))
    return named;
  if (const auto listed = FromUserDirs(); listed && std::filesystem::is_directory(*listed, error))
    return *listed;
  return Home();
}

std::vector<std::filesystem::path> DesktopImagePicker::Pictures(
    const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  std::error_code error;
  // Given an error code, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && IsPicture(entry.path()))
      found.emplace_back(entry.last_write_time(error), entry.path());
  }
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    // Equal times are ordered by path, so the result does not depend on the order of the directory
    // listing.
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<std::filesystem::path> pictures;
  for (const auto& [time, path] : found) {
    // The limit applies after sorting, so it is the oldest that are left out.
    if (pictures.size() == kPicturesShown) break;
    pictures.push_back(path);
  }
  return pictures;
}

// Looks for the orientation tag of the first image directory of the EXIF block.
int DesktopImagePicker::OrientationOf(std::string_view jpeg) {
  // The camera's values 1 to 8, as this picker's orientations.
  constexpr int kOrientations[] = {0, 0, 4, 1, 5, 6, 3, 7, 2};
  try {
    // Files without the JPEG start marker, PNGs among them, count as upright.
    if (ReadNumber(jpeg, 0, 2, false) != 0xFFD8) return 0;
    for (std::size_t at = 2; at + 4 <= jpeg.size();) {
      const std::uint32_t marker = ReadNumber(jpeg, at, 2, false);
      const std::uint32_t length = ReadNumber(jpeg, at + 2, 2, false);
      // 0xFFDA starts the compressed image data, after which there are no more header segments to
      // step through.
      if ((marker & 0xFF00) != 0xFF00 || marker == 0xFFDA) return 0;
      // The length 6 is given because the literal would otherwise end at its first zero byte.
      if (marker == 0xFFE1 && jpeg.substr(at + 4, 6) == std::string_view("Exif\0\0", 6)) {
        // Skips the marker (2), the length (2) and "Exif" with its two zeros (6). Offsets inside
        // the block count from here.
        const std::size_t tiff = at + 10;
        const bool little = jpeg.substr(tiff, 2) == "II";
        const std::size_t directory = tiff + ReadNumber(jpeg, tiff + 4, 4, little);
        const std::uint32_t entries = ReadNumber(jpeg, directory, 2, little);
        for (std::uint32_t i = 0; i < entries; ++i) {
          // Two bytes of entry count come first, then 12 bytes per entry: entry 1 starts at
          // directory + 14. The tag is at its start and the value 8 bytes in.
          const std::size_t entry = directory + 2 + 12 * i;
          if (ReadNumber(jpeg, entry, 2, little) != 0x0112) continue;
          const std::uint32_t value = ReadNumber(jpeg, entry + 8, 2, little);
          // A value of 6 gives 3, turned right; anything outside 1 to 8 gives 0.
          return value >= 1 && value <= 8 ? kOrientations[value] : 0;
        }
        return 0;
      }
      // The length includes its own two bytes but not the marker's: a segment at 2 with length 16
      // is followed by one at 20.
      at += 2 + length;
    }
  } catch (const std::out_of_range&) {
  }
  return 0;
}

void DesktopImagePicker::BrowseImage() { Show().Forget(); }

Task<> DesktopImagePicker::Show() {
  const std::vector<std::filesystem::path> pictures = Pictures(PicturesFolder());
  const Handle<SceneObject> sheet = AssetCatalog::Current().Instantiate("PhotoPickerSheet");
  sheet->KeepAcrossScenes();
  EventSystem::Current().SetSystemSheet(*sheet);
  SceneObject& grid = PartOf<Transform>(*sheet, "Pictures").Object();
  PartOf<Text>(*sheet, "Empty").Object().SetActive(pictures.empty());

  // Kept in the order of pictures, with the two closing buttons last, so that an index serves
  // both. With 3 pictures, 0 to 2 are pictures, 3 is CloseButton and 4 is Cancel.
  std::vector<Task<>> choices;
  for (const std::filesystem::path& picture : pictures) {
    SceneObject& thumb = AssetCatalog::Current().Instantiate("PhotoPickerThumb", &grid);
    PartOf<Image>(thumb, "Picture")
        .SetSprite(Sprite::Decode(ReadFileText(picture), picture.filename().string()));
    choices.push_back(thumb.RequireComponent<Button>().Clicked.Next(*this));
  }
  Layout::RebuildNow(*sheet);
  choices.push_back(PartOf<Button>(*sheet, "CloseButton").Clicked.Next(*this));
  choices.push_back(PartOf<Button>(*sheet, "Cancel").Clicked.Next(*this));

  const std::size_t chosen = co_await WhenAny(choices);
  // The sheet may have been destroyed during the wait, in which case the handle tests false.
  if (sheet) sheet->Destroy();
  if (chosen >= pictures.size()) co_return OnCancelled.Raise();

  const std::filesystem::path& picture = pictures[chosen];
  std::string bytes;
  try {
    // The file is read anew for its orientation and may have vanished since the sheet opened; that
    // ends in OnError.
    bytes = ReadFileText(picture);
  } catch (const std::exception& failure) {
    co_return OnError.Raise(failure.what());
  }
  OnImageChosen.Raise(picture.string(), OrientationOf(bytes));
}

}  // namespace tessary
