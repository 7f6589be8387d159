/*
 * Holds the list of stored names to the names the game uses. Two tables ask the list about single
 * names, first whether a name is the game's and then whether a change of it calls for a new board.
 * The last test works the other way round: it plays, gathers the names that appear in the store,
 * and looks each one up in the list.
 */
#include "puzzles/opslag_sleutels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/topologie.h"
#include "lib/spel_op_bal.h"
#include "puzzles/gemaakt_record.h"

namespace {

struct Naam {
  std::string naam;
  bool vanHetSpel;
};

TEST(OpslagSleutels, TheGamesNamesAndNoOthers) {
  // Numbered names are tried at both ends of their range and just past them. A number counts only
  // as Genummerd would write it, so a leading zero, a sign, a trailing letter or a value too large
  // for an int is refused.
  const Naam namen[] = {
      {"NummerSpel", true},
      {"SchermKleur", true},
      {"StandStatus1", true},
      {"StandStatus810", true},
      {"OpgelostLaag", true},
      {"OpgelostHoog", true},
      {"GemaaktHoogste", true},
      {"GemaaktNummer", true},
      {"GemaaktControle", true},
      {"GemaaktRecord1", true},
      {"GemaaktRecord" + std::to_string(GemaaktRecordSleutels), true},
      {"GemaaktOpgelost1", true},
      {"GemaaktOpgelost33332", true},
      {"GemaaktOpgelost", true},
      {"GemaaktGeteld", true},
      {"", false},
      {"StandStatus", false},
      {"StandStatus0", false},
      {"StandStatus811", false},
      {"StandStatus01", false},
      {"StandStatus+1", false},
      {"StandStatus-1", false},
      {"StandStatus1x", false},
      {"StandStatus99999999999", false},
      {"standstatus1", false},
      {"NummerSpel1", false},
      {"GemaaktRecord", false},
      {"GemaaktRecord0", false},
      {"GemaaktRecord" + std::to_string(GemaaktRecordSleutels + 1), false},
      {"GemaaktOpgelost33333", false},
      {"theme", false},
  };
  for (const Naam& n : namen) EXPECT_EQ(sleutel::IsVanHetSpel(n.naam), n.vanHetSpel) << '"' << n.naam << '"';
  EXPECT_EQ(sleutel::Genummerd(sleutel::StandStatus, 810), "StandStatus810");
}

// Another tab playing writes its time every few seconds: that builds no board again here,
// while every other name of the game's does.
TEST(OpslagSleutels, OnlyTheBoardsNamesAskForItToBeBuiltAgain) {
  const Naam namen[] = {
      {"NummerSpel", true},      {"StandStatus400", true}, {"OpgelostHoog", true},   {"GemaaktOpgelost7", true},
      {"DagOpgelost3", true},    {"TijdPuzzel", false},    {"TijdTienden", false},   {"TijdHints", false},
      {"UitslagAantal", false},  {"UitslagHints", false},  {"UitslagBeste", false},  {"UitslagTijd1", false},
      {"UitslagTijd64", false},  {"UitslagVolgende", false}, {"theme", false},       {"StandStatus811", false},
  };
  // Here the field holds the expected answer of VraagtHerladen, not of IsVanHetSpel.
  for (const Naam& n : namen) EXPECT_EQ(sleutel::VraagtHerladen(n.naam), n.vanHetSpel) << '"' << n.naam << '"';
  for (const char* naam : {"TijdPuzzel", "UitslagTijd64", "UitslagVolgende"}) EXPECT_TRUE(sleutel::IsVanHetSpel(naam)) << naam;
}

// What the browser store follows is this list, so a name the game starts to write without
// adding it here would not be followed by other tabs: every name a play writes must be on it.
TEST(OpslagSleutels, EveryNameAPlayWritesIsOnTheList) {
  SpelOpBal spel;
  std::set<std::string> geschreven;
  // Changing or restarting a puzzle removes names, so they are gathered along the way into one
  // set; a look at the end alone would miss those already wiped.
  const auto noteer = [&] {
    for (const std::string& naam : spel.store.Keys()) geschreven.insert(naam);
  };
  const auto los = [&] {
    // Taps a line until it is thick exactly where the answer has one. A line outside the answer
    // may keep any other state, so the marks left by the first taps can stay.
    for (int n = 1; n <= AantalStrepen; ++n) {
      while ((spel.Bord().AntwoordWaarden[n] == 1) != (spel.Bord().SpeelWaarden[n] == LijnStand::Dik)) spel.Tik(n);
    }
    // A failure here leaves just this lambda, before it notes the names; the test itself goes on.
    ASSERT_EQ(spel.Bord().FoutTeller, 0);
    noteer();
  };
  spel.StartEnBouw();
  spel.Tik(1);
  spel.Tik(2);
  spel.Tik(2);
  noteer();
  los();
  // This changes the store and asks for a reload; the generated puzzle is on the board only after
  // HerlaadEnBouw, so names are noted after both steps.
  spel.Voortgang().GaNaarSpel(EersteGemaaktePuzzel);
  noteer();
  spel.HerlaadEnBouw();
  noteer();
  los();
  spel.Voortgang().HerstartSpel();
  spel.HerlaadEnBouw();
  noteer();

  for (const std::string& naam : geschreven) EXPECT_TRUE(sleutel::IsVanHetSpel(naam)) << naam;
  // Guards the loop above, which would also pass if the play had written next to nothing.
  for (const char* verwacht : {"NummerSpel", "SchermKleur", "StandStatus1", "OpgelostLaag", "GemaaktHoogste",
                               "GemaaktNummer", "GemaaktRecord1", "GemaaktControle", "GemaaktOpgelost1"}) {
    EXPECT_EQ(geschreven.count(verwacht), 1U) << verwacht << " was not written: the play missed a part of the game";
  }
}

}  // namespace
