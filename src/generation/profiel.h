#pragma once
#include <array>
#include <cstdint>

#include "board/bord.h"

using CijferTelling = std::array<int, 6>;  // how many discs show 0, 1, .., 5

// What a record must look like. A fixed profile asks for exact digit counts; a free one gives
// the mix to aim at, and the record need only meet the catalogue's bounds at its own size.
struct Profiel {
  int Nummer = 0;  // the puzzle number of a fixed profile; 0 for a free one, placed by difficulty
  int Lengte = 0;  // answer lines
  int GatLengte = 0;  // lines of the second loop of a two-loop answer, else 0
  int Binnen = 0;  // discs inside the long loop, which sets how its shape winds
  int Getallen = 0;  // numbered discs
  // Exact counts when Vast; otherwise the mix to aim at, save the zeros, which are exact too:
  // the catalogue holds a fixed number of them in all.
  CijferTelling Cijfers{};
  bool Vast = false;
  // The difficulty figure a fixed record must land in, so that the catalogue runs from easier
  // to harder through the fixed numbers too; free records are placed by theirs instead.
  int MinMoeilijkheid = 0;
  int MaxMoeilijkheid = 1000;
  // When above 0: a board that reached Getallen below MinMoeilijkheid loses more numbers,
  // down to this many, until the chain's figure gets there, which is far cheaper than a
  // fresh loop.
  int MinGetallen = 0;
  // Checkpoints on the way down: a board at Getallen numbers or fewer whose figure is more
  // than Achterstand below MinMoeilijkheid seldom catches up, so its loop is dropped there;
  // unused entries hold Getallen 0.
  struct Peil {
    int Getallen = 0;
    int Achterstand = 0;
  };
  std::array<Peil, 3> Peilen{};
  // When above 0: the next disc of a digit to try is, of this many on its stack, the one with
  // the most numbered neighbours, so the numbers thin out evenly instead of in holes.
  int Spreiding = 0;
  // When false, a loop short of the mix's ones to fives is taken all the same (never one
  // short of its zeros): the removal only leans towards the mix, and a long loop seldom has
  // as many ones as the mix would like.
  bool VolleMixNodig = true;
  int LussenPerKeus = 24;  // loops grown for each attempt, of which the least work is kept
  int MaxPogingen = 400;  // loops tried before the profile gives up
  std::uint64_t Zaad = 0;
};

CijferTelling Tel(const SchijfRij& schijven);
int Som(const CijferTelling& c);

// The catalogue's bounds on every record: 3 and 4 lead, then 5 and 2, ones and zeros rare.
bool BinnenGrenzen(const CijferTelling& c);

// The digit counts the removal aims at: a fixed profile's own, or a free profile's mix scaled
// to its size with its zeros as asked.
CijferTelling Doel(const Profiel& p);

// Does a finished number set satisfy the profile?
bool Voldoet(const Profiel& p, const CijferTelling& c);
