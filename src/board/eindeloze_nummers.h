#pragma once

// The numbers of the puzzles after the catalogue's, generated on the device from their number
// alone, so that every device and build of a release plays the same puzzle under the same
// number. Here, below both the generator and the progress that plays them.
inline constexpr int EersteEindelozePuzzel = 53;
// The highest number the game offers; a stored number above it is taken as damage.
inline constexpr int HoogsteEindelozePuzzel = 1000000;
