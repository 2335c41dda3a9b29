/*
 * Gathers the kApi of each request type that AllRequests lists into one compile-time array, which
 * is given out whole as a span or searched from the front for an exact URI, with null when none
 * matches.
 */
#include "backend/connector/records/endpoint_catalogue.h"

#include <algorithm>
#include <array>

#include "backend/connector/records/all_requests.h"

namespace tessary::orbell {
namespace {

template <class... Requests>
struct AttributesOf {
  // The array deduces its element type and length from the pack, so the kApi members must share
  // one type and the pack must not be empty.
  static constexpr std::array kList{Requests::kApi...};
};

constexpr auto& kEndpoints = AllRequests<AttributesOf>::kList;

}  // namespace

std::span<const APIAttribute> AllEndpoints() { return kEndpoints; }

const APIAttribute* FindEndpoint(std::string_view uri) {
  const auto found = std::ranges::find(kEndpoints, uri, &APIAttribute::Uri);
  return found == kEndpoints.end() ? nullptr : &*found;
}

}  // namespace tessary::orbell
