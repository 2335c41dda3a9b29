#include "economy/inventory/items/item_id.h"

#include <stdexcept>

namespace tessary::economy {

ItemId ItemId::FromString(std::string_view text) {
  std::string_view digits = text;
  // The braced and the parenthesised forms are GUID texts too.
  if (digits.size() > 2 && ((digits.front() == '{' && digits.back() == '}') ||
                            (digits.front() == '(' && digits.back() == ')')))
    digits = digits.substr(1, digits.size() - 2);
  const auto id = tessary::Guid::TryParse(digits);
  if (!id) throw std::invalid_argument("Guid should contain 32 digits with 4 dashes");
  return ItemId(*id, std::string(text));
}

}  // namespace tessary::economy
