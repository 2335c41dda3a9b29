#include "backend/services/client/vantor_methods.h"

#include <fmt/format.h>

namespace tessary::vantor {

std::string LoginResult::ToString() const {
  return fmt::format("[LoginResult] userId:{} session:{} type:{}", UserId,
                     Session.empty() ? "" : "***", EnumName(Type));
}

void VantorRequests::RethrowWrapped() {
  try {
    throw;
  } catch (const orbell::ServerError& error) {
    throw VantorRequestException(std::make_shared<orbell::ServerError>(error));
  } catch (const orbell::ConnectorError& error) {
    throw VantorRequestException(std::make_shared<orbell::ConnectorError>(error));
  } catch (const orbell::Error& error) {
    throw VantorRequestException(std::make_shared<orbell::Error>(error));
  }
}

}  // namespace tessary::vantor
