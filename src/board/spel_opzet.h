#pragma once
#include <array>
#include <vector>

#include "board/topologie.h"
#include "play/streep_actie.h"
#include "scene/platform.h"

// The controller of the game scene: builds the ball frame by frame, owns the board's scene
// objects and tables, runs the hints and serves every screen button. The scene description
// assigns the public scene fields before Start runs.
class SpelOpzet {
 public:
  explicit SpelOpzet(scene::Platform& platform) : platform_(platform) {}
  SpelOpzet(const SpelOpzet&) = delete;
  SpelOpzet& operator=(const SpelOpzet&) = delete;

  using Handle = scene::Handle;
  using Materiaal = scene::MaterialId;

  // Assigned by the scene: the ball, its templates and the background.
  Handle Centrum = scene::kNone;
  Handle Bal = scene::kNone;
  Handle DeSchijf = scene::kNone;
  std::array<Handle, 273> DeSchijven{};
  Handle Streep = scene::kNone;
  Handle Punt = scene::kNone;
  Handle PuntTransparant = scene::kNone;
  Handle NummerText = scene::kNone;
  Handle StipNummer = scene::kNone;
  static std::array<Handle, 273> CijferSchijf;
  static std::array<std::array<Handle, 4>, 811> StreepVerzameling;
  Handle Achtergrond = scene::kNone;
  Handle BlokkadeVoorgrond = scene::kNone;
  Materiaal Zwart = scene::kNoMaterial, Blauw = scene::kNoMaterial, Rood = scene::kNoMaterial,
            Groen = scene::kNoMaterial, Grijs = scene::kNoMaterial;
  Materiaal FoutRood = scene::kNoMaterial, GoedGeel = scene::kNoMaterial;

  // Assigned by the scene: widgets.
  Handle KnoppenCanvas = scene::kNone, MenuKnop = scene::kNone, HintKnop = scene::kNone;
  Handle MenuCanvas = scene::kNone, StartUitlegCanvas = scene::kNone, TavrinSpellenCanvas = scene::kNone;
  Handle DuimZwart = scene::kNone, DuimRood = scene::kNone, DuimBlauw = scene::kNone, DuimGroen = scene::kNone,
         DuimGrijs = scene::kNone;
  Handle SpelSchaal = scene::kNone;
  Handle KopText = scene::kNone, BalkText = scene::kNone, FelicitatieText = scene::kNone, TerugText = scene::kNone,
         HerstartSpelKnop = scene::kNone, VolgendSpelText = scene::kNone, VorigSpelText = scene::kNone,
         TavrinKnopText = scene::kNone, UitlegText = scene::kNone, DetailUitlegText = scene::kNone,
         TerugNaarSpelText = scene::kNone, TavrinTerugText = scene::kNone;

  // The disc walk's working values.
  int DriehoekNummer = 0;
  static int SchijfNummer;
  const float p = 1.618034F;
  const float w = 1.0929459F;
  const float v = 1.0646979F;
  const float c5 = 2.4472136F;
  const float d5 = 3.9596748F;
  float f = 0;
  float s = 0;
  const int c = 5;
  int SchijfT = 0;
  float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0, x3 = 0, y3 = 0, z3 = 0;
  float xk1 = 0, yk1 = 0, zk1 = 0, xk2 = 0, yk2 = 0, zk2 = 0, xk3 = 0, yk3 = 0, zk3 = 0;
  float X = 0, Y = 0, Z = 0;

  // The line step's working values.
  int B = 0, RB = 0, LB = 0;
  scene::Vec3 LE{};
  static scene::Vec3 RE;
  static scene::Vec3 SM;
  static float LS;
  static int StreepNr;
  static int BuurSchijf1;
  static int BuurSchijf2;

  // The six tables (shared: the line handler and the colouring read them too).
  static BurenTabel BurenArray;
  static SchijfStreepTabel SchijfStreepArray;
  static SchijfStreepTabel SchijfStuitArray;
  static HoekTabel HoekStreepArray;
  static HoekTabel HoekStuitArray;
  static BuurStreepTabel BuurStreepArray;

  // Presses on lines count only once the build has ended.
  static bool BouwKlaar;

  // Screens and colours.
  int SchermKleur = 0;
  float GoedGehalte = 0;

  // Hint target and working values.
  int STNR = 0, FTST = 0, GDST = 0;
  Handle ZetKleur = scene::kNone;
  float DraaiX = 0, DraaiY = 0, DraaiZ = 0, HoogteY = 0;
  int OS = 0;
  int StreepKleur = 0;
  bool StrengEinde = false;
  std::array<int, 811> StreepKleurArray{};

  // Scene start (frame 0): allocates the board's arrays and starts the build chain.
  void Start();

  // The build chain, one stepped routine each, started in this order.
  scene::Step DoorloopDriehoeken();
  scene::Step BepaalBuren();
  scene::Step MaakStreepjes();
  scene::Step BepaalSchijfStrepen();
  scene::Step KleurCijfers();
  void MaakSchijf();
  void MaakSchijfCenter();
  void MaakSchijfVijfKant();
  void ProduceerSchijf();

  void KleurSchijven();

  // Hints.
  void ToonHint();
  void KleurStreng();
  // True when it found a closing or last line and started its hint.
  bool KleurStrepen2();
  void ZetHintPunt();
  void ZetHintStreep();
  void FouteLijnCorrectie();
  void EindeHintProcedure();

  // Screens, colours and links.
  void PresenteerMenu();
  void TerugNaarSpel();
  void PresenteerUitleg();
  void HetBegin();
  void NaarSpellenTavrin();
  void TerugnaarMenu();
  void VeranderKleur(int Kleur);
  void HerstelSchermKleur();
  void NaarWinkelPagina();
  void NaarPrivacyPolicy();
  void NaarTavrinSpel(int TavrinNr);

  scene::Platform& Omgeving() { return platform_; }

 private:
  void StartRoutine(scene::Step step) { platform_.routines.Start(std::move(step)); }
  void DoorloopDeDriehoeken();
  void MaakAlleStrepen();
  void MaakStreep(int d);
  // The last build step: numbers coloured, blanks removed, camera and buttons set for play.
  void DressBoard();

  scene::Platform& platform_;
  std::vector<StreepActie> handlers_;
};
