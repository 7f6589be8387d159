// Runs inside the generation worker before the WebAssembly starts. A request is
// {number}; the answer is {number, record} with the record's text, or {number, error} when the
// number is out of range or the generation failed. Requests that arrive while the WebAssembly
// is still loading wait for it, and are answered in the order they came.
const waiting = [];
let started = false;

function answer(number) {
  try {
    const record = Module.UTF8ToString(Module._quorbel_generate(number));
    self.postMessage(record ? { number, record } : { number, error: "out of range" });
  } catch (failure) {
    self.postMessage({ number, error: String(failure) });
  }
}

Module.onRuntimeInitialized = () => {
  started = true;
  for (const number of waiting.splice(0)) answer(number);
};

Module.onAbort = (reason) => {
  for (const number of waiting.splice(0)) self.postMessage({ number, error: String(reason) });
};

self.onmessage = (event) => {
  const number = Number(event.data && event.data.number);
  if (started) answer(number);
  else waiting.push(number);
};
