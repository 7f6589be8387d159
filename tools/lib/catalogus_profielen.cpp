#include "catalogus_profielen.h"

namespace {

Profiel VastProfiel(int nummer, int lengte, int binnen, CijferTelling cijfers, int minMoeilijkheid,
                    int maxMoeilijkheid) {
  Profiel p;
  p.MinMoeilijkheid = minMoeilijkheid;
  p.MaxMoeilijkheid = maxMoeilijkheid;
  p.Nummer = nummer;
  p.Lengte = lengte;
  p.Binnen = binnen;
  p.Cijfers = cijfers;
  p.Getallen = Som(cijfers);
  p.Vast = true;
  p.Zaad = static_cast<std::uint64_t>(nummer) * 1000003u;
  return p;
}

}  // namespace

std::vector<Profiel> CatalogusProfielen() {
  // The difficulty windows follow the free records that end up around each number; the last
  // puzzle asks for a hard one without reaching the hardest free ones, which its row makes rare.
  std::vector<Profiel> profielen = {
      VastProfiel(2, 487, 130, {0, 0, 17, 33, 40, 34}, 0, 84),
      VastProfiel(7, 428, 150, {0, 11, 26, 25, 34, 20}, 80, 92),
      VastProfiel(18, 495, 138, {0, 0, 6, 49, 48, 32}, 98, 108),
      VastProfiel(26, 465, 122, {0, 6, 14, 27, 34, 29}, 106, 116),
      VastProfiel(47, 451, 145, {0, 4, 21, 56, 35, 19}, 124, 140),
      VastProfiel(52, 459, 128, {0, 4, 19, 37, 39, 23}, 120, 1000),
  };
  Profiel twee = VastProfiel(20, 498, 150, {0, 0, 11, 35, 47, 28}, 98, 110);
  twee.GatLengte = 57;
  profielen.push_back(twee);

  // The free records spread over the allowed lengths and sizes; the steps are coprime with the
  // count so that long answers do not always come with many numbers or a fat inside.
  constexpr int kVrij = 43;
  // Zeros are the rarest number: twelve in the whole catalogue, two of them puzzle 1's, and
  // none in the other fixed rows.
  constexpr int kVrijeNullen = 12 - 2;
  for (int i = 0; i < kVrij; ++i) {
    Profiel p;
    p.Lengte = 430 + (i * 17 % kVrij) * 62 / (kVrij - 1);
    const int krap = (p.Lengte + 2) / 4 + 8;  // a little above the fewest discs a border this long can hold
    p.Binnen = krap + (i * 7 % kVrij) * (272 - 2 * krap) / (kVrij - 1);
    p.Getallen = 113 + (i * 11 % kVrij) * 20 / (kVrij - 1);
    // The mix of the fixed rows, tilted a little from record to record, and the free zeros
    // spread evenly over the free records, one in about every fourth.
    const int kant = i % 5 - 2;
    const int nullen = (i + 1) * kVrijeNullen / kVrij - i * kVrijeNullen / kVrij;
    p.Cijfers = {nullen, 3 + (i % 3), 16 - kant, 37 + kant, 38 - kant, 26 + kant};
    p.Zaad = 7777u + static_cast<std::uint64_t>(i) * 1000003u;
    profielen.push_back(p);
  }
  return profielen;
}
