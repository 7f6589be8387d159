#include "web_generation.h"

#include <emscripten.h>

namespace {

// One worker for the page, made at the first request and again after one failed. Every
// number the worker has not yet answered has its timer; a failure of any kind answers them
// all, so no request is left waiting. A worker can also be gone without an error event (the
// browser ended it, or it closed itself): it holds a lock under its own name for as long as
// it lives and says so, and the page's request for the same lock is granted the moment it
// is gone, so the player hears of it at once instead of after the timeout. A browser without
// locks still has the timeout.
EM_JS(void, js_request_record, (int number, int timeout_ms), {
  const state = Module.recordWorker || (Module.recordWorker = { worker: null, timers: new Map() });
  const settle = (n, record) => {
    clearTimeout(state.timers.get(n));
    state.timers.delete(n);
    const length = record.length;
    const text = _malloc(length + 1);
    for (let i = 0; i < length; ++i) HEAPU8[text + i] = record.charCodeAt(i) & 0x7f;
    HEAPU8[text + length] = 0;
    _quorbel_record(n, text);
    _free(text);
  };
  const failAll = () => {
    if (state.worker) state.worker.terminate();
    state.worker = null;
    for (const n of Array.from(state.timers.keys())) settle(n, "");
  };
  if (state.timers.has(number)) return;
  state.timers.set(number, setTimeout(failAll, timeout_ms));
  if (!state.worker) {
    const lifeline = "quorbel-worker-" + performance.timeOrigin + "-" + Math.random();
    try {
      state.worker = new Worker("quorbel_worker.js", { "name": lifeline });
    } catch (failure) {
      state.worker = null;
    }
    if (!state.worker) {
      setTimeout(failAll, 0);
      return;
    }
    const worker = state.worker;
    worker.onmessage = (event) => {
      const data = event.data || {};
      if (data["lifeline"] === lifeline) {
        // The worker this page gave up on itself goes too, and is no news.
        navigator.locks.request(lifeline, () => { if (state.worker === worker) failAll(); }).catch(() => {});
        return;
      }
      const record = typeof data["record"] === "string" ? data["record"] : "";
      if (state.timers.has(data["number"])) settle(data["number"], record);
    };
    worker.onerror = failAll;
  }
  state.worker.postMessage({ "number": number });
});

}  // namespace

WebGeneration::WebGeneration(scene::Callback<void()> wake) : wake_(std::move(wake)) {}

void WebGeneration::VraagRecord(int number, Antwoord answer) {
  waiting_.emplace_back(number, std::move(answer));
  js_request_record(number, kRecordTimeoutSeconds * 1000);
}

void WebGeneration::Receive(int number, const std::string& record) {
  // The answers run after the list is settled, since one may ask for another number.
  std::vector<std::pair<int, Antwoord>> answered;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->first == number) {
      answered.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [n, answer] : answered) answer(n, record);
  wake_();
}
