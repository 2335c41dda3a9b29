/*
 * Sends each line to the innermost capture or, without one, to standard error. One mutex guards
 * both the choice of capture and the captures' own lines. Captures form a stack through their
 * outer pointers, so they must be destroyed in the reverse order of their creation.
 */
#include "platform/core/log/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace tessary {
namespace {

std::mutex logMutex;
LogCapture* capture = nullptr;
std::atomic<int> errorCount = 0;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  // Counted before the capture is looked at, so captured errors count too.
  if (level == LogLevel::Error) ++errorCount;
  const std::scoped_lock lock(logMutex);
  if (capture) {
    capture->_lines.push_back({level, std::string(text)});
    return;
  }
  // Indexed by the level's number, so the order must match LogLevel: Warning is 1 and gives "W".
  constexpr const char* kMarks[] = {"I", "W", "E"};
  const auto line = fmt::format("{} {}\n", kMarks[static_cast<int>(level)], text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::Exception(std::string_view context, const std::exception_ptr& failure) {
  Error(fmt::format("{}: {}", context, MessageOf(failure)));
}

int Log::ErrorCount() { return errorCount; }

std::string MessageOf(const std::exception_ptr& failure) {
  // Rethrowing a null pointer is undefined, so no failure gives an empty text.
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown failure";
  }
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(logMutex);
  _outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(logMutex);
  capture = _outer;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
  const std::scoped_lock lock(logMutex);
  std::vector<std::string> texts;
  for (const Line& line : _lines) {
    if (line.Level == level) texts.push_back(line.Text);
  }
  return texts;
}

int LogCapture::Count(std::string_view text) const {
  const std::scoped_lock lock(logMutex);
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  return static_cast<int>(std::ranges::count_if(
      _lines, [&](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
  const std::scoped_lock lock(logMutex);
  _lines.clear();
}

}  // namespace tessary
