#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Plays the game headless as the bytes say: first what the store holds at the scene start
// (any keys, any values), then a run of what players and browsers do: taps, presses that
// begin and end at any moment (during the build, during a hint, across a panel), hints, the
// menu's buttons, the colour buttons and reloads. After every step the board's rules are
// checked: every line thin, thick or bullet; FoutTeller as a recount gives it; the store
// holding what the lines show; a solved board shown solved; a reload giving the same board.
// Returns the first rule broken, or nothing.
std::string SpeelOpBytes(const std::uint8_t* data, std::size_t size);
