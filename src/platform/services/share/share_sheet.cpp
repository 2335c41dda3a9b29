#include "platform/services/share/share_sheet.h"

#include "platform/core/async/promise.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/input/clipboard.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary::ShareSheet {

Task<ShareResult> Share(std::string text, std::string link) {
  Clipboard::SetText(link);
  SceneObject& sheet = AssetCatalog::Current().Instantiate("ShareSheet");
  sheet.KeepAcrossScenes();
  sheet.FindDescendant("Message")->RequireComponent<Text>().SetText(text);
  Promise<ShareResult> answer;
  const auto close = [&sheet, answer](ShareResult result) {
    sheet.Destroy();
    World::Current().SetPaused(false);
    World::Current().SetFocus(true);
    answer.Resolve(std::move(result));
  };
  sheet.FindDescendant("BackToGame")->RequireComponent<Button>().Clicked.Subscribe(sheet, [close] {
    close({.Shared = true, .Target = "clipboard"});
  });
  sheet.FindDescendant("Cancel")->RequireComponent<Button>().Clicked.Subscribe(
      sheet, [close] { close({.Shared = false, .Target = ""}); });
  World::Current().SetFocus(false);
  World::Current().SetPaused(true);
  co_return co_await answer;
}

}  // namespace tessary::ShareSheet
