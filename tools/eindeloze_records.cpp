// Prints the records of the puzzles after the catalogue as one JSON object from number to
// record text, the form the browser's generation worker answers with, so the two can be
// compared byte for byte.
//   eindeloze_records first last
#include <cstdio>
#include <cstdlib>

#include "generation/eindeloos.h"
#include "puzzles/record_tekst.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: eindeloze_records first last\n");
    return 2;
  }
  const int eerste = std::atoi(argv[1]);
  const int laatste = std::atoi(argv[2]);
  if (eerste < EersteEindelozePuzzel || laatste > HoogsteEindelozePuzzel || eerste > laatste) {
    std::fprintf(stderr, "numbers must lie in %d..%d\n", EersteEindelozePuzzel, HoogsteEindelozePuzzel);
    return 2;
  }
  std::printf("{");
  for (int nummer = eerste; nummer <= laatste; ++nummer) {
    const GeneratorUitkomst u = GenereerPuzzel(nummer);
    std::printf("%s\"%d\": \"%s\"", nummer == eerste ? "" : ", ", nummer, RecordTekst(u.Antwoord, u.Schijven).c_str());
  }
  std::printf("}\n");
  return 0;
}
