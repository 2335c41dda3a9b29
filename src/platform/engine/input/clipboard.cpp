/*
 * Reads and writes text through SDL's clipboard while its video subsystem is up, and through a
 * string of the process otherwise.
 */
#include "platform/engine/input/clipboard.h"

#include <SDL.h>

#include <memory>

namespace tessary::Clipboard {
namespace {

std::string windowlessText;

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string GetText() {
  if (!HasDesktop()) return windowlessText;
  // SDL allocates this text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetText(const std::string& text) {
  windowlessText = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace tessary::Clipboard
