#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "board/bord.h"

// A puzzle's own address: the page's address with "#N" at its end, N the puzzle's number
// (1 .. HoogsteGemaaktePuzzel, or a day's) in decimal digits without leading zeros. Copying the address
// of the puzzle on screen shares it.
struct GelezenAdres {
  enum class Soort : std::uint8_t {
    Geen,      // the address has no '#': nothing asked
    Puzzel,    // "#N" of one of our puzzles
    Ongeldig,  // anything else after '#'
  };
  Soort soort = Soort::Geen;
  int nummer = 0;
};

// `fragment` is the address from its '#' on, or empty when it has none.
GelezenAdres LeesAdres(std::string_view fragment);
// "#N" for puzzle `nummer`.
std::string AdresVan(int nummer);

// What an address the player gave does to the board on screen.
enum class AdresBesluit : std::uint8_t {
  Blijf,  // nothing asked, or the puzzle on screen: it plays on as it is
  Open,   // another puzzle, over a board with no line changed: it opens as next would
  Vraag,  // another puzzle, over a board with lines changed: the player says first
  Meld,   // no puzzle's address: the game stays where it was, and says so
  AndereDag,  // another day's puzzle than today's: the game stays where it was, and says whose it is
};
// `vandaag` is the number of the device's date's puzzle (0 when the date has none).
AdresBesluit BeslisAdres(const GelezenAdres& adres, const BordStand& bord, int vandaag);
