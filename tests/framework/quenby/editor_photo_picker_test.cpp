/*
 * Builds a small picker scene from markup and checks that the panel slides in, that only the first
 * button press counts, and that the whole scene object goes after the slide out. The callbacks
 * handed to Initialize write into the fixture's counters, which the test reads once the buttons
 * are pressed.
 */
#include "framework/quenby/photos/editor_photo_picker.h"

#include "framework/quenby/quenby_types.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/support/ui_test.h"

namespace tessary::quenby {
namespace {

class EditorPhotoPickerTest : public UiTest {
 protected:
  EditorPhotoPickerTest() {
    RegisterQuenbyTypes(assets.Types());
    SceneObject& root = Build(R"(
      <Image Name="Blocker">
        <EditorPhotoPicker BackgroundStartY="-1000" BackgroundEndY="0"/>
        <Image Name="Panel" Size="600"/>
        <Image Name="Preset" Size="100" Sprite="emoji:🦊"/>
      </Image>)");
    picker = root.GetComponent<EditorPhotoPicker>();
    panel = &root.FindDescendant("Panel")->GetTransform();
    preset = root.FindDescendant("Preset")->GetComponent<Image>();
    blocker = root;
    picker->Initialize([this](const Bitmap& photo) { chosen = photo.Size().x; },
                       [this] { ++closed; }, [this] { ++errors; });
  }

  EditorPhotoPicker* picker = nullptr;
  RectTransform* panel = nullptr;
  Image* preset = nullptr;
  // A handle turns false when its object is destroyed, so the test can still ask about it after
  // the slide out. The raw pointers above point into the same object tree and must not be used by
  // then.
  Handle<SceneObject> blocker;
  int chosen = 0, closed = 0, errors = 0;
};

TEST_F(EditorPhotoPickerTest, ThePanelSlidesInAndAfterOnePressSlidesOutAndGoes) {
  EXPECT_EQ(panel->AnchoredPosition().y, -1000);
  loop.Advance(1s);
  EXPECT_NEAR(panel->AnchoredPosition().y, 0, 1);
  EXPECT_NEAR(blocker->GetComponent<Image>()->GetColor().A, 0.98f, 0.01f);

  picker->ButtonPressImage(*preset);
  picker->ButtonPressClose();
  picker->ButtonPressThrowError();
  EXPECT_GT(chosen, 0);
  EXPECT_EQ(closed + errors, 0) << "only the first press counts";
  loop.Advance(2s);
  EXPECT_FALSE(blocker);
}

}  // namespace
}  // namespace tessary::quenby
