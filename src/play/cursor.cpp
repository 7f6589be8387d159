#include "play/cursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/icosaeder.h"
#include "board/topologie.h"

namespace {

std::array<scene::Vec3, 273> SchijfPlaatsen() {
  const auto& driehoeken = KleineDriehoeken();
  const auto& punten = WandelCoordinaten();
  auto opBal = [](Plek3 p) { return scene::Normalized(scene::Vec3{p.x, p.y, p.z}) * kCursorBalStraal; };
  std::array<scene::Vec3, 273> plaats{};
  // A small triangle's disc sits over the sum of its corners' midpoints, which is the sum of
  // its corners; the point discs over their own walk coordinates.
  for (int t = 1; t <= 180; ++t) {
    const Plek3 a = punten[driehoeken[t].Hoek1];
    const Plek3 b = punten[driehoeken[t].Hoek2];
    const Plek3 c = punten[driehoeken[t].Hoek3];
    plaats[t] = opBal({a.x + b.x + c.x, a.y + b.y + c.y, a.z + b.z + c.z});
  }
  for (int d = 181; d <= AantalSchijven; ++d) plaats[d] = opBal(punten[d]);
  return plaats;
}

// The lines around a disc: six for a hexagon, five for a pentagon.
template <class F>
void VoorLijnenVan(int schijf, F f) {
  const Topologie& t = DeTopologie();
  if (schijf <= AantalZeshoeken) {
    for (int lijn : t.SchijfStreepArray[schijf]) f(lijn);
  } else {
    for (int lijn : t.HoekStreepArray[schijf - AantalZeshoeken]) f(lijn);
  }
}

scene::Vec2 PijlRichting(Pijl pijl) {
  switch (pijl) {
    case Pijl::Op: return {0, 1};
    case Pijl::Neer: return {0, -1};
    case Pijl::Links: return {-1, 0};
    case Pijl::Rechts: return {1, 0};
  }
  return {};
}

bool IsOpen(const BordStand& bord, int schijf) {
  const int getal = bord.SchijfWaarden[schijf];
  return getal >= 0 && getal <= 5 && DikkeLijnen(bord, schijf) != getal;
}

}  // namespace

std::array<scene::Vec3, 2> LijnHoekpunten(int lijn) {
  // The discs' places only, a tenth of the lines' ends: a line's are a few additions away.
  static const std::array<scene::Vec3, 273> plaats = SchijfPlaatsen();
  const Topologie& t = DeTopologie();
  const auto [d, e] = t.LijnSchijven[lijn];
  const auto [rb, lb] = t.LijnEinden[lijn];
  // A vertex sits at the mean of its three discs, as the build puts it.
  return {(plaats[d] + plaats[e] + plaats[rb]) * (1.0F / 3), (plaats[d] + plaats[e] + plaats[lb]) * (1.0F / 3)};
}

scene::Vec3 LijnMidden(int lijn) {
  const auto [a, b] = LijnHoekpunten(lijn);
  return (a + b) * 0.5F;
}

scene::Vec2 OpScherm(const CursorZicht& zicht, scene::Vec3 opBal) {
  const scene::Vec3 wereld = scene::Rotate(zicht.bal, opBal);
  const scene::Vec3 d = scene::Rotate(scene::Conjugate(zicht.camera.rotation), wereld - zicht.camera.position);
  // The camera looks along its -z; everything of the ball lies ahead of it.
  return {d.x / -d.z, d.y / -d.z};
}

int CursorStap(int lijn, Pijl pijl, const CursorZicht& zicht) {
  const scene::Vec2 van = OpScherm(zicht, LijnMidden(lijn));
  const scene::Vec2 richting = PijlRichting(pijl);
  // Within 70 degrees of the arrow, the nearest line wins, counted longer the further it lies
  // off the arrow: the line just beside beats one across a disc in a straighter line, which
  // would leave lines that no arrow ever reaches.
  float beste = std::numeric_limits<float>::max();
  int gekozen = lijn;
  const auto& schijven = DeTopologie().LijnSchijven[lijn];
  for (int schijf : schijven) {
    VoorLijnenVan(schijf, [&](int kandidaat) {
      if (kandidaat == lijn || kandidaat == 0) return;
      const scene::Vec2 naar = OpScherm(zicht, LijnMidden(kandidaat));
      const float dx = naar.x - van.x, dy = naar.y - van.y;
      const float lengte = std::hypot(dx, dy);
      if (lengte <= 0) return;
      const float cosinus = (dx * richting.x + dy * richting.y) / lengte;
      if (cosinus < 0.342F) return;  // cos 70°
      const float maat = lengte * (1 + 4 * (1 - cosinus));
      if (maat < beste) beste = maat, gekozen = kandidaat;
    });
  }
  return gekozen;
}

scene::Quat CursorInBeeld(scene::Quat bal, int lijn, const scene::Camera& camera) {
  const scene::Vec3 nu = scene::Rotate(bal, LijnMidden(lijn));
  return scene::Normalized(scene::FromTo(nu, camera.position) * bal);
}

std::vector<Pijl> CursorWeg(int van, int naar, scene::Quat bal, const scene::Camera& camera) {
  // Where an arrow leads depends on how the ball stands, so a line is searched on from with
  // each of the first two clearly different ways the ball stood when a way reached it.
  constexpr std::size_t kStanden = 2;
  struct Stand {
    int lijn;
    scene::Quat bal;
    int vorige;  // the stand this one came from, -1 for the start
    Pijl pijl;
  };
  auto verschil = [](scene::Quat a, scene::Quat b) { return std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z); };
  std::vector<Stand> rij{{van, CursorInBeeld(bal, van, camera), -1, Pijl::Op}};
  std::vector<std::vector<scene::Quat>> gezien(811);
  gezien[static_cast<std::size_t>(van)].push_back(rij[0].bal);
  for (std::size_t i = 0; i < rij.size() && van != naar; ++i) {
    for (Pijl pijl : {Pijl::Op, Pijl::Neer, Pijl::Links, Pijl::Rechts}) {
      const Stand nu = rij[i];
      const int lijn = CursorStap(nu.lijn, pijl, {nu.bal, camera});
      const scene::Quat verder = CursorInBeeld(nu.bal, lijn, camera);
      auto& standen = gezien[static_cast<std::size_t>(lijn)];
      // cos 5°: a turn of ten degrees or more apart.
      if (standen.size() >= kStanden ||
          std::any_of(standen.begin(), standen.end(), [&](scene::Quat q) { return verschil(q, verder) > 0.9962F; })) {
        continue;
      }
      standen.push_back(verder);
      rij.push_back({lijn, verder, static_cast<int>(i), pijl});
      if (lijn != naar) continue;
      std::vector<Pijl> weg;
      for (int k = static_cast<int>(rij.size()) - 1; rij[static_cast<std::size_t>(k)].vorige >= 0; k = rij[static_cast<std::size_t>(k)].vorige) {
        weg.push_back(rij[static_cast<std::size_t>(k)].pijl);
      }
      std::reverse(weg.begin(), weg.end());
      return weg;
    }
  }
  return {};
}

scene::Quat TussenStand(scene::Quat van, scene::Quat naar, float deel) {
  float dot = van.w * naar.w + van.x * naar.x + van.y * naar.y + van.z * naar.z;
  if (dot < 0) naar = {-naar.w, -naar.x, -naar.y, -naar.z}, dot = -dot;
  // Close turns differ too little for the angle to be found: a straight mix serves.
  if (dot > 0.9995F) {
    return scene::Normalized(scene::Quat{van.w + (naar.w - van.w) * deel, van.x + (naar.x - van.x) * deel,
                                         van.y + (naar.y - van.y) * deel, van.z + (naar.z - van.z) * deel});
  }
  const float hoek = std::acos(dot);
  const float a = std::sin((1 - deel) * hoek) / std::sin(hoek);
  const float b = std::sin(deel * hoek) / std::sin(hoek);
  return {a * van.w + b * naar.w, a * van.x + b * naar.x, a * van.y + b * naar.y, a * van.z + b * naar.z};
}

int DikkeLijnen(const BordStand& bord, int schijf) {
  int dik = 0;
  VoorLijnenVan(schijf, [&](int lijn) { dik += lijn != 0 && bord.SpeelWaarden[lijn] == LijnStand::Dik ? 1 : 0; });
  return dik;
}

int VolgendOpenCijfer(const BordStand& bord, int vanaf, bool vooruit) {
  for (int stap = 1; stap <= AantalZeshoeken; ++stap) {
    // Discs 1..260 around, starting next to `vanaf` (pentagons carry no number).
    const int rond = ((vanaf - 1 + (vooruit ? stap : -stap)) % AantalZeshoeken + AantalZeshoeken) % AantalZeshoeken;
    if (IsOpen(bord, rond + 1)) return rond + 1;
  }
  return 0;
}

int CursorLijnVan(const BordStand& bord, int schijf) {
  int eerste = 0, dun = 0;
  VoorLijnenVan(schijf, [&](int lijn) {
    if (lijn == 0) return;
    if (eerste == 0) eerste = lijn;
    if (dun == 0 && bord.SpeelWaarden[lijn] == LijnStand::Dun) dun = lijn;
  });
  return dun != 0 ? dun : eerste;
}
