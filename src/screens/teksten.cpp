/*
 * Turns a device's language tag into one of the supported languages, finds the words for a text
 * key in that language, and writes out dates. TaalVanCode checks the tag and maps its first part
 * to a Taal, which then goes into Tekst or DatumTekst. Both of these look things up by using enum
 * values as table positions, so the tables must keep the order of the enums. Overig catches
 * whatever is not recognised: it has a column of words of its own but borrows English for dates.
 * The tables are constant and no call leaves anything behind, so calls may come in any order.
 */
#include "screens/teksten.h"

#include <array>
#include <cstddef>

namespace {

// Equals the number of enumerators in Taal, Overig included. The date tables have one row fewer
// because Overig has none there, which works only while Overig is the last enumerator. A new
// language goes before it and needs an entry in every row of kTeksten, a row of months and a row
// in kDatumVormen. A row of kTeksten with too few entries still compiles: its last columns become
// null pointers.
constexpr std::size_t kTalen = 8;
// Equals the number of enumerators in TekstSleutel. A row too many does not compile, but a row too
// few does: every key after the gap then shows the text of the key that follows it, and the last
// key gets a null pointer. Without the first row, for instance, MenuTitel would read "Your
// progress bar:". So add or remove a key in the enum, in the table and here together, at the same
// position.
constexpr std::size_t kSleutels = 57;

// Rows in the order of TekstSleutel, columns in the order of Taal. The entries that are not
// in their column's language (the Dutch congratulation, half the Portuguese one) and the five
// places where Overig differs from English are what the game has always shown: keep them.
constexpr std::array<std::array<const char*, kTalen>, kSleutels> kTeksten = {{
    // MenuTitel
    {"This is Quorbel Puzzles ",
     "Dit is Quorbel Puzzles ",
     "Voici Quorbel Puzzles ",
     "Esto es Quorbel Puzzles ",
     "Isto é Quorbel Puzzles ",
     "Dieser ist Quorbel Weekly ",
     "Questo è Quorbel Puzzles ",
     "This is Quorbel Puzzles "},
    // VoortgangsBalk
    {"Your progress bar:",
     "Je prestatie balk:",
     "Votre barre de progression:",
     "Tu barra de progreso:",
     "Sua barra de progresso:",
     "Ihre Fortschrittsanzeige:",
     "La barra di avanzamento:",
     "Your progress bar:"},
    // TerugNaarSpel
    {"BACK\nTO GAME",
     "TERUG\nNAAR SPEL",
     "RETOUR AU JEU",
     "VOLVER AL JUEGO",
     "DE VOLTA AO JOGO",
     "ZURÜCK ZUM SPIEL",
     "RITORNO AL GIOCO",
     "BACK\nTO GAME"},
    // Felicitatie
    {"Congratulations!\n\nYou solved\nQuorbel Puzzles ",
     "Congratulations!\n\nYou solved\nQuorbel Puzzles ",
     "Toutes nos félicitations!\n\nVous avez résolu\nQuorbel Puzzles ",
     "Felicidades!\n\nHas resuelto\nQuorbel Puzzles ",
     "Parabéns!\n\nYou solved\nQuorbel Puzzles ",
     "Gut gemacht!\n\nDu hast\nQuorbel Puzzles ",
     "Congratulazioni!\n\nHai risolto\nQuorbel Puzzles ",
     "Congratulations!\n\nYou solved\nQuorbel Puzzles "},
    // HerstartSpel
    {"RESTART\nGAME",
     "HERSTART\nSPEL",
     "RECOMMENCER LE JEU",
     "REINICIA EL JUEGO",
     "REINICIAR O JOGO",
     "SPIEL NEUSTARTEN",
     "RIAVVIARE IL GIOCO",
     "RESTART GAME"},
    // MeerSpellen
    {"MORE GAMES",
     "MEER\nSPELLEN",
     "PLUS DE\nJEUX",
     "MÁS JUEGOS",
     "MAIS JOGOS",
     "MEHR\nSPIELE",
     "PIÙ GIOCHI",
     "MORE\nGAMES"},
    // VolgendSpel
    {"NEXT\nGAME",
     "VOLGEND\nSPEL",
     "PROCHAIN\nJEU",
     "SIGUIENTE\nJUEGO",
     "PRÓXIMO\nJOGO",
     "NÄCHSTES SPIEL",
     "PROSSIMO\nGIOCO",
     "NEXT\nGAME"},
    // VorigSpel
    {"PREVIOUS\nGAME",
     "VORIG\nSPEL",
     "JEU\nPRÉCÉDENT",
     "JUEGO\nANTERIOR",
     "JOGO\nANTERIOR",
     "VORHERIGES SPIEL",
     "GIOCO\nPRECEDENTE",
     "PREVIOUS GAME"},
    // MeerSpellenTerug
    {"BACK TO GAME",
     "TERUG NAAR SPEL",
     "RETOUR AU JEU",
     "VOLVER AL JUEGO",
     "DE VOLTA AO JOGO",
     "ZURÜCK ZUM SPIEL",
     "RITORNO AL GIOCO",
     "BACK\nTO GAME"},
    // Welkom
    {"Welcome to Quorbel Puzzles",
     "Welkom bij Quorbel Puzzles",
     "Bienvenue  à Quorbel Puzzles",
     "Bienvenido a Quorbel Puzzles",
     "Bem-vindo ao Quorbel Puzzles",
     "Willkommen bei Quorbel Puzzles",
     "Benvenuti in Quorbel Puzzles",
     "Welcome at Quorbel Puzzles"},
    // Regels
    {"\nTap once on a small line to make it thicker.\nTap once again to make a bullet.\nSurround every number with exactly that number of thick lines.\nCreate one long thick line.",
     "Druk op een smal lijntje en het wordt dikker.\nDruk nogmaals om een punt te zetten.\nZet om elk cijfer precies dat aantal dikke lijnen.\nMaak een lange lijn.",
     "Tapez une fois sur une petite ligne pour la rendre plus épaisse.\nAppuyez à nouveau pour faire une balle.\nEntourez chaque nombre avec exactement ce nombre de lignes épaisses.\nCréez une longue ligne épaisse.",
     "Toque una vez en una línea pequeña para hacerla más gruesa.\nToque una vez más para hacer una viñeta.\nRodea cada número exactamente con ese número de líneas gruesas.\nCrea una línea larga y gruesa.",
     "Toque uma vez em uma pequena linha para torná-la mais grossa.\nToque mais uma vez para fazer uma bala.\nEnvolva cada número com exatamente esse número de linhas grossas.\nCrie uma linha longa e grossa.",
     "Tippen Sie einmal auf eine kleine Linie, um sie dicker zu machen.\nTippen Sie erneut, um eine Kugel zu erstellen.\nUmranden Sie jede Zahl mit genau so vielen dicken Linien.\nErstellen Sie eine lange dicke Linie.",
     "Tocca una volta su una piccola linea per renderla più spessa.\nTocca ancora una volta per fare un proiettile.\nCirconda ogni numero esattamente con quel numero di linee spesse.\nCrea una linea lunga e spessa.",
     "\nTap once on a small line to make it thicker.\nTap once again to make a bullet.\nSurround every number with exactly that number of thick lines.\nCreate one long thick line."},
    // NietBewaard
    {"Progress will not be kept on this device.",
     "Je voortgang wordt op dit apparaat niet bewaard.",
     "La progression ne sera pas conservée sur cet appareil.",
     "El progreso no se guardará en este dispositivo.",
     "O progresso não será guardado neste dispositivo.",
     "Der Fortschritt wird auf diesem Gerät nicht gespeichert.",
     "I progressi non verranno salvati su questo dispositivo.",
     "Progress will not be kept on this device."},
    // NaamKleurRood
    {"Screen colour: red",
     "Schermkleur: rood",
     "Couleur de l’écran : rouge",
     "Color de pantalla: rojo",
     "Cor da tela: vermelho",
     "Bildschirmfarbe: Rot",
     "Colore dello schermo: rosso",
     "Screen colour: red"},
    // NaamKleurGroen
    {"Screen colour: green",
     "Schermkleur: groen",
     "Couleur de l’écran : vert",
     "Color de pantalla: verde",
     "Cor da tela: verde",
     "Bildschirmfarbe: Grün",
     "Colore dello schermo: verde",
     "Screen colour: green"},
    // NaamKleurBlauw
    {"Screen colour: blue",
     "Schermkleur: blauw",
     "Couleur de l’écran : bleu",
     "Color de pantalla: azul",
     "Cor da tela: azul",
     "Bildschirmfarbe: Blau",
     "Colore dello schermo: blu",
     "Screen colour: blue"},
    // NaamKleurGrijs
    {"Screen colour: grey",
     "Schermkleur: grijs",
     "Couleur de l’écran : gris",
     "Color de pantalla: gris",
     "Cor da tela: cinza",
     "Bildschirmfarbe: Grau",
     "Colore dello schermo: grigio",
     "Screen colour: grey"},
    // NaamKleurZwart
    {"Screen colour: black",
     "Schermkleur: zwart",
     "Couleur de l’écran : noir",
     "Color de pantalla: negro",
     "Cor da tela: preto",
     "Bildschirmfarbe: Schwarz",
     "Colore dello schermo: nero",
     "Screen colour: black"},
    // NaamVoortgang
    {"Progress",
     "Voortgang",
     "Progression",
     "Progreso",
     "Progresso",
     "Fortschritt",
     "Avanzamento",
     "Progress"},
    // NaamMenu
    {"Menu",
     "Menu",
     "Menu",
     "Menú",
     "Menu",
     "Menü",
     "Menu",
     "Menu"},
    // NaamHint
    {"Hint",
     "Hint",
     "Indice",
     "Pista",
     "Dica",
     "Tipp",
     "Suggerimento",
     "Hint"},
    // NaamWinkel
    {"This game in the app store",
     "Dit spel in de app-winkel",
     "Ce jeu dans la boutique d’applications",
     "Este juego en la tienda de aplicaciones",
     "Este jogo na loja de aplicativos",
     "Dieses Spiel im App-Store",
     "Questo gioco nello store delle app",
     "This game in the app store"},
    // NaamPrivacy
    {"Privacy",
     "Privacy",
     "Confidentialité",
     "Privacidad",
     "Privacidade",
     "Datenschutz",
     "Privacy",
     "Privacy"},
    // NaamAnderSpel
    {"Other game ",
     "Ander spel ",
     "Autre jeu ",
     "Otro juego ",
     "Outro jogo ",
     "Anderes Spiel ",
     "Altro gioco ",
     "Other game "},
    // SpelLijst
    {"ALL\nPUZZLES",
     "ALLE\nPUZZELS",
     "TOUS LES\nPUZZLES",
     "TODOS LOS\nPUZZLES",
     "TODOS OS\nPUZZLES",
     "ALLE\nRÄTSEL",
     "TUTTI I\nPUZZLE",
     "ALL\nPUZZLES"},
    // SpelLijstTitel
    {"Choose a puzzle",
     "Kies een puzzel",
     "Choisissez un puzzle",
     "Elige un puzzle",
     "Escolha um puzzle",
     "Wählen Sie ein Rätsel",
     "Scegli un puzzle",
     "Choose a puzzle"},
    // NaamOngedaan
    {"Undo",
     "Ongedaan maken",
     "Annuler",
     "Deshacer",
     "Desfazer",
     "Rückgängig",
     "Annulla",
     "Undo"},
    // NaamOpnieuw
    {"Redo",
     "Opnieuw",
     "Rétablir",
     "Rehacer",
     "Refazer",
     "Wiederholen",
     "Ripeti",
     "Redo"},
    // GemaaktWordt
    {"Making puzzle ",
     "Bezig met puzzel ",
     "Création du puzzle ",
     "Creando el puzzle ",
     "Criando o puzzle ",
     "Erstelle Rätsel ",
     "Creazione del puzzle ",
     "Making puzzle "},
    // GemaaktMislukt
    {"This device could not make the puzzle. Back to puzzle 52.",
     "Dit apparaat kon de puzzel niet maken. Terug naar puzzel 52.",
     "Cet appareil n’a pas pu créer le puzzle. Retour au puzzle 52.",
     "Este dispositivo no pudo crear el puzzle. Volvemos al puzzle 52.",
     "Este aparelho não conseguiu criar o puzzle. De volta ao puzzle 52.",
     "Dieses Gerät konnte das Rätsel nicht erstellen. Zurück zu Rätsel 52.",
     "Questo dispositivo non è riuscito a creare il puzzle. Si torna al puzzle 52.",
     "This device could not make the puzzle. Back to puzzle 52."},
    // MeerGemaakt
    {"MORE PUZZLES: ",
     "MEER PUZZELS: ",
     "PLUS DE PUZZLES : ",
     "MÁS PUZZLES: ",
     "MAIS PUZZLES: ",
     "MEHR RÄTSEL: ",
     "ALTRI PUZZLE: ",
     "MORE PUZZLES: "},
    // GemaaktOpgelost
    {"solved: ",
     "opgelost: ",
     "résolus : ",
     "resueltos: ",
     "resolvidos: ",
     "gelöst: ",
     "risolti: ",
     "solved: "},
    // NieuwGemaakt
    {"NEW PUZZLE: ",
     "NIEUWE PUZZEL: ",
     "NOUVEAU PUZZLE : ",
     "NUEVO PUZZLE: ",
     "NOVO PUZZLE: ",
     "NEUES RÄTSEL: ",
     "NUOVO PUZZLE: ",
     "NEW PUZZLE: "},
    // AdresVraag
    {"This link leads to another puzzle.\nGoing there wipes the lines on this board.",
     "Deze link leidt naar een andere puzzel.\nDaarheen gaan wist de lijnen op dit bord.",
     "Ce lien mène à un autre puzzle.\nY aller efface les lignes de ce plateau.",
     "Este enlace lleva a otro puzzle.\nIr allí borra las líneas de este tablero.",
     "Este link leva a outro puzzle.\nIr para lá apaga as linhas deste tabuleiro.",
     "Dieser Link führt zu einem anderen Rätsel.\nDorthin zu gehen löscht die Linien auf diesem Brett.",
     "Questo link porta a un altro puzzle.\nAndarci cancella le linee di questa tavola.",
     "This link leads to another puzzle.\nGoing there wipes the lines on this board."},
    // AdresBlijf
    {"KEEP PLAYING\nTHIS ONE",
     "VERDER MET\nDEZE",
     "CONTINUER\nCELUI-CI",
     "SEGUIR CON\nESTE",
     "CONTINUAR\nESTE",
     "DIESES\nWEITERSPIELEN",
     "CONTINUA\nQUESTO",
     "KEEP PLAYING\nTHIS ONE"},
    // AdresGa
    {"GO TO PUZZLE ",
     "NAAR PUZZEL ",
     "ALLER AU PUZZLE ",
     "IR AL PUZZLE ",
     "IR PARA O PUZZLE ",
     "ZU RÄTSEL ",
     "VAI AL PUZZLE ",
     "GO TO PUZZLE "},
    // AdresOngeldig
    {"That address is not one of our puzzles: the game stays where it was.",
     "Dat adres is geen puzzel van ons: het spel blijft waar het was.",
     "Cette adresse n’est pas l’un de nos puzzles : le jeu reste où il était.",
     "Esa dirección no es uno de nuestros puzzles: el juego sigue donde estaba.",
     "Esse endereço não é um dos nossos puzzles: o jogo fica onde estava.",
     "Diese Adresse ist keines unserer Rätsel: Das Spiel bleibt, wo es war.",
     "Quell’indirizzo non è uno dei nostri puzzle: il gioco resta dov’era.",
     "That address is not one of our puzzles: the game stays where it was."},
    // SpelLijstUitleg
    {"HOW TO PLAY",
     "HOE SPEEL JE?",
     "COMMENT JOUER",
     "CÓMO JUGAR",
     "COMO JOGAR",
     "SO WIRD GESPIELT",
     "COME SI GIOCA",
     "HOW TO PLAY"},
    // TerugNaarLijst
    {"BACK TO\nTHE LIST",
     "TERUG NAAR\nDE LIJST",
     "RETOUR À\nLA LISTE",
     "VOLVER A\nLA LISTA",
     "DE VOLTA À\nLISTA",
     "ZURÜCK ZUR\nLISTE",
     "TORNA ALLA\nLISTA",
     "BACK TO\nTHE LIST"},
    // Delen
    {"SHARE",
     "DELEN",
     "PARTAGER",
     "COMPARTIR",
     "PARTILHAR",
     "TEILEN",
     "CONDIVIDI",
     "SHARE"},
    // DeelTekst
    {"Quorbel puzzle ",
     "Quorbel-puzzel ",
     "Puzzle Quorbel ",
     "Puzzle Quorbel ",
     "Puzzle Quorbel ",
     "Quorbel-Rätsel ",
     "Puzzle Quorbel ",
     "Quorbel puzzle "},
    // LinkGekopieerd
    {"Link copied",
     "Link gekopieerd",
     "Lien copié",
     "Enlace copiado",
     "Link copiado",
     "Link kopiert",
     "Link copiato",
     "Link copied"},
    // LinkNietGekopieerd
    {"The link could not be copied",
     "De link kon niet worden gekopieerd",
     "Le lien n’a pas pu être copié",
     "No se pudo copiar el enlace",
     "Não foi possível copiar o link",
     "Der Link konnte nicht kopiert werden",
     "Impossibile copiare il link",
     "The link could not be copied"},
    // VandaagPuzzel
    {"TODAY'S PUZZLE",
     "PUZZEL VAN DE DAG",
     "PUZZLE DU JOUR",
     "PUZZLE DEL DÍA",
     "PUZZLE DO DIA",
     "RÄTSEL DES TAGES",
     "PUZZLE DEL GIORNO",
     "TODAY'S PUZZLE"},
    // DagSerie
    {"run ",
     "reeks ",
     "série ",
     "racha ",
     "série ",
     "Serie ",
     "serie ",
     "run "},
    // BesteSerie
    {"best ",
     "beste ",
     "record ",
     "récord ",
     "recorde ",
     "Rekord ",
     "record ",
     "best "},
    // AdresAndereDag
    {"That link is another day's puzzle: each day's puzzle is played on its own day.",
     "Die link is de puzzel van een andere dag: elke dagpuzzel speel je op zijn eigen dag.",
     "Ce lien mène au puzzle d’un autre jour : chaque puzzle du jour se joue le jour même.",
     "Ese enlace es el puzzle de otro día: cada puzzle del día se juega en su propio día.",
     "Esse link é o puzzle de outro dia: cada puzzle do dia joga-se no seu próprio dia.",
     "Dieser Link ist das Rätsel eines anderen Tages: Jedes Tagesrätsel wird an seinem Tag gespielt.",
     "Quel link è il puzzle di un altro giorno: ogni puzzle del giorno si gioca nel suo giorno.",
     "That link is another day's puzzle: each day's puzzle is played on its own day."},
    // UitslagTijd
    {"Solved in ",
     "Opgelost in ",
     "Résolu en ",
     "Resuelto en ",
     "Resolvido em ",
     "Gelöst in ",
     "Risolto in ",
     "Solved in "},
    // UitslagHint
    {" hint",
     " hint",
     " indice",
     " pista",
     " dica",
     " Tipp",
     " aiuto",
     " hint"},
    // UitslagHints
    {" hints",
     " hints",
     " indices",
     " pistas",
     " dicas",
     " Tipps",
     " aiuti",
     " hints"},
    // StatistiekTitel
    {"Statistics",
     "Statistieken",
     "Statistiques",
     "Estadísticas",
     "Estatísticas",
     "Statistik",
     "Statistiche",
     "Statistics"},
    // StatistiekCatalogus
    {"Puzzles 1–52 solved: ",
     "Puzzels 1–52 opgelost: ",
     "Puzzles 1–52 résolus : ",
     "Puzzles 1–52 resueltos: ",
     "Puzzles 1–52 resolvidos: ",
     "Rätsel 1–52 gelöst: ",
     "Puzzle 1–52 risolti: ",
     "Puzzles 1–52 solved: "},
    // StatistiekGemaakt
    {"Generated puzzles solved: ",
     "Gemaakte puzzels opgelost: ",
     "Puzzles générés résolus : ",
     "Puzzles generados resueltos: ",
     "Puzzles gerados resolvidos: ",
     "Erzeugte Rätsel gelöst: ",
     "Puzzle generati risolti: ",
     "Generated puzzles solved: "},
    // StatistiekDagen
    {"Puzzles of the day solved: ",
     "Dagpuzzels opgelost: ",
     "Puzzles du jour résolus : ",
     "Puzzles del día resueltos: ",
     "Puzzles do dia resolvidos: ",
     "Tagesrätsel gelöst: ",
     "Puzzle del giorno risolti: ",
     "Puzzles of the day solved: "},
    // StatistiekBeste
    {"Best time: ",
     "Beste tijd: ",
     "Meilleur temps : ",
     "Mejor tiempo: ",
     "Melhor tempo: ",
     "Bestzeit: ",
     "Tempo migliore: ",
     "Best time: "},
    // StatistiekMediaan
    {"Median time: ",
     "Mediane tijd: ",
     "Temps médian : ",
     "Tiempo mediano: ",
     "Tempo mediano: ",
     "Medianzeit: ",
     "Tempo mediano: ",
     "Median time: "},
    // StatistiekHints
    {"Hints per solved puzzle: ",
     "Hints per opgeloste puzzel: ",
     "Indices par puzzle résolu : ",
     "Pistas por puzzle resuelto: ",
     "Dicas por puzzle resolvido: ",
     "Tipps pro gelöstem Rätsel: ",
     "Aiuti per puzzle risolto: ",
     "Hints per solved puzzle: "},
    // StatistiekReeks
    {"Days in a row: ",
     "Dagen op rij: ",
     "Jours d’affilée : ",
     "Días seguidos: ",
     "Dias seguidos: ",
     "Tage in Folge: ",
     "Giorni di fila: ",
     "Days in a row: "},
}};

// The months of each language, and what it writes between the day and the month and between
// the month and the year; Overig writes English.
constexpr std::array<std::array<const char*, 12>, kTalen - 1> kMaanden = {{
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november",
     "december"},
    {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
     "décembre"},
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
     "diciembre"},
    {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
     "dezembro"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre", "novembre",
     "dicembre"},
}};
// The pieces that join a date's three parts in one language. They carry their own spaces, because
// DatumTekst puts nothing else between the parts.
struct DatumVorm {
  // Stands between the day and the month: ". " in German makes "3. Mai".
  const char* NaDag;
  // Stands between the month and the year: " de " in Spanish makes "mayo de 2027".
  const char* NaMaand;
};
// One pair per language in the order of Taal, without Overig, so that the same index fits here and
// in kMaanden. Positions 3 and 4, Spanish and Portuguese, put " de " in both places; position 5,
// German, puts a point after the day.
constexpr std::array<DatumVorm, kTalen - 1> kDatumVormen = {
    {{" ", " "}, {" ", " "}, {" ", " "}, {" de ", " de "}, {" de ", " de "}, {". ", " "}, {" ", " "}}};

// Plain ASCII ranges, so the answer does not depend on the locale the program runs in. The bytes
// of an accented letter in UTF-8 fall outside both ranges, and a tag that holds one counts as
// malformed.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Digits are allowed because regions can be numbers, as in "es-419".
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Shifts only A to Z and leaves any other character as it is: 'N' is 78, and 78 - 65 + 97 gives
// 110, which is 'n'. The sum is an int, hence the cast back. Like IsLetter it ignores the locale,
// so "IT" becomes "it" under every setting of the device.
char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Subtags of 1 to 8 letters or digits, separated by hyphens. Underscores count as hyphens,
// because POSIX-style locales ("en_US") still reach us from some webviews.
bool IsGoedGevormd(std::string_view tag) {
  // The length of the subtag being read, back to zero at each separator. For "pt-BR" it runs 1, 2,
  // 0, 1, 2 and ends at 2, so the tag passes.
  std::size_t lengte = 0;
  for (const char c : tag) {
    if (c == '-' || c == '_') {
      // A separator with nothing before it means an empty subtag: a leading hyphen as in "-en", or
      // two in a row as in "en--US".
      if (lengte == 0) return false;
      lengte = 0;
    } else if (IsLetter(c) || IsDigit(c)) {
      // The count includes the present character, so an eighth one still passes and a ninth ends
      // the check.
      if (++lengte > 8) return false;
    } else {
      // Any other character rejects the whole tag, not just its own subtag. A POSIX locale with
      // its encoding attached, "en_US.UTF-8", fails here on the point and so ends up as Overig
      // rather than English.
      return false;
    }
  }
  // The loop tests a subtag for emptiness only when a separator follows it, so the last one is
  // tested here. This rejects "en-", and also the empty tag, for which the loop never runs.
  return lengte > 0;
}

}  // namespace

// Works in three steps: check the form of the whole tag, cut off everything from the first
// separator on, and compare the two letters that remain in lower case. "PT_br" passes the check,
// is cut to "PT", becomes "pt" and gives Portugees. There is no error to handle: each way out
// returns a Taal that Tekst and DatumTekst both accept.
Taal TaalVanCode(std::string_view tag) {
  // Comes before the cut, so that a fault further on counts too: "en-" and "nl--BE" give Overig
  // although they begin with a known language.
  if (!IsGoedGevormd(tag)) return Taal::Overig;
  // Without a separator this is npos, and substr then takes everything up to the end, so a bare
  // "nl" stays whole. Both signs must be listed, as IsGoedGevormd lets both through.
  const std::size_t einde = tag.find_first_of("-_");
  const std::string_view primair = tag.substr(0, einde);
  // Only two-letter codes are mapped, so a three-letter one such as "nld" gives Overig, and so
  // does the single letter of the locale "C". The test also guards the next line, which reads
  // positions 0 and 1.
  if (primair.size() != 2) return Taal::Overig;
  const char klein[2] = {Klein(primair[0]), Klein(primair[1])};
  // The array has no closing zero, so the length must be given. The view points into that local
  // array and may not be kept beyond this call.
  const std::string_view c(klein, 2);
  // No two codes are alike, so the order of these tests does not matter. A language added to Taal
  // can only be reached from a tag once it has a line here.
  if (c == "en") return Taal::Engels;
  if (c == "nl") return Taal::Nederlands;
  if (c == "fr") return Taal::Frans;
  if (c == "es") return Taal::Spaans;
  if (c == "pt") return Taal::Portugees;
  if (c == "de") return Taal::Duits;
  if (c == "it") return Taal::Italiaans;
  // Reached by a well-formed tag whose two characters are no language of the game, such as "ja",
  // and also by two digits, which pass the earlier checks.
  return Taal::Overig;
}

// Returns a pointer to a string literal, which lives as long as the program: the caller may keep
// it and must not free it. Texts that are followed by a number or a time end in the space that
// belongs before it, so callers append the figure directly.
const char* Tekst(TekstSleutel sleutel, Taal taal) {
  // An enum class does not convert to an index by itself, hence the casts. Counting starts at 0:
  // VolgendSpel is 6 and Frans is 2, which gives "PROCHAIN\nJEU". Neither index is checked, so
  // both arguments must be declared enumerators.
  return kTeksten[static_cast<std::size_t>(sleutel)][static_cast<std::size_t>(taal)];
}

// Joins day, month name and year with the pieces of the language's row. The month counts from 1
// and must lie from 1 to 12, since it picks a table entry without a check. Day and year are
// written just as given, without leading zeros or a look at the calendar. For 2027, 3, 1 and Duits
// the row is 5 and the result "1. März 2027".
std::string DatumTekst(int jaar, int maand, int dag, Taal taal) {
  // Overig is 7, one past the last of the seven rows in both date tables, so it has to be replaced
  // before it serves as an index. It takes row 0, English, in line with its mostly English texts.
  const std::size_t t = static_cast<std::size_t>(taal == Taal::Overig ? Taal::Engels : taal);
  // Months count from 1 and their names from 0, so December, 12, is entry 11. The sum must begin
  // with the std::string from to_string: the joining piece and the month name are both const
  // char*, and two of those cannot be added to each other.
  return std::to_string(dag) + kDatumVormen[t].NaDag + kMaanden[t][static_cast<std::size_t>(maand - 1)] +
         kDatumVormen[t].NaMaand + std::to_string(jaar);
}
