// Makes clips, their player and the animator known to asset files.
#pragma once

namespace tessary {

class TypeRegistry;

void RegisterMotionTypes(TypeRegistry& types);

}  // namespace tessary
