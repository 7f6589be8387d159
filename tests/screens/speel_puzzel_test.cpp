// Puzzle 1 played the way the browser delivers a player's fingers: press begin and end on a
// line's press target, with frames passing in between.
#include <gtest/gtest.h>

#include <vector>

#include "play/kleur_schijf.h"
#include "play/klein_bord.h"
#include "lib/spel_op_bal.h"

namespace {

struct SpeelPuzzel : ::testing::Test {
  // A finger down on the line, a frame later up again a pixel or two further.
  void Tik(int lijn) {
    spel.platform.PressBegin(0, spel.Stuk(lijn, 3), {320, 240});
    spel.Frames(1);
    spel.platform.PressEnd(0, {321, 242});
    spel.Frames(1);
  }
  // A finger that starts on a line and drags the ball instead.
  void Sleep(int lijn) {
    spel.platform.PressBegin(0, spel.Stuk(lijn, 3), {320, 240});
    spel.Frames(3);
    spel.platform.PressEnd(0, {360, 240});
  }
  void Herlaad() {
    spel.platform.RequestReload();
    spel.HerlaadEnBouw();
  }
  std::vector<int> Lijnen(int stand) const {
    std::vector<int> v;
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (spel.Bord().SpeelWaarden[n] == stand) v.push_back(n);
    }
    return v;
  }

  // All that a player sees of the board and the counters behind it.
  struct Beeld {
    std::vector<bool> stukken;
    std::vector<bool> stippen;
    std::vector<scene::Rgba> kleuren;
    std::array<int, 811> standen{};
    int fouten = 0;
    int basis = 0;
    bool geblokkeerd = false;
  };
  Beeld Kijk() {
    Beeld b;
    const scene::SceneGraph& g = spel.platform.scene;
    for (int n = 1; n <= AantalStrepen; ++n) {
      for (int slot = 0; slot < 3; ++slot) b.stukken.push_back(g.Visible(spel.Stuk(n, slot)));
    }
    for (int d = 1; d <= AantalZeshoeken; ++d) {
      const scene::Handle stip = spel.Beeld().CijferSchijf()[d];
      if (stip == scene::kNone) continue;
      b.stippen.push_back(g.Visible(stip));
      b.kleuren.push_back(g.LabelColour(g.FindLabel(stip)));
    }
    b.standen = spel.Bord().SpeelWaarden;
    b.fouten = spel.Bord().FoutTeller;
    b.basis = spel.Bord().BasisFoutTeller;
    b.geblokkeerd = g.PressesBlocked();
    return b;
  }

  SpelOpBal spel;
};

TEST_F(SpeelPuzzel, FromAnEmptyStoreToSolvedAndBackSolvedAfterAReload) {
  spel.StartEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, 1);
  // The explanation of the first start opens and is closed, as a player would.
  spel.Wacht(2.6);
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugNaarSpelText()));

  const AntwoordRij antwoord = spel.Bord().AntwoordWaarden;
  std::vector<int> juist;
  std::vector<int> anders;
  for (int n = 1; n <= AantalStrepen; ++n) (antwoord[n] == 1 ? juist : anders).push_back(n);
  ASSERT_EQ(static_cast<int>(juist.size()), spel.Bord().BasisFoutTeller);

  // A few wrong turns on the way: a line drawn and ruled out again, a drag that is no tap.
  Tik(anders[0]);
  Tik(anders[0]);
  Sleep(juist[0]);
  EXPECT_EQ(spel.Bord().SpeelWaarden[juist[0]], 0);
  Tik(anders[1]);
  Tik(anders[1]);
  Tik(anders[1]);
  for (const int lijn : juist) Tik(lijn);

  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_EQ(Lijnen(1), juist);
  for (int n = 1; n <= AantalStrepen; ++n) {
    EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(n)), spel.Bord().SpeelWaarden[n]) << n;
    EXPECT_EQ(spel.Zichtbaar(spel.Stuk(n, 1)), antwoord[n] == 1) << n;
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 0))) << n;
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 2))) << n;
  }

  Herlaad();
  EXPECT_EQ(spel.Bord().SpelNummer, 1);
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_TRUE(spel.platform.scene.Visible(spel.Beeld().BlokkadeVoorgrond()));
  std::vector<int> zichtbaar;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (spel.Zichtbaar(spel.Stuk(n, 1))) zichtbaar.push_back(n);
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 0))) << n;
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 2))) << n;
  }
  EXPECT_EQ(zichtbaar, juist);
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (spel.Beeld().CijferSchijf()[d] != scene::kNone) {
      EXPECT_FALSE(spel.Zichtbaar(spel.Beeld().CijferSchijf()[d])) << d;
    }
  }
  // The finished board takes no more taps.
  Tik(juist[0]);
  EXPECT_EQ(spel.Bord().SpeelWaarden[juist[0]], 1);
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
}

TEST_F(SpeelPuzzel, AHalfDoneBoardComesBackAsItWasLeft) {
  spel.StartEnBouw();
  spel.Wacht(2.6);
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugNaarSpelText()));
  std::vector<int> juist;
  std::vector<int> anders;
  for (int n = 1; n <= AantalStrepen; ++n) (spel.Bord().AntwoordWaarden[n] == 1 ? juist : anders).push_back(n);
  // Half the answer drawn, some of it ruled out by mistake, wrong lines drawn, bullets.
  for (std::size_t i = 0; i < juist.size() / 2; ++i) Tik(juist[i]);
  for (std::size_t i = juist.size() / 2; i < juist.size() / 2 + 3; ++i) {
    Tik(juist[i]);
    Tik(juist[i]);
  }
  for (std::size_t i = 0; i < 40; i += 4) Tik(anders[i]);
  for (std::size_t i = 1; i < 80; i += 3) {
    Tik(anders[i]);
    Tik(anders[i]);
  }
  const Beeld voor = Kijk();
  ASSERT_GT(voor.fouten, 0);
  ASSERT_FALSE(Lijnen(1).empty());
  ASSERT_FALSE(Lijnen(2).empty());
  bool rood = false;
  bool grijs = false;
  for (const scene::Rgba& k : voor.kleuren) {
    rood = rood || k == CijferRood;
    grijs = grijs || k == CijferGrijs;
  }
  ASSERT_TRUE(rood && grijs) << "the board should show broken and satisfied numbers";

  Herlaad();
  const Beeld na = Kijk();
  EXPECT_EQ(na.standen, voor.standen);
  EXPECT_EQ(na.stukken, voor.stukken);
  EXPECT_EQ(na.stippen, voor.stippen);
  EXPECT_EQ(na.kleuren, voor.kleuren);
  EXPECT_EQ(na.fouten, voor.fouten);
  EXPECT_EQ(na.basis, voor.basis);
  EXPECT_FALSE(na.geblokkeerd);
}

}  // namespace
