// Takes from the app store's receipt the text that the server verifies.
#pragma once

#include <string>

#include "platform/services/store/app_store.h"

namespace tessary::economy::ReceiptValidator {

// Empty for a product without a receipt. Throws DataError for one that cannot be read.
std::string GetProductValidatedReceipt(const StoreProduct& product);

}  // namespace tessary::economy::ReceiptValidator
