// Regenerates every record but puzzle 1's from the catalogue's profiles and writes the
// records' source file, then prints each puzzle's row and the generation times.
//   genereer_catalogus [project folder] [threads]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "generation/oplosser.h"
#include "lib/catalogus_opbouw.h"
#include "lib/catalogus_profielen.h"

namespace {

// Puzzle 1's numbers are given; its answer is the one loop they admit.
bool PuzzelEen(PuzzelGegevens& record) {
  SelecteerPuzzel(1, record.Antwoord, record.Schijven);
  const OplosUitkomst o = TelOplossingen(record.Schijven, LusEis::EenLus, 2);
  // The answer is replaced even when the count is not 1, so the record may be used only after this
  // returns true.
  record.Antwoord = o.Eerste;
  return o.Oplossingen == 1;
}

// Prints one table row. A null g means that the record was not generated, and the last four
// columns stay empty.
void DrukRij(int nummer, const PuzzelGegevens& r, const GemaaktRecord* g) {
  const CijferTelling c = Tel(r.Schijven);
  int lijnen = 0;
  for (int n = 1; n <= 810; ++n) lijnen += r.Antwoord[n];
  std::printf("%6d  %5d  %5d  %2d %2d %2d %2d %2d %2d", nummer, lijnen, Som(c), c[0], c[1], c[2], c[3], c[4], c[5]);
  if (g != nullptr) {
    std::printf("  %10d  %8d  %6d  %7.2f", Moeilijkheid(g->Uitkomst.Keten), g->Uitkomst.Pogingen,
                g->Uitkomst.Ketens, g->Seconden);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string map = argc > 1 ? argv[1] : ".";
  // Text that is no number becomes 0, for which GenereerProfielen still starts one thread.
  const int draden = argc > 2 ? std::atoi(argv[2]) : 6;

  PuzzelGegevens een;
  if (!PuzzelEen(een)) {
    std::fprintf(stderr, "puzzle 1's numbers do not admit exactly one loop\n");
    return 1;
  }
  const std::vector<GemaaktRecord> gemaakt = GenereerProfielen(CatalogusProfielen(), draden);
  bool allesGelukt = true;
  for (const GemaaktRecord& g : gemaakt) {
    if (g.Uitkomst.Gelukt) continue;
    std::fprintf(stderr, "no record for the profile with seed %llu\n", static_cast<unsigned long long>(g.Doel.Zaad));
    allesGelukt = false;
  }
  // StelSamen copies answers and discs without looking at Gelukt, so it must get only successful
  // results. Nothing has been written yet, so an existing records file stays as it was.
  if (!allesGelukt) return 1;

  const Catalogus c = StelSamen(een, gemaakt);
  const std::string pad = map + "/" + RecordBestand;
  // The temporary stream closes at the end of this statement, before the table is printed. Binary
  // mode keeps line ends from being translated.
  std::ofstream(pad, std::ios::binary) << SchrijfRecordBestand(c.Records, c.RecordVanPuzzel);

  std::printf("number  lines  discs   0  1  2  3  4  5  difficulty  attempts  chains  seconds\n");
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    const std::size_t i = static_cast<std::size_t>(nummer - 1);
    // Number 51 has the same two indexes as 2, so its row repeats the figures of 2.
    const int g = c.GemaaktVanPuzzel[i];
    DrukRij(nummer, c.Records[static_cast<std::size_t>(c.RecordVanPuzzel[i])],
            g < 0 ? nullptr : &gemaakt[static_cast<std::size_t>(g)]);
  }
  // The times come from the generated list and not from the table's rows, so the record shared by
  // 2 and 51 counts once.
  std::vector<double> tijden;
  for (const GemaaktRecord& g : gemaakt) tijden.push_back(g.Seconden);
  // The median and the worst time are read by position, which needs sorted times. With 50 records
  // the median is index 25, the upper of the two middle ones.
  std::sort(tijden.begin(), tijden.end());
  std::printf("generation per record: median %.2f s, worst %.2f s over %zu records; wrote %s\n",
              tijden[tijden.size() / 2], tijden.back(), tijden.size(), pad.c_str());
  return 0;
}
