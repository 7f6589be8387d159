// Prints the records of the puzzles after the catalogue as one JSON object from number to
// record text, the form the browser's generation worker answers with, so the two can be
// compared byte for byte. Both numbers are of the numbered series, or both of days' puzzles,
// whose numbers between that are no date are passed over.
//   gemaakte_records first last
#include <cstdio>
#include <cstdlib>

#include "generation/gemaakt.h"
#include "puzzles/record_tekst.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gemaakte_records first last\n");
    return 2;
  }
  const int eerste = std::atoi(argv[1]);
  const int laatste = std::atoi(argv[2]);
  const bool genummerd = eerste >= EersteGemaaktePuzzel && laatste <= HoogsteGemaaktePuzzel;
  if (!(genummerd || (IsDagNummer(eerste) && IsDagNummer(laatste))) || eerste > laatste) {
    std::fprintf(stderr, "numbers must lie in %d..%d, or be days' from %d to %d\n", EersteGemaaktePuzzel,
                 HoogsteGemaaktePuzzel, EersteDag, LaatsteDag);
    return 2;
  }
  std::printf("{");
  for (int nummer = eerste; nummer <= laatste; ++nummer) {
    if (!IsGemaakt(nummer)) continue;
    const GeneratorUitkomst u = GenereerPuzzel(nummer);
    std::printf("%s\"%d\": \"%s\"", nummer == eerste ? "" : ", ", nummer, RecordTekst(u.Antwoord, u.Schijven).c_str());
  }
  std::printf("}\n");
  return 0;
}
