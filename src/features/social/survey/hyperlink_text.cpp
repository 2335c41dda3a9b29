/*
 * Rewrites a rich text once at start so that its links appear bold or coloured, and later maps a
 * tap on a link to an address. Formatting works on the visible words of each link, while tapping
 * works on the link's key, which is looked up in the configured settings. The two paths share only
 * the text component.
 */
#include "features/social/survey/hyperlink_text.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

#include "foundation/logging/cdebug.h"
#include "platform/engine/draw/projection.h"
#include "platform/services/links/external_links.h"

namespace tessary::social {
namespace {

// The visible text of each link of a rich text, in order.
std::vector<std::string> LinkTexts(const std::string& source) {
  // The match is non-greedy, so two links in one text stay two matches instead of running together
  // from the first opening tag to the last closing one.
  static const std::regex kLink(R"(<link=[^>]*>(.*?)</link>)");
  std::vector<std::string> texts;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), kLink);
       it != std::sregex_iterator(); ++it) {
    // Tags inside the link are not visible.
    const std::string visible = std::regex_replace((*it)[1].str(), std::regex("<[^>]*>"), "");
    texts.push_back(visible);
  }
  return texts;
}

int Channel(float value) {
  // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5 and rounds to 128,
  // written as 80.
  return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

void HyperlinkText::Describe(Fields& f) {
  Component::Describe(f);
  f("LinkSettings", _linkSettings)("LinksColor", _linksColor)("BoldLinks", _boldLinks);
  f("DisplayText", _displayText);
}

void HyperlinkText::Start() {
  Component::Start();
  if (!_displayText) _displayText = Object().GetComponent<Text>();
  if (_displayText) Initialize();
}

std::string HyperlinkText::ApplyFormatting(std::string source, std::size_t startIndex,
                                           std::size_t endIndex, bool boldLinks, Color linksColor) {
  std::size_t openEnd = startIndex;
  std::size_t closeEnd = endIndex;
  if (boldLinks) {
    // The closing tag goes in first, because inserting at the start would shift endIndex.
    source.insert(endIndex, "</b>");
    source.insert(startIndex, "<b>");
    openEnd = startIndex + 3;
    closeEnd = endIndex + 3 + 4;
  }
  // Zero alpha, the default, means that links keep the colour of the text. Any other alpha only
  // switches the colour on; its value is not written to the tag.
  if (linksColor.A != 0) {
    source.insert(closeEnd, "</color>");
    source.insert(openEnd, fmt::format("<color=#{:02X}{:02X}{:02X}>", Channel(linksColor.R),
                                       Channel(linksColor.G), Channel(linksColor.B)));
  }
  return source;
}

void HyperlinkText::Initialize() {
  // Needs _displayText, which Start checks. The current text is read and written back, so with
  // bold or a colour set a second call on the same text would wrap its links again.
  std::string source = _displayText->GetText();
  for (const std::string& link : LinkTexts(source)) {
    if (link.empty()) continue;
    const std::size_t at = source.find(link);
    // A link with tags amid its words may have no unbroken match in the source and is then left
    // unformatted.
    if (at == std::string::npos) continue;
    source = ApplyFormatting(std::move(source), at, at + link.size(), _boldLinks, _linksColor);
  }
  _displayText->SetText(source);
}

void HyperlinkText::OnPointerClick(const PointerEvent& eventData) {
  if (!_displayText) return;
  const auto link =
      _displayText->LinkAt(ScreenToLocalPoint(_displayText->Object(), eventData.Position));
  if (!link) return;
  const auto found = std::ranges::find(_linkSettings, *link, &LinkSettings::Key);
  // A link with no matching key, or with an empty address, ignores the tap.
  if (found == _linkSettings.end() || found->Url.empty()) return;
  CDebug::Log(fmt::format("Open link {}", found->Url));
  ExternalLinks::Open(found->Url);
}

}  // namespace tessary::social
