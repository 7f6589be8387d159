/*
 * Checks puzzle records and returns what is wrong as a list of messages, empty when nothing is
 * found. ControleerRecord goes through values, counts, loops and last the solver, and stops at the
 * first group with findings, because the later ones rely on it. ControleerMaat holds line and
 * digit counts against general limits and the fixed rows of EisVan, ControleerHintKeten judges the
 * end of the hint chain, and ControleerCatalogus compares the records with one another.
 */
#include "controleur.h"

#include <algorithm>
#include <functional>

#include "board/topologie.h"
#include "generation/oplosser.h"
#include "hints/hint_keten.h"

namespace {

std::string Bij(const char* wat, int nummer) { return std::string(wat) + " " + std::to_string(nummer); }

std::array<int, 6> TelCijfers(const SchijfRij& schijven) {
  std::array<int, 6> telling{};
  for (int d = 1; d <= AantalSchijven; ++d) {
    // The range test keeps the index within the six counters, also for a record that has not been
    // through Waarden. Blank discs, at 7, are not counted.
    if (schijven[d] >= 0 && schijven[d] <= 5) ++telling[schijven[d]];
  }
  return telling;
}

int AntwoordLijnen(const AntwoordRij& antwoord) {
  return static_cast<int>(std::count(antwoord.begin() + 1, antwoord.end(), 1));
}

void Waarden(const AntwoordRij& antwoord, const SchijfRij& schijven, Bevindingen& uit) {
  if (antwoord[0] != 0) uit.push_back("answer index 0 is not 0");
  if (schijven[0] != 0) uit.push_back("numbers index 0 is not 0");
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (antwoord[n] != 0 && antwoord[n] != 1) uit.push_back(Bij("answer value out of range at line", n));
  }
  for (int d = 1; d <= AantalSchijven; ++d) {
    const int w = schijven[d];
    if (w != 7 && (w < 0 || w > 5)) uit.push_back(Bij("number out of range on disc", d));
    // Tested apart from the range: a 0 on a pentagonal disc gives only this finding, a 6 gives
    // both.
    if (d > AantalZeshoeken && w != 7) uit.push_back(Bij("number on pentagonal disc", d));
  }
}

// Adds up answer values as if they were counts, which holds only when each is 0 or 1.
// ControleerRecord therefore comes here only after Waarden found nothing.
void Tellingen(const AntwoordRij& antwoord, const SchijfRij& schijven, Bevindingen& uit) {
  const Topologie& t = DeTopologie();
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (schijven[d] > 5) continue;
    int dik = 0;
    for (int n : t.SchijfStreepArray[d]) dik += antwoord[n];
    if (dik != schijven[d]) uit.push_back(Bij("number differs from its answer lines on disc", d));
  }
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (antwoord[n] != 1) continue;
    const auto& b = t.BuurStreepArray[n];
    // Neighbours 0 and 1 lie at one end of the line, 2 and 3 at the other. Line n is in the answer
    // itself, so one neighbour per end makes the two that a loop needs; a sum of 0 is a loose end
    // and a sum of 2 a fork.
    if (antwoord[b[0]] + antwoord[b[1]] != 1 || antwoord[b[2]] + antwoord[b[3]] != 1) {
      uit.push_back(Bij("not 0 or 2 answer lines at an end of line", n));
    }
  }
}

}  // namespace

// Starts a walk at each answer line not seen before and counts lines until no unseen neighbour is
// left. Two rings of five give {5, 5}, an answer without lines an empty list. An open chain would
// be counted too, so the lengths are those of loops only once Tellingen has found nothing.
std::vector<int> LusLengtes(const AntwoordRij& antwoord) {
  const Topologie& t = DeTopologie();
  std::array<bool, 811> gezien{};
  std::vector<int> lengtes;
  for (int begin = 1; begin <= AantalStrepen; ++begin) {
    if (antwoord[begin] != 1 || gezien[begin]) continue;
    int vorige = 0, nu = begin, lengte = 0;
    while (nu != 0 && !gezien[nu]) {
      gezien[nu] = true;
      ++lengte;
      int volgende = 0;
      for (int m : t.BuurStreepArray[nu]) {
        // On the first line both neighbours qualify and the later one in the array wins, which
        // settles the direction but not the length. On the last line the way on is the starting
        // line, already seen, so volgende stays 0 and the walk ends.
        if (antwoord[m] == 1 && m != vorige && !gezien[m]) volgende = m;
      }
      vorige = nu;
      nu = volgende;
    }
    lengtes.push_back(lengte);
  }
  // Longest first, because ControleerRecord compares the lists in order and EisVan gives {441,
  // 57}.
  std::sort(lengtes.begin(), lengtes.end(), std::greater<>());
  return lengtes;
}

// An empty lussen asks for one loop of any length, and the numbers must then admit the answer and
// no other single loop. Otherwise the lengths must match exactly, longest first, and the numbers
// must admit no single loop at all.
Bevindingen ControleerRecord(const AntwoordRij& antwoord, const SchijfRij& schijven,
                             const std::vector<int>& lussen) {
  Bevindingen uit;
  Waarden(antwoord, schijven, uit);
  if (!uit.empty()) return uit;
  Tellingen(antwoord, schijven, uit);
  if (!uit.empty()) return uit;

  const std::vector<int> lengtes = LusLengtes(antwoord);
  const bool eenLus = lussen.empty();
  if (eenLus ? lengtes.size() != 1 : lengtes != lussen) {
    uit.push_back("the answer has " + std::to_string(lengtes.size()) + " loops, not the ones asked for");
    return uit;
  }
  const OplosUitkomst opgelost = TelOplossingen(schijven, LusEis::EenLus);
  if (eenLus && opgelost.Oplossingen != 1) {
    uit.push_back("the numbers admit " + std::to_string(opgelost.Oplossingen) + " single loops, not 1");
  } else if (eenLus && opgelost.Eerste != antwoord) {
    uit.push_back("the numbers' only single loop is not the answer");
  } else if (!eenLus && opgelost.Oplossingen != 0) {
    uit.push_back("the numbers of a several-loop answer admit a single loop");
  }
  return uit;
}

Bevindingen ControleerHintKeten(const AntwoordRij& antwoord, const SchijfRij& schijven) {
  const HintKetenUitkomst keten = VolgHintKeten(antwoord, schijven);
  Bevindingen uit;
  // Reports the number of lines left over: with 800 of the 810 decided, the message ends in 10.
  if (keten.Beslist != AantalStrepen) uit.push_back(Bij("the hint chain leaves undecided lines:", AantalStrepen - keten.Beslist));
  if (!keten.Opgelost || keten.FoutTeller != 0 || keten.Dik != AntwoordLijnen(antwoord)) {
    uit.push_back(Bij("the hint chain does not end solved; FoutTeller", keten.FoutTeller));
  }
  return uit;
}

PuzzelEis EisVan(int nummer) {
  struct Rij {
    int Nummer, Lijnen;
    std::array<int, 6> Cijfers;
  };
  static constexpr Rij vast[] = {
      {1, 469, {2, 2, 15, 38, 32, 28}},  {2, 487, {0, 0, 17, 33, 40, 34}},
      {51, 487, {0, 0, 17, 33, 40, 34}}, {7, 428, {0, 11, 26, 25, 34, 20}},
      {18, 495, {0, 0, 6, 49, 48, 32}},  {20, 498, {0, 0, 11, 35, 47, 28}},
      {26, 465, {0, 6, 14, 27, 34, 29}}, {47, 451, {0, 4, 21, 56, 35, 19}},
      {52, 459, {0, 4, 19, 37, 39, 23}},
  };
  PuzzelEis eis;
  // The lengths add up to the 498 lines in this puzzle's row. A number outside the table keeps the
  // defaults, and ControleerMaat reads Lijnen 0 as having no fixed row.
  if (nummer == 20) eis.Lussen = {441, 57};
  for (const Rij& rij : vast) {
    if (rij.Nummer == nummer) eis.Lijnen = rij.Lijnen, eis.Cijfers = rij.Cijfers;
  }
  return eis;
}

Bevindingen ControleerMaat(int nummer, const AntwoordRij& antwoord, const SchijfRij& schijven) {
  Bevindingen uit;
  const int lijnen = AntwoordLijnen(antwoord);
  const std::array<int, 6> cijfers = TelCijfers(schijven);
  int genummerd = 0;
  for (int c : cijfers) genummerd += c;
  // The limits include their end values, and fixed rows reach them: puzzle 7 has 428 lines and 11
  // ones, puzzle 20 has 498 lines, and puzzle 18 has 135 numbered discs.
  if (lijnen < 428 || lijnen > 498) uit.push_back(Bij("answer lines out of 428..498:", lijnen));
  if (genummerd < 110 || genummerd > 135) uit.push_back(Bij("numbered discs out of 110..135:", genummerd));
  if (cijfers[1] > 11) uit.push_back(Bij("more than 11 ones:", cijfers[1]));
  if (cijfers[0] > 2) uit.push_back(Bij("more than 2 zeros:", cijfers[0]));
  const PuzzelEis eis = EisVan(nummer);
  if (eis.Lijnen != 0 && (lijnen != eis.Lijnen || cijfers != eis.Cijfers)) {
    uit.push_back("answer lines or digit counts differ from the fixed row");
  }
  return uit;
}

Bevindingen ControleerCatalogus() {
  std::array<AntwoordRij, AantalPuzzels + 1> antwoorden{};
  std::array<SchijfRij, AantalPuzzels + 1> schijven{};
  Bevindingen uit;
  for (int n = 1; n <= AantalPuzzels; ++n) {
    if (!SelecteerPuzzel(n, antwoorden[n], schijven[n])) uit.push_back(Bij("nothing selected for", n));
  }
  if (antwoorden[2] != antwoorden[51] || schijven[2] != schijven[51]) uit.push_back("2 and 51 differ");

  std::array<int, 6> samen{};
  for (int n = 1; n <= AantalPuzzels; ++n) {
    // 51 is left out on both sides of the comparison: it must equal 2, so it would be reported as
    // a double and its digits would count twice in the sums.
    if (n == 51) continue;
    for (int m = n + 1; m <= AantalPuzzels; ++m) {
      if (m != 51 && antwoorden[n] == antwoorden[m] && schijven[n] == schijven[m]) {
        uit.push_back("puzzles " + std::to_string(n) + " and " + std::to_string(m) + " are one record");
      }
    }
    const std::array<int, 6> cijfers = TelCijfers(schijven[n]);
    for (int c = 0; c < 6; ++c) samen[c] += cijfers[c];
  }
  if (samen[0] != 12) uit.push_back(Bij("not 12 zeros in all but", samen[0]));
  // The lower of one pair must exceed the higher of the next, so 3 and 4 may trade places, and so
  // may 5 and 2. This holds for the sums and not for each record: puzzle 2's row alone fails, as
  // min(33, 40) is below max(34, 17).
  if (std::min(samen[3], samen[4]) <= std::max(samen[5], samen[2]) ||
      std::min(samen[5], samen[2]) <= samen[1] || samen[1] <= samen[0]) {
    uit.push_back("over all records the digits are not led by 3 and 4, then 5 and 2, then 1, then 0");
  }
  return uit;
}
