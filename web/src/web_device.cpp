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

// The date in the browser's time zone, as its digits: year, month, day.
EM_JS(int, js_today, (), {
  const now = new Date();
  return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});

EM_JS(int, js_prefers_reduced_motion, (), {
  return matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

// The address the page was opened at, and each one the player changes it to, wait for the
// game to take them; history.replaceState raises no hashchange, so the game's own never do.
// A reload gives none: it comes back to the puzzle the store holds, which another tab may have
// moved on from the one in this tab's address.
// The end is read from the whole address, because location.hash says nothing of a bare '#'.
EM_JS(void, js_follow_address, (), {
  const given = () => {
    const at = location.href.indexOf("#");
    Module.quorbelGivenAddress = at < 0 ? "" : location.href.slice(at);
  };
  const opening = performance.getEntriesByType("navigation")[0];
  if (!opening || opening.type !== "reload") given();
  addEventListener("hashchange", () => {
    given();
    _quorbel_wake();
  });
});

// Null when nothing was given since the last call.
EM_JS(char*, js_take_given_address, (), {
  const address = Module.quorbelGivenAddress;
  if (address === undefined) return 0;
  Module.quorbelGivenAddress = undefined;
  const size = lengthBytesUTF8(address) + 1;
  const text = _malloc(size);
  stringToUTF8(address, text, size);
  return text;
});

EM_JS(void, js_replace_address, (const char* fragment), {
  const address = location.href.split("#")[0] + UTF8ToString(fragment);
  if (address !== location.href) history.replaceState(history.state, "", address);
});

// 1: the share sheet, 2: the clipboard (only in a secure context), 0: neither.
EM_JS(int, js_sharing_way, (), {
  if (typeof navigator.share === "function") return 1;
  return window.isSecureContext && navigator.clipboard && typeof navigator.clipboard.writeText === "function" ? 2 : 0;
});

// A sheet the player closes, or one the browser refuses, needs no word of ours; a copy's
// outcome waits for the game, which is woken to say it.
EM_JS(void, js_share, (const char* text, const char* fragment), {
  const url = location.href.split("#")[0] + UTF8ToString(fragment);
  if (typeof navigator.share === "function") {
    navigator.share({text: UTF8ToString(text), url}).catch(() => {});
    return;
  }
  navigator.clipboard.writeText(url).then(() => true, () => false).then((copied) => {
    Module.quorbelCopied = copied;
    _quorbel_wake();
  });
});

// -1 while no copy has answered since the last call.
EM_JS(int, js_take_copied, (), {
  const copied = Module.quorbelCopied;
  Module.quorbelCopied = undefined;
  return copied === undefined ? -1 : copied ? 1 : 0;
});

WebDevice::WebDevice() { js_follow_address(); }

scene::LocalDate WebDevice::Today() const {
  const int digits = js_today();
  return {digits / 10000, digits / 100 % 100, digits % 100};
}

scene::Device::Sharing WebDevice::SharingWay() const {
  switch (js_sharing_way()) {
    case 1:
      return Sharing::Sheet;
    case 2:
      return Sharing::Clipboard;
    default:
      return Sharing::None;
  }
}

void WebDevice::Share(const std::string& text, const std::string& fragment) { js_share(text.c_str(), fragment.c_str()); }

std::optional<bool> WebDevice::TakeCopied() {
  const int copied = js_take_copied();
  if (copied < 0) return std::nullopt;
  return copied == 1;
}

std::optional<std::string> WebDevice::TakeGivenAddress() {
  char* text = js_take_given_address();
  if (text == nullptr) return std::nullopt;
  std::string address(text);
  std::free(text);
  return address;
}

void WebDevice::ReplaceAddress(const std::string& fragment) { js_replace_address(fragment.c_str()); }

std::string WebDevice::LanguageTag() const {
  char* text = js_language_tag();
  std::string tag(text);
  std::free(text);
  return tag;
}

void WebDevice::OpenAddress(const std::string& address) { js_open_address(address.c_str()); }

bool WebDevice::PrefersReducedMotion() const { return js_prefers_reduced_motion() == 1; }
