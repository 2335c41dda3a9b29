/*
 * Chooses the tag for a log line: the caller's own, else the context's class name, else the
 * default.
 */
#include "foundation/logging/cdebug.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

namespace tessary {

std::string LogContext::ClassName() const {
  if (!_type) return {};
  std::string name = boost::core::demangle(_type->name());
  // Template arguments go first, since they may hold colons: "tessary::Box<std::string>" becomes
  // "tessary::Box", then "Box".
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

void CDebug::ResetSettings() {
  DefaultLogTag = "Debug";
  UseContextNameAsLogTag = true;
}

std::string CDebug::Tagged(std::string text, LogContext context, std::string_view logTag) {
  std::string tag(logTag);
  if (tag.empty()) tag = context && UseContextNameAsLogTag ? context.ClassName() : DefaultLogTag;
  return tag.empty() ? text : fmt::format("[{}] {}", tag, text);
}

}  // namespace tessary
