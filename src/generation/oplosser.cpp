#include "generation/oplosser.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <utility>

#include "board/topologie.h"

namespace {

using Klein = std::int16_t;

// The ball's vertices numbered 0..539: each line's two ends, and each vertex's three lines.
struct PuntTabellen {
  std::array<std::array<Klein, 2>, 811> Einden{};
  std::array<std::array<Klein, 3>, AantalHoekpunten> Strepen{};
};

const PuntTabellen& DePunten() {
  static const PuntTabellen tabellen = [] {
    const Topologie& t = DeTopologie();
    PuntTabellen p;
    std::map<std::array<int, 3>, int> nummers;
    std::array<int, AantalHoekpunten> gevuld{};
    for (int n = 1; n <= AantalStrepen; ++n) {
      for (int kant = 0; kant < 2; ++kant) {
        // A vertex is known by the three discs that meet there.
        std::array<int, 3> drie{t.LijnSchijven[n][0], t.LijnSchijven[n][1],
                                t.LijnEinden[n][kant]};
        std::sort(drie.begin(), drie.end());
        const int v = nummers.try_emplace(drie, static_cast<int>(nummers.size())).first->second;
        p.Einden[n][kant] = static_cast<Klein>(v);
        p.Strepen[v][gevuld[v]++] = static_cast<Klein>(n);
      }
    }
    return p;
  }();
  return tabellen;
}

constexpr std::int8_t Open = -1;
// Planned checks: vertices 0..539, then discs by number, then lines by number.
constexpr int LijnPlan = AantalHoekpunten + 273;

// Depth-first search over the lines with propagation after every choice. All state lives in
// fixed arrays; every change is written to a trail and undone on the way back, so the search
// allocates nothing. Thick segments are tracked as paths: each path end knows the other end
// and the path's length, which tells at once whether a new thick line would close a loop.
class Zoeker {
 public:
  Zoeker(const SchijfRij& schijven, LusEis eis, int limiet)
      : punten_(DePunten()), topo_(DeTopologie()), eis_(eis), limiet_(limiet) {
    staat_.fill(Open);
    doel_.fill(-1);
    for (int d = 1; d <= AantalZeshoeken; ++d) {
      if (schijven[d] <= 5) doel_[d] = static_cast<std::int8_t>(schijven[d]);
    }
    puntOpen_.fill(3);
    for (int d = 1; d <= AantalSchijven; ++d) {
      schijfOpen_[d] = d <= AantalZeshoeken ? 6 : 5;
      ouder_[d] = volgende_[d] = static_cast<Klein>(d);
      grootte_[d] = 1;
    }
  }

  OplosUitkomst Los() {
    for (int d = 1; d <= AantalZeshoeken; ++d) {
      if (doel_[d] >= 0) Plan(AantalHoekpunten + d);
    }
    if (Propageer()) Zoek();
    uitkomst_.Oplossingen = aantal_;
    return uitkomst_;
  }

 private:
  struct Merk {
    int Strepen;
    int Paden;
    int Unies;
    bool Dicht;
  };
  struct PadWijziging {
    Klein Punt, Partner, Lengte;
  };

  void Plan(int eis) { wachtrij_[wachtLengte_++] = static_cast<Klein>(eis); }

  bool Zet(int n, std::int8_t w) {
    if (staat_[n] != Open) return staat_[n] == w;
    const int a = punten_.Einden[n][0];
    const int b = punten_.Einden[n][1];
    int ea = a, eb = b, lengte = 1;
    bool sluit = false;
    if (w == 1) {
      if (dicht_ || puntAan_[a] == 2 || puntAan_[b] == 2) return false;
      if (puntAan_[a] == 1) ea = partner_[a], lengte += lengte_[a];
      if (puntAan_[b] == 1) eb = partner_[b], lengte += lengte_[b];
      sluit = puntAan_[a] == 1 && ea == b;
      if (sluit) {
        lengte = lengte_[a] + 1;
        if (eis_ == LusEis::EenLus && dik_ + 1 != lengte) return false;
      } else {
        Bewaar(ea);
        Bewaar(eb);
        partner_[ea] = static_cast<Klein>(eb);
        partner_[eb] = static_cast<Klein>(ea);
        lengte_[ea] = lengte_[eb] = static_cast<Klein>(lengte);
      }
      ++dik_;
    }
    staat_[n] = w;
    spoor_[spoorLengte_++] = static_cast<Klein>(n);
    for (int v : punten_.Einden[n]) {
      puntAan_[v] = static_cast<std::int8_t>(puntAan_[v] + w);
      --puntOpen_[v];
      Plan(v);
    }
    for (int d : topo_.LijnSchijven[n]) {
      schijfAan_[d] = static_cast<std::int8_t>(schijfAan_[d] + w);
      --schijfOpen_[d];
      Plan(AantalHoekpunten + d);
    }
    if (!Verenig(topo_.LijnSchijven[n][0], topo_.LijnSchijven[n][1], w)) return false;
    if (w == 0 || eis_ != LusEis::EenLus) return true;
    if (sluit) {
      // The one loop is complete: every other line stays thin.
      dicht_ = true;
      for (int m = 1; m <= AantalStrepen; ++m) {
        if (staat_[m] == Open && !Zet(m, 0)) return false;
      }
      return true;
    }
    // The line joining the two new path ends would close a loop that leaves thick lines out.
    if (dik_ != lengte) {
      for (int m : punten_.Strepen[ea]) {
        if (staat_[m] == Open && (punten_.Einden[m][0] == eb || punten_.Einden[m][1] == eb)) {
          return Zet(m, 0);
        }
      }
    }
    return true;
  }

  void Bewaar(int v) { padSpoor_[padLengte_++] = {static_cast<Klein>(v), partner_[v], lengte_[v]}; }

  template <typename Rij>
  bool ZetOpen(const Rij& strepen, std::int8_t w) {
    for (int m : strepen) {
      if (staat_[m] == Open && !Zet(m, w)) return false;
    }
    return true;
  }

  bool ControleerPunt(int v) {
    const int aan = puntAan_[v];
    const int open = puntOpen_[v];
    if (open == 0) return aan != 1;
    if (aan == 2 || (aan == 0 && open == 1)) return ZetOpen(punten_.Strepen[v], 0);
    if (aan == 1 && open == 1) return ZetOpen(punten_.Strepen[v], 1);
    return true;
  }

  // The count of a disc over the colour classes of its neighbours: each class other than the
  // disc's own one flips as a whole, so its lines to the disc come in one of two counts. Any
  // class whose flip every fitting combination agrees on is decided.
  bool ControleerSchijf(int d) {
    const int k = doel_[d];
    if (k < 0) return true;
    const Wortel eigen = Vind(d);
    std::array<int, 6> klasse{}, dikAls0{}, dikAls1{}, streep{}, streepVerschil{};
    int klassen = 0, vast = 0;
    for (int m : topo_.SchijfStreepArray[d]) {
      const int y = AndereSchijf(m, d);
      const Wortel w = Vind(y);
      const int verschil = w.Pariteit ^ eigen.Pariteit;
      if (w.Schijf == eigen.Schijf) {
        vast += verschil;
        continue;
      }
      int c = 0;
      while (c < klassen && klasse[c] != w.Schijf) ++c;
      if (c == klassen) {
        klasse[klassen++] = w.Schijf;
        streep[c] = m;
        streepVerschil[c] = verschil;
      }
      (verschil ? dikAls0 : dikAls1)[c] += 1;
    }
    if (klassen == 0) return vast == k;
    int altijd = (1 << klassen) - 1, nooit = altijd;
    bool past = false;
    for (int keuze = 0; keuze < (1 << klassen); ++keuze) {
      int som = vast;
      for (int c = 0; c < klassen; ++c) som += (keuze >> c & 1) ? dikAls1[c] : dikAls0[c];
      if (som != k) continue;
      past = true;
      altijd &= keuze;
      nooit &= ~keuze;
    }
    if (!past) return false;
    for (int c = 0; c < klassen; ++c) {
      const bool omgedraaid = altijd >> c & 1;
      if (!omgedraaid && !(nooit >> c & 1)) continue;
      if (!Zet(streep[c], static_cast<std::int8_t>(streepVerschil[c] ^ omgedraaid))) return false;
    }
    return true;
  }

  int AndereSchijf(int m, int d) const {
    return topo_.LijnSchijven[m][0] == d ? topo_.LijnSchijven[m][1] : topo_.LijnSchijven[m][0];
  }

  struct Wortel {
    int Schijf;
    int Pariteit;
  };

  Wortel Vind(int d) const {
    int p = 0;
    while (ouder_[d] != d) {
      p ^= pariteit_[d];
      d = ouder_[d];
    }
    return {d, p};
  }

  // Both discs of a line get colours that differ exactly when the line is thick. Merging two
  // colour classes decides every open line between them, which is planned for later.
  bool Verenig(int d, int e, int w) {
    const Wortel a = Vind(d);
    const Wortel b = Vind(e);
    if (a.Schijf == b.Schijf) return (a.Pariteit ^ b.Pariteit) == w;
    const bool aKlein = grootte_[a.Schijf] < grootte_[b.Schijf];
    const int klein = aKlein ? a.Schijf : b.Schijf;
    const int groot = aKlein ? b.Schijf : a.Schijf;
    int x = klein;
    do {
      for (int m : StrepenVan(x)) {
        const int y = AndereSchijf(m, x);
        if (staat_[m] == Open && Vind(y).Schijf == groot) Plan(LijnPlan + m);
      }
      x = volgende_[x];
    } while (x != klein);
    ouder_[klein] = static_cast<Klein>(groot);
    pariteit_[klein] = static_cast<std::int8_t>(a.Pariteit ^ b.Pariteit ^ w);
    grootte_[groot] = static_cast<Klein>(grootte_[groot] + grootte_[klein]);
    std::swap(volgende_[klein], volgende_[groot]);
    unieSpoor_[unieLengte_++] = {static_cast<Klein>(klein), static_cast<Klein>(groot)};
    return true;
  }

  bool ControleerKant(int n) {
    if (staat_[n] != Open) return true;
    const Wortel a = Vind(topo_.LijnSchijven[n][0]);
    const Wortel b = Vind(topo_.LijnSchijven[n][1]);
    return Zet(n, static_cast<std::int8_t>(a.Pariteit ^ b.Pariteit));
  }

  std::span<const TopologieNummer> StrepenVan(int d) const {
    if (d <= AantalZeshoeken) return topo_.SchijfStreepArray[d];
    return topo_.HoekStreepArray[d - AantalZeshoeken];
  }

  bool Propageer() {
    while (wachtLengte_ > 0) {
      const int eis = wachtrij_[--wachtLengte_];
      const bool goed = eis < AantalHoekpunten               ? ControleerPunt(eis)
                        : eis < LijnPlan                  ? ControleerSchijf(eis - AantalHoekpunten)
                                                            : ControleerKant(eis - LijnPlan);
      if (!goed) return false;
    }
    return true;
  }

  Merk Nu() const { return {spoorLengte_, padLengte_, unieLengte_, dicht_}; }

  void Herstel(const Merk& merk) {
    while (spoorLengte_ > merk.Strepen) {
      const int n = spoor_[--spoorLengte_];
      const std::int8_t w = staat_[n];
      for (int v : punten_.Einden[n]) {
        puntAan_[v] = static_cast<std::int8_t>(puntAan_[v] - w);
        ++puntOpen_[v];
      }
      for (int d : topo_.LijnSchijven[n]) {
        schijfAan_[d] = static_cast<std::int8_t>(schijfAan_[d] - w);
        ++schijfOpen_[d];
      }
      dik_ -= w;
      staat_[n] = Open;
    }
    while (padLengte_ > merk.Paden) {
      const PadWijziging& p = padSpoor_[--padLengte_];
      partner_[p.Punt] = p.Partner;
      lengte_[p.Punt] = p.Lengte;
    }
    while (unieLengte_ > merk.Unies) {
      const auto [klein, groot] = unieSpoor_[--unieLengte_];
      ouder_[klein] = klein;
      pariteit_[klein] = 0;
      grootte_[groot] = static_cast<Klein>(grootte_[groot] - grootte_[klein]);
      std::swap(volgende_[klein], volgende_[groot]);
    }
    dicht_ = merk.Dicht;
    wachtLengte_ = 0;
  }

  // Failed-line lookahead: a line whose one value fails at once takes the other, until no
  // line changes. The last sweep also picks the line to branch on: the one whose two values
  // each decide the most lines. False when the board itself fails.
  bool Verken() {
    bool veranderd = true;
    while (veranderd) {
      veranderd = false;
      keuze_ = 0;
      long beste = -1;
      for (int n = 1; n <= AantalStrepen; ++n) {
        if (staat_[n] != Open) continue;
        std::array<int, 2> gevolgen{};
        for (std::int8_t w : {std::int8_t{1}, std::int8_t{0}}) {
          const Merk merk = Nu();
          const bool goed = Zet(n, w) && Propageer();
          gevolgen[w] = spoorLengte_ - merk.Strepen;
          Herstel(merk);
          if (goed) continue;
          if (!Zet(n, static_cast<std::int8_t>(1 - w)) || !Propageer()) return false;
          veranderd = true;
          break;
        }
        const long waarde = static_cast<long>(gevolgen[0]) * gevolgen[1];
        if (staat_[n] == Open && waarde > beste) beste = waarde, keuze_ = n;
      }
    }
    return true;
  }

  void Zoek() {
    ++uitkomst_.Knopen;
    if (!Verken()) return;
    const int n = keuze_;
    if (n == 0) {
      if (dik_ > 0) {
        if (aantal_ < 2) {
          AntwoordRij& rij = aantal_ == 0 ? uitkomst_.Eerste : uitkomst_.Tweede;
          for (int m = 1; m <= AantalStrepen; ++m) rij[m] = staat_[m];
        }
        ++aantal_;
      }
      return;
    }
    for (std::int8_t w : {std::int8_t{1}, std::int8_t{0}}) {
      const Merk merk = Nu();
      if (Zet(n, w) && Propageer()) Zoek();
      Herstel(merk);
      if (aantal_ >= limiet_) return;
    }
  }

  const PuntTabellen& punten_;
  const Topologie& topo_;
  const LusEis eis_;
  const int limiet_;
  int aantal_ = 0;
  int keuze_ = 0;
  OplosUitkomst uitkomst_;

  std::array<std::int8_t, 811> staat_{};
  std::array<std::int8_t, 273> doel_{};
  std::array<std::int8_t, AantalHoekpunten> puntAan_{}, puntOpen_{};
  std::array<std::int8_t, 273> schijfAan_{}, schijfOpen_{};
  std::array<Klein, AantalHoekpunten> partner_{}, lengte_{};
  int dik_ = 0;
  // Disc colours, inside or outside the loops, as a union-find with parities: a line is
  // thick exactly when its two discs differ. No path compression, so a union undoes.
  std::array<Klein, 273> ouder_{}, grootte_{}, volgende_{};
  std::array<std::int8_t, 273> pariteit_{};
  std::array<std::array<Klein, 2>, 273> unieSpoor_{};
  int unieLengte_ = 0;
  bool dicht_ = false;

  std::array<Klein, 811> spoor_{};
  int spoorLengte_ = 0;
  std::array<PadWijziging, 2 * 811> padSpoor_{};
  int padLengte_ = 0;
  // Every assignment plans its two vertices and two discs, and a propagation assigns each
  // line at most once, so this bound holds with room for the first plan of all discs.
  std::array<Klein, 5 * 811 + 273> wachtrij_{};
  int wachtLengte_ = 0;
};

}  // namespace

OplosUitkomst TelOplossingen(const SchijfRij& schijven, LusEis eis, int limiet) {
  Zoeker zoeker(schijven, eis, limiet);
  return zoeker.Los();
}
