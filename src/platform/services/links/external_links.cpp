/*
 * Shows an address on a sheet inside the game and imitates leaving the game: the world loses focus
 * and is paused until the player presses the button to return. Both kinds of sheet share
 * ShowSheet, so each needs an "Address" text and a "BackToGame" button.
 */
#include "platform/services/links/external_links.h"

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary::ExternalLinks {
namespace {

SceneObject& ShowSheet(std::string_view name, const std::string& url) {
  SceneObject& sheet = AssetCatalog::Current().Instantiate(name);
  sheet.KeepAcrossScenes();
  sheet.FindDescendant("Address")->RequireComponent<Text>().SetText(url);
  // Returning undoes the steps below in reverse, unpausing first and then giving back focus.
  sheet.FindDescendant("BackToGame")->RequireComponent<Button>().Clicked.Subscribe(sheet, [&sheet] {
    sheet.Destroy();
    World::Current().SetPaused(false);
    World::Current().SetFocus(true);
  });
  World::Current().SetFocus(false);
  World::Current().SetPaused(true);
  return sheet;
}

}  // namespace

void Open(const std::string& url) { ShowSheet("ExternalLinkSheet", url); }

void OpenDocument(const std::string& url, std::string_view titleTerm, std::string_view bodyTerm) {
  SceneObject& sheet = ShowSheet("ExternalDocumentSheet", url);
  sheet.FindDescendant("Title")->RequireComponent<Text>().SetTerm(std::string(titleTerm));
  sheet.FindDescendant("Body")->RequireComponent<Text>().SetTerm(std::string(bodyTerm));
}

}  // namespace tessary::ExternalLinks
