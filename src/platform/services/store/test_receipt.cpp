#include "platform/services/store/test_receipt.h"

#include "platform/core/config/app_config.h"
#include "platform/core/crypto/digest.h"
#include "platform/core/data/json.h"

namespace tessary {
namespace {

std::string WithSignature(std::string_view body) {
  const Bytes key = HmacSha256(AppConfig::Current().PayloadKey, "test store receipts");
  return fmt::format("{}.{}", body, ToHex(HmacSha256(key, body)));
}

}  // namespace

std::string TestReceipt::Sign() const {
  const std::string json = ToJsonText(*this);
  return WithSignature(ToBase64(AsBytes(json)));
}

std::optional<TestReceipt> TestReceipt::Verify(std::string_view text) {
  const std::string_view body = text.substr(0, text.find('.'));
  if (!ConstantTimeEquals(WithSignature(body), text)) return std::nullopt;
  return FromJsonText<TestReceipt>(BytesToText(FromBase64(body)));
}

}  // namespace tessary
