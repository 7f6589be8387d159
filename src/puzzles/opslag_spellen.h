#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "board/bord.h"
#include "board/gemaakte_nummers.h"
#include "puzzles/catalogus.h"
#include "puzzles/dag_markeringen.h"
#include "puzzles/gemaakt_markeringen.h"
#include "puzzles/speel_statistiek.h"
#include "puzzles/stap_geschiedenis.h"
#include "puzzles/generatie.h"
#include "scene/reload.h"
#include "scene/store.h"

// The progress holder: the board of the puzzle being played, which outlives a scene reload
// and is read afresh from the store at every scene start; the steps taken on it; and the moves
// between puzzles.
class OpslagSpellen {
 public:
  // `store` keeps the progress, `herlaad` reloads the scene (the platform does), and
  // `generatie` is the front end's service that makes generated puzzles; none makes every one
  // fail.
  OpslagSpellen(scene::Store& store, scene::SceneReload& herlaad, Generatie* generatie = nullptr)
      : Omgeving{store, herlaad}, generatie_(generatie) {}
  OpslagSpellen(const OpslagSpellen&) = delete;
  OpslagSpellen& operator=(const OpslagSpellen&) = delete;

  BordStand Bord;
  // The steps taken on this puzzle, to undo and redo. A restart is one of them, so its reload
  // keeps them; next, previous and the list start them over.
  StapGeschiedenis Geschiedenis;
  // Line `lijn` stands at `stand` on the board and in the store, and the store still holds
  // the board's puzzle: nobody else (another tab) has changed it since this game did.
  bool StaatOpgeslagen(int lijn, int stand) const;

  // At scene start, before the board's first build frame. False while a generated puzzle's
  // record is on its way: its arrival starts the scene again.
  bool Laad();

  void SpelVooruit();
  void SpelTerug();
  // The board wiped, as one step of the history.
  void HerstartSpel();
  // Puzzle `nummer` (1..HoogsteGemaaktePuzzel, or a day's), through the same wipe and reload
  // as next and previous.
  void GaNaarSpel(int nummer);

  // The generated puzzle that could not be made, once, for the scene that says so; 0 when
  // none failed.
  int NeemMislukt();

  // The puzzles solved on this device at some time, generated ones too. The marks are ours,
  // beside the design's keys, and no change of puzzle wipes them: they are the player's record.
  bool IsOpgelost(int nummer) const;
  // The current puzzle has just become solved, or loaded solved.
  void MarkeerOpgelost();

  // The generated puzzle the list leads to: the highest one reached, or the first.
  int HoogsteGemaakt() const { return hoogste_gemaakt_ < EersteGemaaktePuzzel ? EersteGemaaktePuzzel : hoogste_gemaakt_; }
  // The one after the highest reached, never played yet; 0 before any is reached (the list's
  // way on already leads to the first) and after the last.
  int NieuwGemaakt() const {
    return hoogste_gemaakt_ < EersteGemaaktePuzzel || hoogste_gemaakt_ >= HoogsteGemaaktePuzzel ? 0 : hoogste_gemaakt_ + 1;
  }
  // How many generated puzzles were solved on this device, each counted once. Read from the
  // store once in a run of the program, for the first list, and kept up to date by every mark
  // this game sets; another writer of the store (another tab) has to say so.
  int GemaaktOpgelost() const { return gemaakt_opgelost_.Aantal(); }
  // The runs of days' puzzles solved and the days solved, as the device's date `vandaag` (a
  // day's number) sees them; read from the store as the generated marks are.
  DagSeries Dagen(int vandaag) const { return dagen_.Series(vandaag); }
  // The store was changed by another writer: the generated and the days' marks are read from
  // it again.
  void EldersGewijzigd();
  // How many of the catalogue's puzzles were solved on this device.
  int CatalogusOpgelost() const { return std::popcount(opgelost_); }

  // sleutel::StandStatus followed by the line number.
  static std::string StandSleutel(int lijn);

  // The time and hints per puzzle and the totals of every solve timed, counted by the scene
  // that plays; what it counted and has not written yet is written at every load.
  SpeelStatistiek& Statistiek() { return statistiek_; }
  const SpeelStatistiek& Statistiek() const { return statistiek_; }

 private:
  // The store wiped for the puzzle the store holds, and the scene reloaded.
  void Herstart();
  // The one wipe: every line state goes, with the attempt's time and hints, and every
  // generated record but puzzle `nummer`'s; puzzle `nummer` and the colour scheme are stored
  // again. The solved marks and the highest
  // generated puzzle reached are not touched, so no wipe costs more as the player gets on.
  void Wis(int nummer);
  // Asks the platform's generation for puzzle `nummer`.
  void VraagRecord(int nummer);
  void OntvangRecord(int nummer, const std::string& tekst);

  // A generated record held between the wipe and the reload.
  struct Record {
    int Nummer = 0;
    AntwoordRij Antwoord{};
    SchijfRij Schijven{};
  };

  // What the progress asks of the platform: its store, and a reload of the scene.
  struct Aansluiting {
    scene::Store& store;
    scene::SceneReload& herlaad;
    void RequestReload() const { herlaad.RequestReload(); }
  };
  const Aansluiting Omgeving;
  Generatie* generatie_;
  // Bit n - 1 for puzzle n; the two stored keys as read at the load and since marked.
  std::uint64_t opgelost_ = 0;
  // The generation's answer to a wait: a record's text, or an empty text for a failure.
  struct Antwoord {
    int Nummer = 0;
    std::string Tekst;
  };

  // The generated puzzle the current scene waits for (0: none; every load sets it anew), its
  // answer held for the load that follows it, and the next puzzle made ahead of the player so
  // that next is instant.
  int wacht_op_ = 0;
  bool laadt_ = false;
  Antwoord antwoord_;
  Record vooruit_;
  int mislukt_ = 0;
  // Our own keys, which no wipe touches: the highest generated puzzle reached, and the solved
  // marks of the generated puzzles and of the days'.
  int hoogste_gemaakt_ = 0;
  GemaaktMarkeringen gemaakt_opgelost_{Omgeving.store};
  DagMarkeringen dagen_{Omgeving.store};
  SpeelStatistiek statistiek_{Omgeving.store};
};
