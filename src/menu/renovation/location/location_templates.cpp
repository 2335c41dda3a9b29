/*
 * Tests whether a location's scenery can be loaded by loading its template and turning a thrown
 * exception into a warning and false.
 */
#include "menu/renovation/location/location_templates.h"

#include <fmt/format.h>

#include "foundation/logging/cdebug.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::menu {

bool IsLocationTemplateAvailable(const LocationConfig& location, std::string_view folder) {
  try {
    // The result is not used; only whether this throws matters.
    AssetCatalog::Current().LoadTemplate(LocationTemplateKey(location, folder));
    return true;
  } catch (const std::exception& failure) {
    CDebug::LogWarning(fmt::format("The next location's template is missing: {}", failure.what()));
    return false;
  }
}

}  // namespace tessary::menu
