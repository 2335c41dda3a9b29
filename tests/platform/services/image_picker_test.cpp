/*
 * Drives the desktop photo picker through its sheet, with a temporary folder as the player's
 * pictures, and checks how it reads camera orientation from JPEG data. The fixture folds both of
 * the picker's signals into one string, so that a test sees only the latest outcome. Orientation
 * is checked on bytes built in memory, without the sheet.
 */
#include <cstdlib>

#include "platform/core/files/file_io.h"
#include "platform/core/support/temp_directory.h"
#include "platform/engine/draw/bitmap.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/support/engine_test.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/photos/desktop_image_picker.h"

namespace tessary {
namespace {

class ImagePickerTest : public EngineTest {
 protected:
  ImagePickerTest() {
    // The folder is found through the environment, so this must come before a test browses. The
    // destructor takes it back, since the variable belongs to the whole process and the folder
    // goes with the fixture.
    setenv("XDG_PICTURES_DIR", pictures.Path().c_str(), 1);
    picker.OnImageChosen.Subscribe(owner, [this](const std::string& path, int orientation) {
      outcome = path + " " + std::to_string(orientation);
    });
    picker.OnCancelled.Subscribe(owner, [this] { outcome = "cancelled"; });
  }
  ~ImagePickerTest() override { unsetenv("XDG_PICTURES_DIR"); }

  void AddPicture(const std::string& name, Pixel colour) {
    WriteFileAtomically(pictures / name, Bitmap({320, 240}, colour).EncodePng());
  }

  TempDirectory pictures;
  DesktopImagePicker picker;
  std::string outcome;
};

TEST_F(ImagePickerTest, TheSheetOffersThePicturesFolderAndHandsBackTheOneTapped) {
  AddPicture("beach.png", {18, 165, 148, 255});
  // The last ending decides: this counts as a PNG, while the text file is left out of the two.
  AddPicture("garden.jpg.png", {242, 100, 90, 255});
  WriteFileAtomically(pictures / "notes.txt", "not offered");
  EXPECT_EQ(DesktopImagePicker::PicturesFolder(), pictures.Path());
  EXPECT_EQ(DesktopImagePicker::Pictures(pictures.Path()).size(), 2u);

  picker.BrowseImage();
  WaitFor("PhotoPickerSheet//Pictures");
  EXPECT_FALSE(Sees("PhotoPickerSheet//Empty"));
  Snapshot("photo_picker_sheet");
  // Both thumbnails match this path and the first reachable one is tapped, so the check below asks
  // only for a PNG with orientation 0.
  Tap("PhotoPickerSheet//Pictures/PhotoPickerThumb");
  EXPECT_TRUE(outcome.ends_with(".png 0")) << outcome;
  // The first sheet must be gone before the next opens, or its controls could match too.
  WaitUntilGone("PhotoPickerSheet");

  picker.BrowseImage();
  Tap("PhotoPickerSheet//Cancel");
  EXPECT_EQ(outcome, "cancelled");
}

TEST_F(ImagePickerTest, AnEmptyFolderSaysSoAndTheCloseButtonCancels) {
  Terms::Current().SetLanguage("es");
  Screen::Resize({1536, 2048});
  picker.BrowseImage();
  WaitFor("PhotoPickerSheet//Empty");
  Snapshot("photo_picker_sheet_empty_es_tablet");
  Tap("PhotoPickerSheet//CloseButton");
  EXPECT_EQ(outcome, "cancelled");
  // The language is shared by the tests of this process, so it is put back.
  Terms::Current().SetLanguage("en");
}

TEST_F(ImagePickerTest, AJpegsCameraOrientationIsRead) {
  // A JPEG start, then an EXIF block whose first directory holds the orientation tag.
  const auto exif = [](char order, int value) {
    const bool little = order == 'I';
    const auto twoBytes = [little](int number) {
      const char high = static_cast<char>(number >> 8), low = static_cast<char>(number & 0xFF);
      return little ? std::string{low, high} : std::string{high, low};
    };
    // The header takes 8 bytes: the order letter twice, 42, and the offset of the first directory,
    // which is 8 as it follows directly. The explicit lengths keep the zero bytes in the strings.
    std::string tiff = std::string(2, order) + twoBytes(42) +
                       (little ? std::string("\x08\0\0\0", 4) : std::string("\0\0\0\x08", 4));
    // One entry: the orientation tag, type 3 for a short number, a count of 1, then the value
    // padded to four bytes.
    tiff += twoBytes(1) + twoBytes(0x0112) + twoBytes(3) +
            (little ? std::string("\x01\0\0\0", 4) : std::string("\0\0\0\x01", 4)) +
            twoBytes(value) + std::string(2, '\0');
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    // The length counts its own two bytes: 6 + 22 + 2 = 30. JPEG writes it high byte first,
    // whatever order the EXIF block uses.
    const int length = static_cast<int>(body.size()) + 2;
    return std::string("\xFF\xD8\xFF\xE1", 4) + static_cast<char>(length >> 8) +
           static_cast<char>(length & 0xFF) + body;
  };
  struct Case {
    char Order;
    int Camera, Picker;
  };
  // Both byte orders, the three plain rotations, a mirrored picture, and 9, which lies outside the
  // EXIF range of 1 to 8 and falls back to 0.
  for (const Case& c : {Case{'I', 1, 0}, Case{'M', 3, 1}, Case{'I', 6, 3}, Case{'M', 8, 2},
                        Case{'I', 2, 4}, Case{'M', 9, 0}}) {
    EXPECT_EQ(DesktopImagePicker::OrientationOf(exif(c.Order, c.Camera)), c.Picker)
        << c.Order << c.Camera;
  }
  // Data that breaks off after the marker counts as having no orientation.
  EXPECT_EQ(DesktopImagePicker::OrientationOf("\xFF\xD8\xFF\xE1\x00"), 0);
  EXPECT_EQ(DesktopImagePicker::OrientationOf(""), 0);
}

}  // namespace
}  // namespace tessary
