/*
 * Checks in-place resampling, centre cropping and orientation on pictures small enough to work out
 * by hand. Resampled writes the grey values into the red channel, has the photo changed in place,
 * and reads the new size and values back. The expected tables therefore read like the picture
 * itself.
 */
#include <gtest/gtest.h>

#include "device/photos/image_picker_utils.h"

namespace tessary::device {
namespace {

using Rows = std::vector<std::vector<int>>;

// The grey values of the result, top row first.
Rows Resampled(const Rows& rows, glm::ivec2 target, int orientation = 0) {
  Bitmap photo(glm::ivec2(rows.front().size(), rows.size()));
  for (int y = 0; y < photo.Height(); ++y) {
    for (int x = 0; x < photo.Width(); ++x) photo.Row(y)[x].R = static_cast<uint8_t>(rows[y][x]);
  }
  ImagePickerUtils::ResampleAndCrop(photo, static_cast<PhotoOrientation>(orientation), target);

  Rows result(photo.Height());
  for (int y = 0; y < photo.Height(); ++y) {
    for (int x = 0; x < photo.Width(); ++x) result[y].push_back(photo.At(x, y).R);
  }
  return result;
}

TEST(PhotoTest, KeepsTheCentreAndBlendsNeighbours) {
  EXPECT_EQ(Resampled({{1, 2, 3, 4}, {5, 6, 7, 8}}, {2, 2}), (Rows{{2, 3}, {6, 7}}));
  EXPECT_EQ(Resampled({{1}, {2}, {3}, {4}}, {1, 1}), (Rows{{3}}));
  // Enlarging 2 to 4 samples in half-pixel steps: columns 0, 0.5, 1 and 1.5 of the top row give
  // 100, 150, 200 and 200, the last held at the edge. In height it is the top row that repeats.
  EXPECT_EQ(
      Resampled({{100, 200}, {0, 100}}, {4, 4}),
      (Rows{{100, 150, 200, 200}, {100, 150, 200, 200}, {50, 100, 150, 150}, {0, 50, 100, 100}}));
}

TEST(PhotoTest, AppliesTheOrientation) {
  const Rows photo = {{1, 2, 3}, {4, 5, 6}};
  // The target is given in the stored photo's frame, so codes 2, 3, 6 and 7, which swap the axes,
  // turn {3, 2} into three rows of two. Unknown codes leave the photo as it was.
  const std::pair<int, Rows> cases[] = {{1, {{6, 5, 4}, {3, 2, 1}}},
                                        {2, {{4, 1}, {5, 2}, {6, 3}}},
                                        {3, {{3, 6}, {2, 5}, {1, 4}}},
                                        {4, {{3, 2, 1}, {6, 5, 4}}},
                                        {5, {{4, 5, 6}, {1, 2, 3}}},
                                        {6, {{6, 3}, {5, 2}, {4, 1}}},
                                        {7, {{1, 4}, {2, 5}, {3, 6}}},
                                        {9, photo},
                                        {-1, photo}};
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(Resampled(photo, {3, 2}, code), expected) << code;
}

}  // namespace
}  // namespace tessary::device
