/*
 * Turns a store product's receipt into the text to be verified: the payload as it stands or, for
 * Google Play and Amazon, its signed data and signature repacked as Base64-encoded JSON.
 */
#include "economy/store/receipt_validator.h"

#include "platform/core/data/json.h"
#include "platform/core/text/bytes.h"

namespace tessary::economy {
namespace {

struct UnifiedReceiptPayload {
  std::string SignedData;
  std::string Signature;

  void Describe(Fields& f) { f("json", SignedData)("signature", Signature); }
};

}  // namespace

std::string ReceiptValidator::GetProductValidatedReceipt(const StoreProduct& product) {
  if (!product.HasReceipt()) return {};
  const Json receipt = ParseJson(product.Receipt);
  // Only Payload is required: a receipt that names no store passes its payload on unchanged.
  const auto store = TryGetMember<std::string>(receipt, "Store");
  const auto payload = GetMember<std::string>(receipt, "Payload");
  if (store != "GooglePlay" && store != "AmazonApps") return payload;

  // For these stores the payload is itself JSON text, so it is parsed a second time.
  const auto [signedData, signature] = FromJsonText<UnifiedReceiptPayload>(payload);
  const std::string text =
      WriteJson(JsonObject{{"SKPaymentTransactionReceiptSignedData", signedData},
                           {"SKPaymentTransactionReceiptSignature", signature}});
  return ToBase64(AsBytes(text));
}

}  // namespace tessary::economy
