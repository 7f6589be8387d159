#include "web_store.h"

#include <emscripten.h>

#include <string>

// localStorage keeps the names the game has written under one extra entry, so delete-all can
// remove exactly those, from this session and earlier ones, and leave the rest of the origin.
EM_JS(int, js_storage_open, (), {
  try {
    const probe = "quorbel-probe";
    localStorage.setItem(probe, "1");
    localStorage.removeItem(probe);
    const list = localStorage.getItem("quorbel-keys");
    Module.storeKeys = new Set(list ? list.split("\n") : []);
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
    const name = UTF8ToString(key);
    localStorage.setItem(name, String(value));
    if (!Module.storeKeys.has(name)) {
      Module.storeKeys.add(name);
      localStorage.setItem("quorbel-keys", Array.from(Module.storeKeys).join("\n"));
    }
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, js_storage_delete_all, (), {
  try {
    for (const name of Module.storeKeys) localStorage.removeItem(name);
    localStorage.removeItem("quorbel-keys");
    Module.storeKeys.clear();
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, js_show_not_kept, (), {
  const note = document.getElementById("not-kept");
  if (note) note.hidden = false;
});

WebStore::WebStore() : durable_(js_storage_open() == 1) {
  if (!durable_) js_show_not_kept();
}

int WebStore::Read(std::string_view key) const {
  if (memory_.Has(key) || !durable_) return memory_.Read(key);
  const std::string name(key);
  int value = 0;
  const int found = js_storage_read(name.c_str(), &value);
  if (found < 0) {
    LoseDurability();
    return 0;
  }
  memory_.Write(key, value);
  return value;
}

void WebStore::Write(std::string_view key, int value) {
  memory_.Write(key, value);
  if (!durable_) return;
  const std::string name(key);
  if (js_storage_write(name.c_str(), value) == 0) LoseDurability();
}

void WebStore::DeleteAll() {
  // Memory is emptied too, so a value deleted here cannot come back from the session cache.
  if (durable_ && js_storage_delete_all() == 0) LoseDurability();
  memory_.DeleteAll();
}

void WebStore::LoseDurability() const {
  durable_ = false;
  js_show_not_kept();
}
