// The drawing components that asset files can name.
#pragma once

namespace tessary {

class TypeRegistry;

void RegisterDrawTypes(TypeRegistry& types);

}  // namespace tessary
