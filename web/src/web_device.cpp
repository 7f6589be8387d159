#include "web_device.h"

#include <emscripten.h>

#include <cstdlib>

EM_JS(char*, js_language_tag, (), {
  const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  const size = lengthBytesUTF8(tag) + 1;
  const text = _malloc(size);
  stringToUTF8(tag, text, size);
  return text;
});

// The opened page gets no handle back to the game.
EM_JS(void, js_open_address, (const char* address), {
  window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});

EM_JS(int, js_prefers_reduced_motion, (), {
  return matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

std::string WebDevice::LanguageTag() const {
  char* text = js_language_tag();
  std::string tag(text);
  std::free(text);
  return tag;
}

void WebDevice::OpenAddress(const std::string& address) { js_open_address(address.c_str()); }

bool WebDevice::PrefersReducedMotion() const { return js_prefers_reduced_motion() == 1; }
