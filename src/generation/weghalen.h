#pragma once
#include <array>
#include <vector>

#include "board/bord.h"
#include "generation/profiel.h"
#include "generation/toeval.h"
#include "hints/hint_keten.h"

// How strongly the removal pushes each digit off the board.
using Nadruk = std::array<int, 6>;

// The push to start from: by how hard each digit is to take off. A 5 says the most about its
// lines, so surplus fives are what stalls a removal, and a 3 says the least.
inline constexpr Nadruk kHardheid = {3, 2, 2, 1, 2, 3};

// Every hexagon numbered with its count of answer lines.
SchijfRij VolleGetallen(const AntwoordRij& antwoord);

// Does the game's own hint chain take this board from untouched to solved, every line decided?
// A single-loop record must get there without a hint that is later corrected; a two-loop
// answer may need one, since the closing check can take the last line of one loop for a
// line that closes a strand too early.
bool KetenLost(const AntwoordRij& antwoord, const SchijfRij& schijven, bool correctiesToegestaan);
bool KetenLost(const HintKetenUitkomst& keten, bool correctiesToegestaan);

// The difficulty figure: per mille of the chain's hints that need the outside-line patterns
// or the strands (stages 9 to 18), which players find the rarer and harder steps.
int Moeilijkheid(const HintKetenUitkomst& keten);

// Takes numbers off a fully numbered board, a few discs or a single one at a time, keeping a
// removal only when the hint chain still solves the board. The digit of the next disc to try is drawn by
// how far its count stands above the profile, and how few of its discs are left to try, so
// the mix lands on the profile instead of on whatever the chain happens to keep.
class Weghaler {
 public:
  Weghaler(const Profiel& profiel, const AntwoordRij& antwoord, SchijfRij& schijven, Toeval& toeval,
           const Nadruk& nadruk);

  // Removes until the profile's size is reached or no disc of a digit in surplus can go.
  void HaalWeg();
  // Stuck above a fixed profile: put one removed number back when that frees two others.
  void Herstel();
  int Ketens() const { return ketens_; }
  // Stopped at one of the profile's checkpoints, too far below its band to be worth going on.
  bool Opgegeven() const { return opgegeven_; }
  // Discs of this digit still above the profile's aim.
  int Overschot(int cijfer) const;

 private:
  bool MagCorrigeren() const { return profiel_.GatLengte > 0; }
  int KiesCijfer(const std::array<int, 6>& teProberen) const;
  bool Lost();
  bool MeerWeg() const;
  bool Probeer(int schijf);
  bool ProbeerVanCijfer(int cijfer, int behalve);
  // Of the last Spreiding untried discs on a digit's stack, puts the one with the most
  // numbered neighbours on top.
  void ZetDichtsteBovenop(std::vector<int>& stapel, int teProberen) const;
  bool TeVerAchter();

  const Profiel& profiel_;
  const AntwoordRij& antwoord_;
  SchijfRij& schijven_;
  Toeval& toeval_;
  Nadruk nadruk_;
  SchijfRij vol_{};  // every hexagon's number under the answer
  CijferTelling doel_{};
  CijferTelling telling_{};
  int ketens_ = 0;
  int moeilijkheid_ = 0;  // of the board as it stands, from its last chain
  std::size_t volgendPeil_ = 0;  // the first of the profile's checkpoints not yet reached
  bool opgegeven_ = false;
};
