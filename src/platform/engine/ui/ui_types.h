// Lets asset files name the layout components, the controls and the scroll views.
#pragma once

namespace tessary {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace tessary
