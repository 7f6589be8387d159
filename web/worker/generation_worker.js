// Runs inside the generation worker before the WebAssembly starts. A request is
// {number}; the answer is {number, record} with the record's text, or {number, error} when the
// number is out of range or the generation failed. Requests that arrive while the WebAssembly
// is still loading wait for it, and are answered in the order they came.
//
// A worker the page names holds the lock of that name for as long as it lives, and says so
// with {lifeline: name} before it answers anything: the page asks for the same lock, which it
// is given only once this worker is gone, however it went.
const waiting = [];
let started = false;
let held = true;

function answer(number) {
  try {
    const record = Module.UTF8ToString(Module._quorbel_generate(number));
    self.postMessage(record ? { number, record } : { number, error: "out of range" });
  } catch (failure) {
    self.postMessage({ number, error: String(failure) });
  }
}

function answerWaiting() {
  if (started && held) for (const number of waiting.splice(0)) answer(number);
}

if (self.name && self.navigator && navigator.locks) {
  // Answers go out once the lock is held, or without it (the page then has only its timeout).
  const mayAnswer = () => {
    held = true;
    answerWaiting();
  };
  held = false;
  try {
    navigator.locks.request(self.name, () => {
      self.postMessage({ lifeline: self.name });
      mayAnswer();
      return new Promise(() => {});
    }).catch(mayAnswer);
  } catch (failure) {
    mayAnswer();
  }
}

Module.onRuntimeInitialized = () => {
  started = true;
  answerWaiting();
};

Module.onAbort = (reason) => {
  for (const number of waiting.splice(0)) self.postMessage({ number, error: String(reason) });
};

self.onmessage = (event) => {
  waiting.push(Number(event.data && event.data.number));
  answerWaiting();
};
