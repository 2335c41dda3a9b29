#include "platform/core/data/data_error.h"

#include <utility>

namespace tessary {

DataError::DataError(std::string reason) : _reason(std::move(reason)), _text(_reason) {}

void DataError::Within(std::string_view step) {
  const bool needsDot = !_path.empty() && _path.front() != '[';
  _path = std::string(step) + (needsDot ? "." : "") + _path;
  _text = _path + ": " + _reason;
}

}  // namespace tessary
