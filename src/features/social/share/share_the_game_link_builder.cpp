/*
 * Builds the invite link by filling a copy of the template, so the template itself stays reusable,
 * and answers an empty string when the inputs do not allow a link.
 */
#include "features/social/share/share_the_game_link_builder.h"

#include "backend/services/user/i_user_methods.h"
#include "foundation/logging/report_error.h"

namespace tessary::social {
namespace {

void ReplaceAll(std::string& text, std::string_view place, std::string_view value) {
  // The search goes on behind the inserted value, so a value that contains the place is not
  // replaced again and the loop ends.
  for (auto at = text.find(place); at != std::string::npos;
       at = text.find(place, at + value.size()))
    text.replace(at, place.size(), value);
}

}  // namespace

std::string ShareTheGameLinkBuilder::GetShareLink(const std::string& reference) const {
  const bool blank = reference.find_first_not_of(" \t\r\n") == std::string::npos;
  if (blank || _baseUrl.find("{reference}") == std::string::npos ||
      _baseUrl.find("{userId}") == std::string::npos || !_userMethods) {
    ReportError("Reference is invalid or base URL does not contain {reference} or {userId}.");
    return "";
  }
  std::string link = _baseUrl;
  ReplaceAll(link, "{reference}", reference);
  ReplaceAll(link, "{userId}", std::to_string(_userMethods->GetUserId()));
  return link;
}

}  // namespace tessary::social
