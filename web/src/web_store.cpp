#include "web_store.h"

#include <emscripten.h>

#include <string>

#include "puzzles/opslag_sleutels.h"

namespace {

// Another tab's restart removes and rewrites many keys, and their storage events arrive one
// by one; the board is read again only once they have stopped for this long, so that it is
// never read half-written (a board read then would start puzzle 1 and write that back).
constexpr double kOutsideChangeSettleMs = 100;

// Also drops the list of names that earlier versions kept under "quorbel-keys": the game's
// keys are now known by their names.
EM_JS(int, js_storage_open, (), {
  try {
    const probe = "quorbel-probe";
    localStorage.setItem(probe, "1");
    localStorage.removeItem(probe);
    localStorage.removeItem("quorbel-keys");
    return 1;
  } catch (e) {
    return 0;
  }
});

// 1 and the value in *out for a stored integer; 0 for a missing or non-integer value; -1 when
// storage throws.
EM_JS(int, js_storage_read, (const char* key, int* out), {
  try {
    const text = localStorage.getItem(UTF8ToString(key));
    const digits = text === null ? null : /^-?[0-9]{1,10}/.exec(text);
    if (digits === null || digits[0] !== text) return 0;
    const value = Number(text);
    if (value < -2147483648 || value > 2147483647) return 0;
    HEAP32[out >> 2] = value;
    return 1;
  } catch (e) {
    return -1;
  }
});

EM_JS(int, js_storage_write, (const char* key, int value), {
  try {
    localStorage.setItem(UTF8ToString(key), String(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, js_storage_remove, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});

// Only the local storage's events: session storage is not the game's.
EM_JS(void, js_follow_other_tabs, (WebStore* store), {
  addEventListener("storage", (event) => {
    if (event.storageArea !== localStorage) return;
    if (event.key === null) return _quorbel_storage_changed(store, 0);
    const size = lengthBytesUTF8(event.key);
    const text = _malloc(size + 1);
    stringToUTF8(event.key, text, size + 1);
    _quorbel_storage_changed(store, text);
    _free(text);
  });
});

EM_JS(void, js_show_not_kept, (), {
  const note = document.getElementById("not-kept");
  if (note) note.hidden = false;
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_storage_changed(WebStore* store, const char* key) {
  store->NoteOutsideChange(key);
}

WebStore::WebStore() : readable_(js_storage_open() == 1), writable_(readable_) {
  if (writable_) {
    js_follow_other_tabs(this);
  } else {
    js_show_not_kept();
  }
}

int WebStore::Read(std::string_view key) const {
  // While storage takes writes it is read every time: another tab may have written since, and
  // a solved mark is merged into the word as stored by now. Memory answers only for what
  // storage cannot.
  if (!readable_ || (!writable_ && memory_.Has(key))) return memory_.Read(key);
  const std::string name(key);
  int value = 0;
  if (js_storage_read(name.c_str(), &value) < 0) {
    readable_ = false;
    LoseWrites();
    return 0;
  }
  memory_.Write(key, value);
  return value;
}

void WebStore::Write(std::string_view key, int value) {
  memory_.Write(key, value);
  if (!writable_) return;
  const std::string name(key);
  if (js_storage_write(name.c_str(), value) == 0) LoseWrites();
}

void WebStore::Delete(std::string_view key) {
  // Held in memory as deleted, so that the value cannot come back from the session cache or,
  // once writes fail, from storage.
  memory_.Write(key, 0);
  if (!writable_) return;
  const std::string name(key);
  if (js_storage_remove(name.c_str()) == 0) LoseWrites();
}

void WebStore::NoteOutsideChange(const char* key) {
  // A store whose writes fail holds what storage lacks, and follows nobody.
  if (!writable_ || (key != nullptr && !sleutel::VraagtHerladen(key))) return;
  outside_change_ms_ = emscripten_get_now();
}

bool WebStore::TakeOutsideChange() {
  if (outside_change_ms_ < 0 || emscripten_get_now() - outside_change_ms_ < kOutsideChangeSettleMs) return false;
  outside_change_ms_ = -1;
  return true;
}

void WebStore::LoseWrites() const {
  if (writable_) js_show_not_kept();
  writable_ = false;
}
