#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "puzzles/generatie.h"

// Plays the game headless as the bytes say: first what the store holds at the scene start
// (any keys, any values), then a run of what players and browsers do, as long as the bytes
// last: taps on any line or on the lines that are wrong, plays towards the answer, presses
// that begin and end at any moment (during the build, during a hint, across a panel), hints
// (also many in a row, each played to its end), undo and redo, the menu's and the list's
// buttons, the colour buttons and reloads. After every step the board's rules are checked:
// every line thin, thick or bullet; FoutTeller as a recount gives it; the store holding what
// the lines show; every line's pieces as its state calls for and the number markers shown,
// but for what the solved look hid (all of it while solved; after a tap has broken a solved
// board, what no step has shown since); a reload giving the same board.
// Returns the first rule broken, or nothing.
std::string SpeelOpBytes(const std::uint8_t* data, std::size_t size);

// The generation of the fuzzer's games: records made once (speel_fuzz_records.inc) instead of
// the generator, which takes seconds a puzzle under the sanitizers. A generated number
// without a record of its own plays one of the others: to the game any sound record is that
// number's puzzle.
class VasteGeneratie : public Generatie {
 public:
  void VraagRecord(int nummer, Antwoord antwoord) override;
};
