// The coverage-guided state fuzzer (libFuzzer): every input is a store and a play, and a
// broken rule stops the run with the input that broke it. Built and run by scripts/fuzz.sh.
#include <cstdio>
#include <cstdlib>

#include "lib/speel_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fout = SpeelOpBytes(data, size);
  if (!fout.empty()) {
    std::fprintf(stderr, "rule broken: %s\n", fout.c_str());
    std::abort();
  }
  return 0;
}
