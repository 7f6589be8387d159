/*
 * Places the ball's discs by walking over 180 small triangles. Each triangle gives a disc at its
 * middle, those above 120 a second one at their first corner, and the first of each group one at
 * its second corner. The steps pass their values through members: corners first, then X, Y, Z and
 * SchijfNummer, which ProduceerSchijf reads and overwrites, so each disc must be finished before
 * the next is set up.
 */
#include <cmath>
#include <string>

#include "board/icosaeder.h"
#include "screens/spel_opzet.h"

void SpelOpzet::DoorloopDeDriehoeken() {
  const auto& driehoeken = KleineDriehoeken();
  const auto& punten = WandelCoordinaten();
  SchijfT = 240;
  for (int t = 1; t <= 180; ++t) {
    DriehoekNummer = t;
    const Punt3 h1 = punten[driehoeken[t].Hoek1];
    const Punt3 h2 = punten[driehoeken[t].Hoek2];
    const Punt3 h3 = punten[driehoeken[t].Hoek3];
    x1 = h1.x, y1 = h1.y, z1 = h1.z;
    x2 = h2.x, y2 = h2.y, z2 = h2.z;
    x3 = h3.x, y3 = h3.y, z3 = h3.z;
    MaakSchijf();
    if (IsEersteVanGroep(t)) MaakSchijfCenter();
  }
  x1 = y1 = z1 = x2 = y2 = z2 = x3 = y3 = z3 = 0;
  DriehoekNummer = 0;
}

void SpelOpzet::MaakSchijf() {
  xk1 = (x2 + x3) / 2, yk1 = (y2 + y3) / 2, zk1 = (z2 + z3) / 2;
  xk2 = (x3 + x1) / 2, yk2 = (y3 + y1) / 2, zk2 = (z3 + z1) / 2;
  xk3 = (x1 + x2) / 2, yk3 = (y1 + y2) / 2, zk3 = (z1 + z2) / 2;
  // The three midpoints add up to x1 + x2 + x3, three times the triangle's middle. The corner
  // discs use a factor 3 to match, because f also sets the disc's size.
  X = xk1 + xk2 + xk3;
  Y = yk1 + yk2 + yk3;
  Z = zk1 + zk2 + zk3;
  SchijfNummer = DriehoekNummer;
  ProduceerSchijf();
  if (DriehoekNummer > 120) MaakSchijfVijfKant();
}

void SpelOpzet::MaakSchijfVijfKant() {
  X = 3 * x1;
  Y = 3 * y1;
  Z = 3 * z1;
  // Triangle 121 gives disc 181 and triangle 180 gives disc 240; the centre discs follow from 241.
  SchijfNummer = DriehoekNummer + 60;
  ProduceerSchijf();
}

void SpelOpzet::MaakSchijfCenter() {
  ++SchijfT;
  X = 3 * x2;
  Y = 3 * y2;
  Z = 3 * z2;
  SchijfNummer = SchijfT;
  ProduceerSchijf();
}

void SpelOpzet::ProduceerSchijf() {
  scene::SceneGraph& g = platform_.scene;
  const int n = SchijfNummer;
  s = std::sqrt(X * X + Y * Y + Z * Z);
  f = static_cast<float>(c) / s;
  X *= f;
  Y *= f;
  Z *= f;
  const Handle schijf = g.Instantiate(DeSchijf, Centrum);
  DeSchijven[n] = schijf;
  g.SetLocalPosition(schijf, {X, Y, Z});
  g.LookAt(schijf, {0, 0, 0}, scene::kUp);
  g.RotateLocal(schijf, scene::kRight, 90);
  g.SetLocalScale(schijf, {f, 0.01F * f, f});
  const int waarde = voortgang_.Bord.SchijfWaarden[n];
  if (waarde >= 0 && waarde <= 5) {
    // The digit must be in NummerText before StipNummer is instantiated for this disc.
    g.SetLabelText(NummerText, std::string(1, static_cast<char>('0' + waarde)));
    CijferSchijf[n] = g.Instantiate(StipNummer, schijf);
  }
}
