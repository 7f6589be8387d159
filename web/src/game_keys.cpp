#include "game_keys.h"

#include <charconv>

#include "board/topologie.h"
#include "puzzles/gemaakt_markeringen.h"
#include "puzzles/gemaakt_record.h"

namespace {

// Names the game keeps one value under.
constexpr std::string_view kSingleKeys[] = {
    "NummerSpel", "SchermKleur", "OpgelostLaag", "OpgelostHoog", GemaaktNummerSleutel, GemaaktControleSleutel,
    "GemaaktHoogste",
    // No longer written, but an earlier build kept a count of generated puzzles solved under them: a wipe clears them.
    "GemaaktOpgelost", "GemaaktGeteld"};

// Names the game keeps one value per number under: the prefix, then the number in decimal
// digits without leading zeros.
struct NumberedKeys {
  std::string_view prefix;
  int first, last;
};
constexpr NumberedKeys kNumberedKeys[] = {{"StandStatus", 1, AantalStrepen},
                                          {GemaaktRecordVoorvoegsel, 1, GemaaktRecordSleutels},
                                          {GemaaktOpgelostVoorvoegsel, 1, GemaaktOpgelostSleutels}};

bool IsNumbered(std::string_view name, const NumberedKeys& keys) {
  if (name.substr(0, keys.prefix.size()) != keys.prefix) return false;
  const std::string_view digits = name.substr(keys.prefix.size());
  if (digits.empty() || digits.front() < '1' || digits.front() > '9') return false;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() && number >= keys.first && number <= keys.last;
}

}  // namespace

bool IsGameKey(std::string_view name) {
  for (const std::string_view key : kSingleKeys) {
    if (name == key) return true;
  }
  for (const NumberedKeys& keys : kNumberedKeys) {
    if (IsNumbered(name, keys)) return true;
  }
  return false;
}
