#include "generation/lus_groei.h"

#include <array>
#include <cstdlib>

#include "board/topologie.h"

namespace {

// Each disc's neighbours in order around it, so that ring entries k and k+1 touch.
struct Ringen {
  std::array<std::array<int, 6>, 273> Buur{};
  std::array<int, 273> Graad{};
};

const Ringen& DeRingen() {
  static const Ringen ringen = [] {
    const Topologie& t = DeTopologie();
    Ringen r;
    for (int d = 1; d <= AantalSchijven; ++d) {
      r.Graad[d] = d <= AantalZeshoeken ? 6 : 5;
      for (int k = 0; k < r.Graad[d]; ++k) {
        const int lijn = d <= AantalZeshoeken ? t.SchijfStreepArray[d][k] : t.HoekStreepArray[d - 260][k];
        const auto& twee = t.LijnSchijven[lijn];
        r.Buur[d][k] = twee[0] == d ? twee[1] : twee[0];
      }
    }
    return r;
  }();
  return ringen;
}

struct Kanten {
  std::array<bool, 273> Binnen{};
  std::array<bool, 273> Vast{};  // never flipped: the hole and its rim
  int Lengte = 0;
  int AantalBinnen = 0;
};

// Flipping a disc keeps both sides connected exactly when its own side forms one unbroken run
// around it and the other side is present: on a ball, a second run of its own side would be
// cut off from the first by the other side once the disc leaves.
bool MagOmslaan(const Kanten& k, int d, int& verschil) {
  const Ringen& r = DeRingen();
  const int g = r.Graad[d];
  int gelijk = 0;
  int overgangen = 0;
  for (int i = 0; i < g; ++i) {
    const bool hier = k.Binnen[r.Buur[d][i]] == k.Binnen[d];
    const bool volgende = k.Binnen[r.Buur[d][(i + 1) % g]] == k.Binnen[d];
    gelijk += hier ? 1 : 0;
    overgangen += hier && !volgende ? 1 : 0;
  }
  verschil = gelijk - (g - gelijk);
  return overgangen == 1;
}

int Energie(const Kanten& k, int lengte, int binnen) {
  const int afwijking = std::abs(k.AantalBinnen - binnen);
  return 2 * std::abs(k.Lengte - lengte) + (afwijking > 4 ? afwijking - 4 : 0);
}

// Random flips toward the asked border length and inside size; a worse state is taken now and
// then, by a fixed integer table, so the walk wanders instead of freezing in the first tight
// corner it meets.
bool Wandel(Kanten& k, int lengte, int binnen, Toeval& toeval) {
  constexpr int kMinimaleStappen = 4000;
  constexpr int kMaximaleStappen = 600000;
  constexpr int kKansOpErger[] = {1024, 300, 90, 25, 8, 2};
  for (int stap = 0; stap < kMaximaleStappen; ++stap) {
    const int nu = Energie(k, lengte, binnen);
    if (nu == 0 && stap >= kMinimaleStappen) return true;
    const int d = 1 + toeval.Onder(AantalSchijven);
    int verschil = 0;
    if (k.Vast[d] || !MagOmslaan(k, d, verschil)) continue;
    const int wasBinnen = k.AantalBinnen;
    k.Lengte += verschil;
    k.AantalBinnen += k.Binnen[d] ? -1 : 1;
    const int erger = Energie(k, lengte, binnen) - nu;
    if (erger > 0 && !toeval.Kans(erger < 6 ? kKansOpErger[erger] : 1, 1024)) {
      k.Lengte -= verschil;
      k.AantalBinnen = wasBinnen;
      continue;
    }
    k.Binnen[d] = !k.Binnen[d];
  }
  return false;
}

// The rim of a notched hole can close off pockets of the outside; they join the fixed rim, so
// that the outside is one piece and the long loop one loop.
void VulZakken(Kanten& k) {
  const Ringen& r = DeRingen();
  std::array<int, 273> stuk{};
  std::array<int, 273> grootte{};
  std::array<int, 273> wachtrij{};
  int stukken = 0;
  for (int begin = 1; begin <= AantalSchijven; ++begin) {
    if (k.Binnen[begin] || stuk[begin] != 0) continue;
    stuk[begin] = ++stukken;
    int lees = 0;
    int schrijf = 0;
    wachtrij[schrijf++] = begin;
    while (lees < schrijf) {
      const int d = wachtrij[lees++];
      for (int i = 0; i < r.Graad[d]; ++i) {
        const int e = r.Buur[d][i];
        if (k.Binnen[e] || stuk[e] != 0) continue;
        stuk[e] = stukken;
        wachtrij[schrijf++] = e;
      }
    }
    grootte[stukken] = schrijf;
  }
  int grootste = 1;
  for (int i = 2; i <= stukken; ++i) grootste = grootte[i] > grootte[grootste] ? i : grootste;
  for (int d = 1; d <= AantalSchijven; ++d) {
    if (k.Binnen[d] || stuk[d] == grootste) continue;
    k.Binnen[d] = k.Vast[d] = true;
  }
}

Kanten BeginBij(int d) {
  Kanten k;
  k.Binnen[d] = true;
  k.AantalBinnen = 1;
  k.Lengte = DeRingen().Graad[d];
  return k;
}

}  // namespace

bool GroeiLus(const LusVorm& vorm, Toeval& toeval, AntwoordRij& antwoord) {
  const Ringen& r = DeRingen();
  Kanten k = BeginBij(1 + toeval.Onder(AantalSchijven));
  if (vorm.GatLengte > 0) {
    // A border's length is odd exactly when it holds an odd number of pentagons, so a small
    // hole starts on one.
    if (vorm.GatLengte % 2 == 1) k = BeginBij(AantalZeshoeken + 1 + toeval.Onder(12));
    // Grow the hole first, then make it and its rim the fixed start of the region around it;
    // the walk treats the hole as part of the region, and it leaves the region at the end.
    Kanten gat = k;
    if (!Wandel(gat, vorm.GatLengte, vorm.GatLengte / 3, toeval)) return false;
    k = Kanten{};
    for (int d = 1; d <= AantalSchijven; ++d) {
      if (!gat.Binnen[d]) continue;
      k.Vast[d] = k.Binnen[d] = true;
      for (int i = 0; i < r.Graad[d]; ++i) {
        const int e = r.Buur[d][i];
        if (!gat.Binnen[e]) k.Vast[e] = k.Binnen[e] = true;
      }
    }
    VulZakken(k);
    for (int d = 1; d <= AantalSchijven; ++d) {
      k.AantalBinnen += k.Binnen[d] ? 1 : 0;
      for (int i = 0; i < r.Graad[d]; ++i) k.Lengte += k.Binnen[d] && !k.Binnen[r.Buur[d][i]] ? 1 : 0;
    }
    if (!Wandel(k, vorm.Lengte - vorm.GatLengte, vorm.Binnen, toeval)) return false;
    for (int d = 1; d <= AantalSchijven; ++d) k.Binnen[d] = k.Binnen[d] && !gat.Binnen[d];
  } else if (!Wandel(k, vorm.Lengte, vorm.Binnen, toeval)) {
    return false;
  }
  const Topologie& t = DeTopologie();
  antwoord.fill(0);
  for (int n = 1; n <= AantalStrepen; ++n) {
    antwoord[n] = k.Binnen[t.LijnSchijven[n][0]] != k.Binnen[t.LijnSchijven[n][1]] ? 1 : 0;
  }
  return true;
}
