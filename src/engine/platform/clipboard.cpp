/*
 * Passes text to and from the desktop's clipboard through SDL while its video subsystem is up, and
 * otherwise keeps it in a string of its own that GetText and SetText share.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include "engine/core/global.h"

namespace Engine::Clipboard {
namespace {

struct OwnClipboard {
  std::string text;
};

bool HasDesktop() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string GetText() {
  if (!HasDesktop()) return Global<OwnClipboard>().text;
  // SDL hands over a copy that the caller owns, hence the SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetText(const std::string& text) {
  if (HasDesktop()) {
    SDL_SetClipboardText(text.c_str());
  } else {
    Global<OwnClipboard>().text = text;
  }
}

}  // namespace Engine::Clipboard
