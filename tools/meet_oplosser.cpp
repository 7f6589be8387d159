// Prints the solver's time to prove each record's single-loop verdict, the median and the
// worst of those, and the time of the whole catalogue check with and without the hint chain.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "generation/oplosser.h"
#include "lib/controleur.h"

namespace {

using Klok = std::chrono::steady_clock;

double Millis(Klok::time_point van) {
  return std::chrono::duration<double, std::milli>(Klok::now() - van).count();
}

// Every distinct record once: 51 repeats 2.
bool Eigen(int nummer) { return nummer != 51; }

}  // namespace

int main() {
  std::vector<double> tijden;
  std::printf("number  solutions  nodes  ms\n");
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    if (!Eigen(nummer)) continue;
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    SelecteerPuzzel(nummer, antwoord, schijven);
    // Each solve is timed five times and the fastest counts, since a busy machine can make a run
    // slower than the solver needs. The start value is far above a real time in milliseconds, so
    // the first run replaces it.
    double beste = 1e9;
    OplosUitkomst uitkomst;
    for (int keer = 0; keer < 5; ++keer) {
      const Klok::time_point begin = Klok::now();
      uitkomst = TelOplossingen(schijven, LusEis::EenLus);
      beste = std::min(beste, Millis(begin));
    }
    tijden.push_back(beste);
    std::printf("%6d  %9d  %5lld  %.2f\n", nummer, uitkomst.Oplossingen,
                static_cast<long long>(uitkomst.Knopen), beste);
  }
  // The median and the worst are read by position, so the times must be in order: of 51 times,
  // index 25 is the middle one.
  std::sort(tijden.begin(), tijden.end());
  std::printf("proof median %.2f ms, worst %.2f ms over %zu records\n", tijden[tijden.size() / 2],
              tijden.back(), tijden.size());

  // This pass times all numbers, 51 included, and adds up the faults of the whole catalogue, of
  // each record and of its size.
  Klok::time_point begin = Klok::now();
  std::size_t fouten = ControleerCatalogus().size();
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    SelecteerPuzzel(nummer, antwoord, schijven);
    fouten += ControleerRecord(antwoord, schijven, EisVan(nummer).Lussen).size();
    fouten += ControleerMaat(nummer, antwoord, schijven).size();
  }
  // `begin` is not set again after this, so the time printed at the end covers both this pass and
  // the hint chains.
  const double zonderKeten = Millis(begin);
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    SelecteerPuzzel(nummer, antwoord, schijven);
    fouten += ControleerHintKeten(antwoord, schijven).size();
  }
  std::printf("catalogue check of all 52 numbers: %.1f ms, with the hint chains %.1f ms; %zu faults\n",
              zonderKeten, Millis(begin), fouten);
  return 0;
}
