// The components and assets of this room that asset files can name.
#pragma once

namespace tessary {

class TypeRegistry;

void RegisterFoundationTypes(TypeRegistry& types);

}  // namespace tessary
