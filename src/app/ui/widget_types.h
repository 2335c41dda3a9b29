// Makes the widgets, item views, reward boxes and their actions known to asset files.
#pragma once

namespace tessary {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace tessary
