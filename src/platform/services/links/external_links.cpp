#include "platform/services/links/external_links.h"

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

void ExternalLinks::Open(const std::string& url) {
  SceneObject& sheet = AssetCatalog::Current().Instantiate("ExternalLinkSheet");
  sheet.KeepAcrossScenes();
  sheet.FindDescendant("Address")->RequireComponent<Text>().SetText(url);
  sheet.FindDescendant("BackToGame")->RequireComponent<Button>().Clicked.Subscribe(sheet, [&sheet] {
    sheet.Destroy();
    World::Current().SetPaused(false);
    World::Current().SetFocus(true);
  });
  World::Current().SetFocus(false);
  World::Current().SetPaused(true);
}

}  // namespace tessary
