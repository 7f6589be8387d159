#pragma once
#include "scene/callback.h"
#include <string>
#include <utility>
#include <vector>

#include "puzzles/generatie.h"

// The page's generation: records are made in a Web Worker running the generator's own
// WebAssembly, so the page never waits on one. A page without workers, a worker that fails
// or one that takes longer than kRecordTimeoutSeconds answers with a failure.
class WebGeneration : public Generatie {
 public:
  static constexpr int kRecordTimeoutSeconds = 30;

  // `wake` asks the page for a frame once an answer has come.
  explicit WebGeneration(scene::Callback<void()> wake);

  void VraagRecord(int number, Antwoord answer) override;
  // The worker's answer for `number`: its record's text, or an empty text for a failure.
  void Receive(int number, const std::string& record);

 private:
  scene::Callback<void()> wake_;
  // Each number goes to the worker once, however many ask for it before it answers.
  std::vector<std::pair<int, Antwoord>> waiting_;
};
