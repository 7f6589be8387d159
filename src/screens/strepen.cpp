/*
 * Builds the board's lines, one for each pair of neighbouring discs, and shows each in its saved
 * state. MaakAlleStrepen walks the neighbour table and leaves the second disc in B, which
 * MaakStreep reads beside its argument d. The running StreepNr ties a line's pieces, press handler
 * and saved value together. The discs must already stand in place, since the line's position is
 * worked out from theirs.
 */
#include "screens/spel_opzet.h"

void SpelOpzet::MaakAlleStrepen() {
  StreepNr = 0;
  for (int d = 1; d <= 180; ++d) {
    for (int j = 0; j < 6; ++j) {
      B = BurenArray[d][j];
      // A pair listed from both sides passes once: discs 3 and 7 get their line at d = 3, not at d
      // = 7.
      if (B > d) MaakStreep(d);
    }
  }
}

void SpelOpzet::MaakStreep(int d) {
  scene::SceneGraph& g = platform_.scene;
  const int n = ++StreepNr;
  bool eerste = true;
  for (int i = 0; i < 6; ++i) {
    for (int k = 0; k < 6; ++k) {
      if (BurenArray[d][i] != BurenArray[B][k]) continue;
      // The first shared neighbour goes to RB, the last to LB. Each forms a triangle with d and B,
      // and the line joins the centres of those two triangles.
      if (eerste) RB = BurenArray[d][i];
      eerste = false;
      LB = BurenArray[d][i];
    }
  }
  const scene::Vec3 pd = g.WorldPosition(DeSchijven[d]);
  const scene::Vec3 pb = g.WorldPosition(DeSchijven[B]);
  RE = (pd + pb + g.WorldPosition(DeSchijven[RB])) * 0.3333333F;
  LE = (pd + pb + g.WorldPosition(DeSchijven[LB])) * 0.3333333F;
  LS = scene::Length(RE - LE) * 0.5F;
  SM = (RE + LE) * 0.5F;

  auto& stukken = StreepVerzameling[n];
  const scene::Vec3 as = RE - LE;
  stukken[0] = g.Instantiate(Streep, Centrum);
  g.SetUpAxis(stukken[0], as);
  g.SetWorldPosition(stukken[0], SM);
  g.SetLocalScale(stukken[0], {0.035F, LS, 0.035F});
  stukken[1] = g.Instantiate(Streep, Centrum);
  g.SetUpAxis(stukken[1], as);
  g.SetWorldPosition(stukken[1], SM);
  g.SetLocalScale(stukken[1], {0.15F, LS + 0.03F, 0.15F});
  g.SetShown(stukken[1], false);
  stukken[2] = g.Instantiate(Punt, Centrum);
  g.SetWorldPosition(stukken[2], SM);
  g.SetLocalScale(stukken[2], {0.15F, 0.15F, 0.15F});
  g.SetShown(stukken[2], false);
  stukken[3] = g.Instantiate(PuntTransparant, Centrum);
  g.SetWorldPosition(stukken[3], SM);

  BuurSchijf1 = d;
  BuurSchijf2 = B;
  handlers_.emplace_back(*this, StreepNr, BuurSchijf1, BuurSchijf2);
  g.SetPressHandler(stukken[3], &handlers_.back());

  const int stand = voortgang_.Bord.SpeelWaarden[n];
  if (stand == LijnStand::Dik) {
    g.SetShown(stukken[0], false);
    g.SetShown(stukken[1], true);
  }
  if (stand == LijnStand::Punt) g.SetShown(stukken[2], true);
}
