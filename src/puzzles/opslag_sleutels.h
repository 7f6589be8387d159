#pragma once
#include <string>
#include <string_view>

// Every name the game keeps a value under in the store: the one list. The progress, the
// colour scheme, the wipe and the browser store's filter take their names from here, so a
// key the game starts to keep is one the browser store follows. The first three are the
// design's; the others are ours.
namespace sleutel {

inline constexpr std::string_view NummerSpel = "NummerSpel";
// Then the line number, 1..810: the state of that line.
inline constexpr std::string_view StandStatus = "StandStatus";
inline constexpr std::string_view SchermKleur = "SchermKleur";
// The solved marks of puzzles 1..26 and 27..52.
inline constexpr std::string_view OpgelostLaag = "OpgelostLaag";
inline constexpr std::string_view OpgelostHoog = "OpgelostHoog";
// The highest generated puzzle reached.
inline constexpr std::string_view GemaaktHoogste = "GemaaktHoogste";
// Then the key's number: the solved marks of the generated puzzles (gemaakt_markeringen.h).
// Alone, and GemaaktGeteld, an earlier build's count of them: no longer written, but still
// the game's, so a wipe clears them.
inline constexpr std::string_view GemaaktOpgelost = "GemaaktOpgelost";
inline constexpr std::string_view GemaaktGeteld = "GemaaktGeteld";
// The kept record of one generated puzzle (gemaakt_record.h): its number, then the record
// under GemaaktRecord and the key's number, and a check over both.
inline constexpr std::string_view GemaaktNummer = "GemaaktNummer";
inline constexpr std::string_view GemaaktRecord = "GemaaktRecord";
inline constexpr std::string_view GemaaktControle = "GemaaktControle";
// Then the key's number: the solved marks of the days' puzzles (dag_markeringen.h).
inline constexpr std::string_view DagOpgelost = "DagOpgelost";
// The attempt going on at the store's puzzle (speel_statistiek.h): its puzzle, tenths of a
// second and hints, which every wipe deletes with the line states.
inline constexpr std::string_view TijdPuzzel = "TijdPuzzel";
inline constexpr std::string_view TijdTienden = "TijdTienden";
inline constexpr std::string_view TijdHints = "TijdHints";
// Every solve timed: how many, their hints together, the best time in tenths; then the ring's
// number, 1..64: the tenths of the last solves, and the place the next one takes.
inline constexpr std::string_view UitslagAantal = "UitslagAantal";
inline constexpr std::string_view UitslagHints = "UitslagHints";
inline constexpr std::string_view UitslagBeste = "UitslagBeste";
inline constexpr std::string_view UitslagTijd = "UitslagTijd";
inline constexpr std::string_view UitslagVolgende = "UitslagVolgende";

// The name of one of a numbered family's values: the prefix, then the number in decimal
// digits without leading zeros.
std::string Genummerd(std::string_view voorvoegsel, int nummer);

// Whether `naam` is one the game keeps a value under, numbered ones within their range.
bool IsVanHetSpel(std::string_view naam);
// Whether another tab's change to `naam` is one to build the board again for: any of the
// game's names but the time and statistics', which the board never shows and which are read
// afresh whenever they are asked for. A tab playing writes them every few seconds.
bool VraagtHerladen(std::string_view naam);

}  // namespace sleutel
