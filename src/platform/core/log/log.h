// The process-wide log. Lines go to standard error unless a capture is in place. Thread-safe.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// An error line for a failure that was caught and goes no further.
void Exception(std::string_view context, const std::exception_ptr& failure);

// How many error lines this process has written.
int ErrorCount();

}  // namespace Log

// The message of a caught exception of any type.
std::string MessageOf(const std::exception_ptr& failure);

// Collects the log for as long as it lives, instead of printing it. Captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines(LogLevel level) const;
  std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }
  std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }

  // How many lines, of any level, contain `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear();

 private:
  friend void Log::Write(LogLevel, std::string_view);

  struct Line {
    LogLevel Level;
    std::string Text;
  };

  LogCapture* _outer;
  std::vector<Line> _lines;
};

}  // namespace tessary
