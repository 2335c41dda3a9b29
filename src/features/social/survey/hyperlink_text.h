// Makes the links of a rich text stand out, and opens the address behind one when it is tapped.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/text/text.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary::social {

class HyperlinkText final : public Component, public IPointerHandler {
 public:
  struct LinkSettings {
    std::string Key;
    std::string Url;
    void Describe(Fields& f) { f("Key", Key)("Url", Url); }
  };

  void Initialize();
  // The source with the tags of a link put around the characters from `startIndex` to
  // `endIndex`.
  static std::string ApplyFormatting(std::string source, std::size_t startIndex,
                                     std::size_t endIndex, bool boldLinks, Color linksColor);
  void OnPointerClick(const PointerEvent& eventData) override;

  void Describe(Fields& f) override;

 private:
  void Start() override;

  std::vector<LinkSettings> _linkSettings;
  Color _linksColor = Color::Clear();
  bool _boldLinks = false;
  Handle<Text> _displayText;
};

}  // namespace tessary::social
