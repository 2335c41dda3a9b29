// The features' logger, for the main thread: "[Tag] message". The message is any value that ToText
// takes. Pass `this` as the context and the class's name is the tag.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/logging/log_switches.h"
#include "platform/core/log/log.h"
#include "platform/core/text/format.h"

namespace tessary {

// Keeps the type of the object and not the object. The constructors are implicit, so that `this`
// or nullptr can be passed directly. For a polymorphic class typeid gives the dynamic type, so a
// line logged in a base class carries the derived class's name.
class LogContext {
 public:
  LogContext() = default;
  // A bare nullptr cannot deduce T below, so it needs its own constructor; it means no context.
  LogContext(std::nullptr_t) {}
  template <class T>
    requires std::is_class_v<T>
  LogContext(const T* object) : _type(object ? &typeid(*object) : nullptr) {}

  explicit operator bool() const { return _type != nullptr; }
  // Without namespaces and template arguments.
  std::string ClassName() const;

 private:
  // A type_info lives until the program ends, so this stays valid after the object is gone.
  const std::type_info* _type = nullptr;
};

// Who writes a formatted line: `LogFormat(LogSource{this}, ...)`, `LogSource{.Tag = "Net"}`.
struct LogSource {
  LogContext Context;
  // Only a view: the text must live until the logging call returns. When not empty, it wins over
  // Context.
  std::string_view Tag;
};

class CDebug {
 public:
  // Used when a call gives neither a tag nor a context, and also in place of the class name when
  // UseContextNameAsLogTag is off. If it is set to empty, such lines have no brackets at all.
  static inline std::string DefaultLogTag = "Debug";
  static inline bool UseContextNameAsLogTag = true;
  static void ResetSettings();

  static void Log(const auto& message, LogContext context = {}, std::string_view logTag = {}) {
    // With the switch off, the message is never turned into text, but the caller has still
    // evaluated the arguments.
    if constexpr (kDebugLogs) Log::Info(GetMessage(message, context, logTag));
  }
  static void LogWarning(const auto& message, LogContext context = {},
                         std::string_view logTag = {}) {
    if constexpr (kDebugWarnings) Log::Warning(GetMessage(message, context, logTag));
  }
  static void LogError(const auto& message, LogContext context = {}, std::string_view logTag = {}) {
    // No switch guards this, so the text is made in every build.
    Log::Error(GetMessage(message, context, logTag));
  }

  // The arguments become text first, so a style in an item ("{0:F2}") has no effect.
  static void LogFormat(const LogSource& source, std::string_view format, const auto&... args) {
    // The finished text goes through Log, which adds the tag, so the tag is never read as part of
    // the format.
    if constexpr (kDebugLogs) Log(Format(format, TextOf(args)...), source.Context, source.Tag);
  }
  static void LogWarningFormat(const LogSource& source, std::string_view format,
                               const auto&... args) {
    if constexpr (kDebugWarnings)
      LogWarning(Format(format, TextOf(args)...), source.Context, source.Tag);
  }
  static void LogErrorFormat(const LogSource& source, std::string_view format,
                             const auto&... args) {
    LogError(Format(format, TextOf(args)...), source.Context, source.Tag);
  }
  // Chosen when the first argument is the format itself. With the default settings, LogFormat("{0}
  // of {1}", 3, 5) writes "[Debug] 3 of 5".
  static void LogFormat(std::string_view format, const auto&... args) {
    LogFormat(LogSource{}, format, args...);
  }
  static void LogWarningFormat(std::string_view format, const auto&... args) {
    LogWarningFormat(LogSource{}, format, args...);
  }
  static void LogErrorFormat(std::string_view format, const auto&... args) {
    LogErrorFormat(LogSource{}, format, args...);
  }

  // Gives the tagged line without writing it, whatever the switches say.
  static std::string GetMessage(const auto& message, LogContext context = {},
                                std::string_view logTag = {}) {
    return Tagged(TextOf(message), context, logTag);
  }

 private:
  static std::string TextOf(const auto& value) { return ToText(value); }
  // Preferred over the template for an exception_ptr. A null one becomes empty text, so the line
  // is still written with just its tag.
  static std::string TextOf(const std::exception_ptr& failure) {
    return failure ? MessageOf(failure) : "";
  }
  static std::string Tagged(std::string text, LogContext context, std::string_view logTag);
};

}  // namespace tessary
