// Nothing of a game lives outside the objects its front end owns, so two games run side by
// side in one process without touching each other.
#include <gtest/gtest.h>

#include "lib/spel_op_bal.h"

namespace {

TEST(TweeSpellen, TapsHintsAndAReloadInOneLeaveTheOtherAlone) {
  SpelOpBal a;
  SpelOpBal b;
  a.store.Write("SchermKleur", 3);
  b.store.Write("NummerSpel", 30);
  b.store.Write("SchermKleur", 5);
  a.StartEnBouw();
  b.StartEnBouw();
  const BordStand b_voor = b.Bord();
  const scene::MemoryStore b_opslag = b.store;

  for (const int lijn : {1, 2, 3, 400, 400}) a.Tik(lijn);
  a.Druk(a.Panelen().HintKnop());
  a.Wacht(8);
  a.platform.RequestReload();
  a.HerlaadEnBouw();

  EXPECT_EQ(a.Bord().SpelNummer, 1);
  int beslist = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    beslist += a.Bord().SpeelWaarden[n] != LijnStand::Dun ? 1 : 0;
    EXPECT_EQ(a.store.Read(OpslagSpellen::StandSleutel(n)), a.Bord().SpeelWaarden[n]) << n;
  }
  EXPECT_GE(beslist, 4);
  EXPECT_EQ(b.Bord().SpelNummer, 30);
  EXPECT_EQ(b.Bord().SpeelWaarden, b_voor.SpeelWaarden);
  EXPECT_EQ(b.Bord().FoutTeller, b_voor.FoutTeller);
  EXPECT_EQ(b.store.Keys(), b_opslag.Keys());
  EXPECT_TRUE(b.spel.BordNeemtTikken());
  for (const int lijn : {1, 2, 3, 400}) {
    EXPECT_TRUE(b.Zichtbaar(b.Stuk(lijn, 0))) << lijn;
    EXPECT_FALSE(b.Zichtbaar(b.Stuk(lijn, 1))) << lijn;
  }

  // And the other way round: b's tap is b's alone.
  b.Tik(1);
  EXPECT_EQ(b.Bord().SpeelWaarden[1], LijnStand::Dik);
  EXPECT_EQ(b.store.Read(OpslagSpellen::StandSleutel(1)), LijnStand::Dik);
  const int a_lijn1 = a.Bord().SpeelWaarden[1];
  a.Tik(1);
  EXPECT_EQ(a.Bord().SpeelWaarden[1], VolgendeTikStand(a_lijn1));
  EXPECT_EQ(b.Bord().SpeelWaarden[1], LijnStand::Dik);
}

}  // namespace
