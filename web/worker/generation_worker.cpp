// The generation worker's side of the WebAssembly: one record by puzzle number, as the text
// the native tools write, so both can be compared byte for byte.
#include <emscripten/emscripten.h>

#include <string>

#include "generation/gemaakt.h"
#include "puzzles/record_tekst.h"

// The text lives until the next call; the worker copies it out at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_generate(int number) {
  static std::string record;
  if (!IsGemaakt(number)) return "";
  const GeneratorUitkomst result = GenereerPuzzel(number);
  record = RecordTekst(result.Antwoord, result.Schijven);
  return record.c_str();
}
