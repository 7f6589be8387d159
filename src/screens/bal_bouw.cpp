/*
 * Builds the ball's objects from the templates in two passes. The discs come first: points of the
 * small triangles are pushed out to the ball's surface and get a disc, with a number marker where
 * the value asks for one. The lines come second and need the finished discs, because their ends
 * are worked out from disc positions in the scene. Handles go into the caller's arrays under the
 * disc or line number.
 */
#include "screens/bal_bouw.h"

#include <cmath>
#include <string>

#include "board/icosaeder.h"

namespace {
// The ball's radius.
constexpr float c = 5;

scene::Vec3 Vec(const Plek3& p) { return {p.x, p.y, p.z}; }
}  // namespace

// One walk yields three ranges of numbers. Triangle t gives disc t; triangles 121..180 also give
// disc t + 60, so 121 makes 181 and 180 makes 240; the first triangle of a group takes the next
// number from 241 on.
void BalBouw::MaakAlleSchijven(const SchijfRij& SchijfWaarden, Schijven& DeSchijven, Schijven& CijferSchijf) const {
  const auto& driehoeken = KleineDriehoeken();
  const auto& punten = WandelCoordinaten();
  int SchijfT = 240;
  for (int t = 1; t <= 180; ++t) {
    const Driehoek d{Vec(punten[driehoeken[t].Hoek1]), Vec(punten[driehoeken[t].Hoek2]), Vec(punten[driehoeken[t].Hoek3])};
    MaakSchijf(t, d, SchijfWaarden, DeSchijven, CijferSchijf);
    if (IsEersteVanGroep(t)) MaakSchijfCenter(++SchijfT, d, SchijfWaarden, DeSchijven, CijferSchijf);
  }
}

void BalBouw::MaakSchijf(int DriehoekNummer, const Driehoek& d, const SchijfRij& waarden, Schijven& schijven,
                         Schijven& cijfers) const {
  // The sum of the three side midpoints.
  const scene::Vec3 k1 = (d.hoek2 + d.hoek3) * 0.5F;
  const scene::Vec3 k2 = (d.hoek3 + d.hoek1) * 0.5F;
  const scene::Vec3 k3 = (d.hoek1 + d.hoek2) * 0.5F;
  ProduceerSchijf(DriehoekNummer, k1 + k2 + k3, waarden, schijven, cijfers);
  if (DriehoekNummer > 120) MaakSchijfVijfKant(DriehoekNummer, d, waarden, schijven, cijfers);
}

void BalBouw::MaakSchijfVijfKant(int DriehoekNummer, const Driehoek& d, const SchijfRij& waarden, Schijven& schijven,
                                 Schijven& cijfers) const {
  // The factor 3 matches the midpoint sum in MaakSchijf, which equals the three corners added
  // together. ProduceerSchijf derives the disc's size from this length, so a bare corner would
  // give a disc three times as large.
  ProduceerSchijf(DriehoekNummer + 60, d.hoek1 * 3.0F, waarden, schijven, cijfers);
}

void BalBouw::MaakSchijfCenter(int SchijfT, const Driehoek& d, const SchijfRij& waarden, Schijven& schijven,
                               Schijven& cijfers) const {
  ProduceerSchijf(SchijfT, d.hoek2 * 3.0F, waarden, schijven, cijfers);
}

void BalBouw::ProduceerSchijf(int SchijfNummer, scene::Vec3 XYZ, const SchijfRij& waarden, Schijven& schijven,
                              Schijven& cijfers) const {
  scene::SceneGraph& g = scene_;
  float X = XYZ.x, Y = XYZ.y, Z = XYZ.z;
  const float s = std::sqrt(X * X + Y * Y + Z * Z);
  // One factor does two jobs: it brings the point to the radius and it sizes the disc. A sum of
  // length 15 gives f = 1/3, so the point lands at distance 5 and the disc is scaled to a third.
  // The point must not be the origin, which has no direction.
  const float f = c / s;
  X *= f;
  Y *= f;
  Z *= f;
  const Handle schijf = g.Instantiate(sjablonen_.DeSchijf, centrum_);
  schijven[SchijfNummer] = schijf;
  g.SetLocalPosition(schijf, {X, Y, Z});
  g.LookAt(schijf, {0, 0, 0}, scene::kUp);
  // After LookAt the disc faces the centre edge-on; this quarter turn about its own right axis
  // lays its thin y axis along the radius, so it lies flat on the ball. The turn is local and has
  // to follow LookAt.
  g.RotateLocal(schijf, scene::kRight, 90);
  g.SetLocalScale(schijf, {f, 0.01F * f, f});
  const int waarde = waarden[SchijfNummer];
  if (waarde >= 0 && waarde <= 5) {
    // The digit goes into the template's text before the marker is instantiated, so the marker is
    // made while the template shows this disc's value.
    g.SetLabelText(sjablonen_.NummerText, std::string(1, static_cast<char>('0' + waarde)));
    cijfers[SchijfNummer] = g.Instantiate(sjablonen_.StipNummer, schijf);
  }
}

void BalBouw::MaakAlleStrepen(const Schijven& DeSchijven, const StandRij& SpeelWaarden, Strepen& StreepVerzameling) const {
  const BurenTabel& BurenArray = DeTopologie().BurenArray;
  int StreepNr = 0;
  for (int d = 1; d <= 180; ++d) {
    for (int j = 0; j < 6; ++j) {
      const int B = BurenArray[d][j];
      // A pair of neighbours is met from both sides, and only the lower disc makes the line: 5 and
      // 9 get theirs at d = 5 and are passed over at d = 9. Skipped entries use up no line number.
      if (B > d) MaakLijn(++StreepNr, d, B, DeSchijven, SpeelWaarden, StreepVerzameling);
    }
  }
}

void BalBouw::MaakLijn(int StreepNr, int d, int B, const Schijven& schijven, const StandRij& SpeelWaarden,
                         Strepen& strepen) const {
  scene::SceneGraph& g = scene_;
  const BurenTabel& BurenArray = DeTopologie().BurenArray;
  // The two discs that border both d and B, the smaller first: the line's two ends.
  int RB = 0, LB = 0;
  bool eerste = true;
  for (int i = 0; i < 6; ++i) {
    for (int k = 0; k < 6; ++k) {
      // RB keeps the first match and LB is overwritten by later ones, so it ends as the last. With
      // shared neighbours 12 and 40, both become 12 first and then LB becomes 40.
      if (BurenArray[d][i] != BurenArray[B][k]) continue;
      if (eerste) RB = BurenArray[d][i];
      eerste = false;
      LB = BurenArray[d][i];
    }
  }
  const scene::Vec3 pd = g.WorldPosition(schijven[d]);
  const scene::Vec3 pb = g.WorldPosition(schijven[B]);
  // The mean of three discs that border one another is the point where they meet, which is where
  // the line ends.
  const scene::Vec3 RE = (pd + pb + g.WorldPosition(schijven[RB])) * 0.3333333F;
  const scene::Vec3 LE = (pd + pb + g.WorldPosition(schijven[LB])) * 0.3333333F;
  const float LS = scene::Length(RE - LE) * 0.5F;
  const scene::Vec3 SM = (RE + LE) * 0.5F;

  auto& stukken = strepen[StreepNr];
  const scene::Vec3 as = RE - LE;
  stukken[0] = g.Instantiate(sjablonen_.Streep, centrum_);
  g.SetUpAxis(stukken[0], as);
  g.SetWorldPosition(stukken[0], SM);
  g.SetLocalScale(stukken[0], {0.035F, LS, 0.035F});
  stukken[1] = g.Instantiate(sjablonen_.Streep, centrum_);
  g.SetUpAxis(stukken[1], as);
  g.SetWorldPosition(stukken[1], SM);
  g.SetLocalScale(stukken[1], {0.15F, LS + 0.03F, 0.15F});
  g.SetShown(stukken[1], false);
  stukken[2] = g.Instantiate(sjablonen_.Punt, centrum_);
  g.SetWorldPosition(stukken[2], SM);
  g.SetLocalScale(stukken[2], {0.15F, 0.15F, 0.15F});
  g.SetShown(stukken[2], false);
  stukken[3] = g.Instantiate(sjablonen_.PuntTransparant, centrum_);
  g.SetWorldPosition(stukken[3], SM);

  const int stand = SpeelWaarden[StreepNr];
  if (stand == LijnStand::Dik) {
    g.SetShown(stukken[0], false);
    g.SetShown(stukken[1], true);
  }
  if (stand == LijnStand::Punt) g.SetShown(stukken[2], true);
}
