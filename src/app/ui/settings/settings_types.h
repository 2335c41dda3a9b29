// The types that the settings, language and statistics screens name.
#pragma once

namespace tessary {

class TypeRegistry;

void RegisterSettingsTypes(TypeRegistry& types);

}  // namespace tessary
