// The game's common vocabulary by name, so that a misspelt term does not compile:
// `ScriptLocalization::timer_ended()` is the text in the current language, and
// `ScriptTerms::timer_ended` its key.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/terms/terms.h"

namespace tessary {

namespace ScriptTerms {
#define TERM(name) inline constexpr std::string_view name = #name;
#include "app/shell/language/common_terms.inc"
#undef TERM
}  // namespace ScriptTerms

namespace ScriptLocalization {

struct Accessor {
  std::string_view Key;

  std::string operator()() const { return Terms::Current().Translate(Key); }
};

#define TERM(name) inline constexpr Accessor name{ScriptTerms::name};
#include "app/shell/language/common_terms.inc"
#undef TERM

}  // namespace ScriptLocalization
}  // namespace tessary
