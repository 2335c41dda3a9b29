// Every type above the engine that an asset file can name.
#pragma once

namespace tessary {

class TypeRegistry;

void RegisterGameTypes(TypeRegistry& types);

}  // namespace tessary
