// What is thrown for an asset that is missing or wrong.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessary {

// A line of an asset file.
struct SourceLine {
  std::string_view File;
  int Line = 0;
};

class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const std::string& message) : std::runtime_error(message) {}
  // Reads "shop/ShopPopupView.xml:12: message".
  AssetError(SourceLine where, const std::string& message)
      : std::runtime_error(std::string{where.File} + ":" + std::to_string(where.Line) + ": " +
                           message),
        _hasLine(true) {}

  bool HasLine() const { return _hasLine; }

 private:
  bool _hasLine = false;
};

}  // namespace tessary
