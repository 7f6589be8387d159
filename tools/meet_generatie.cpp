// Generates the puzzles after the catalogue one by one, as a device does, and prints each
// one's row and time, then the median and the worst; between two days' numbers, the numbers
// that are no date are passed over.
//   meet_generatie [first number] [last number]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "generation/gemaakt.h"

int main(int argc, char** argv) {
  const int eerste = argc > 1 ? std::atoi(argv[1]) : EersteGemaaktePuzzel;
  const int laatste = argc > 2 ? std::atoi(argv[2]) : 252;
  std::vector<double> tijden;
  std::printf("number  lines  discs   0  1  2  3  4  5  difficulty  attempts  chains      ms\n");
  for (int nummer = eerste; nummer <= laatste; ++nummer) {
    if (!IsGemaakt(nummer)) continue;
    const auto begin = std::chrono::steady_clock::now();
    const GeneratorUitkomst u = GenereerPuzzel(nummer);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    tijden.push_back(ms);
    const CijferTelling c = Tel(u.Schijven);
    int lijnen = 0;
    for (int n = 1; n <= 810; ++n) lijnen += u.Antwoord[n];
    std::printf("%6d  %5d  %5d  %2d %2d %2d %2d %2d %2d  %10d  %8d  %6d  %6.0f\n", nummer, lijnen, Som(c), c[0], c[1],
                c[2], c[3], c[4], c[5], Moeilijkheid(u.Keten), u.Pogingen, u.Ketens, ms);
    std::fflush(stdout);
  }
  std::sort(tijden.begin(), tijden.end());
  std::printf("generation per puzzle: median %.0f ms, worst %.0f ms over %zu puzzles\n", tijden[tijden.size() / 2],
              tijden.back(), tijden.size());
  return 0;
}
