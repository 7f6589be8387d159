/*
 * Makes the catalogue in two steps: GenereerProfielen runs the generator over the profiles in
 * parallel, and StelSamen gives the results their puzzle numbers. The position in the list ties
 * the steps together, as result i belongs to profile i and the catalogue refers to it by that
 * index.
 */
#include "catalogus_opbouw.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

std::vector<GemaaktRecord> GenereerProfielen(const std::vector<Profiel>& profielen, int draden) {
  std::vector<GemaaktRecord> gemaakt(profielen.size());
  std::atomic<std::size_t> volgende{0};
  auto werker = [&] {
    // The atomic counter hands out each index once. A thread writes only the element it drew and
    // the vector no longer grows, so no lock is needed.
    for (std::size_t i = volgende++; i < profielen.size(); i = volgende++) {
      const auto begin = std::chrono::steady_clock::now();
      gemaakt[i].Doel = profielen[i];
      gemaakt[i].Uitkomst = Genereer(profielen[i]);
      gemaakt[i].Seconden = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
  };
  std::vector<std::thread> werkers;
  for (int i = 0; i < std::max(draden, 1); ++i) werkers.emplace_back(werker);
  // The threads use this function's locals by reference, so all must end before it returns.
  for (std::thread& w : werkers) w.join();
  return gemaakt;
}

Catalogus StelSamen(const PuzzelGegevens& puzzelEen, const std::vector<GemaaktRecord>& gemaakt) {
  Catalogus c;
  c.GemaaktVanPuzzel.fill(-1);
  std::vector<int> vrij;
  for (int i = 0; i < static_cast<int>(gemaakt.size()); ++i) {
    const int nummer = gemaakt[static_cast<std::size_t>(i)].Doel.Nummer;
    if (nummer > 0) {
      c.GemaaktVanPuzzel[static_cast<std::size_t>(nummer - 1)] = i;
    } else {
      vrij.push_back(i);
    }
  }
  // Equal figures keep the profiles' own order, so the sort never depends on the library.
  std::stable_sort(vrij.begin(), vrij.end(), [&](int a, int b) {
    return Moeilijkheid(gemaakt[static_cast<std::size_t>(a)].Uitkomst.Keten) <
           Moeilijkheid(gemaakt[static_cast<std::size_t>(b)].Uitkomst.Keten);
  });
  auto volgendVrij = vrij.begin();
  for (int nummer = 2; nummer <= AantalPuzzels; ++nummer) {
    int& plek = c.GemaaktVanPuzzel[static_cast<std::size_t>(nummer - 1)];
    // Number 2 has its index by the time 51 comes up, so 51 copies it and uses up no free record.
    if (nummer == 51) plek = c.GemaaktVanPuzzel[1];
    // Fills the places still at -1, easiest first. With 7, 18, 20, 26 and 47 fixed, 3..50 leaves
    // 43 places for the 43 free profiles.
    if (plek < 0 && volgendVrij != vrij.end()) plek = *volgendVrij++;
  }

  c.Records.push_back(puzzelEen);
  c.RecordVanPuzzel[0] = 0;
  for (int nummer = 2; nummer <= AantalPuzzels; ++nummer) {
    const std::size_t i = static_cast<std::size_t>(nummer - 1);
    if (nummer == 51) {
      // No record is added for 51, so the record index falls one behind from here: 52 gets index
      // 50.
      c.RecordVanPuzzel[i] = c.RecordVanPuzzel[1];
      continue;
    }
    const GeneratorUitkomst& u = gemaakt[static_cast<std::size_t>(c.GemaaktVanPuzzel[i])].Uitkomst;
    c.RecordVanPuzzel[i] = static_cast<int>(c.Records.size());
    c.Records.push_back({u.Antwoord, u.Schijven});
  }
  return c;
}
