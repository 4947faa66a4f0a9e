/*
 * Keeps the game's wording in seven languages in one table built at compile time, and finds a text
 * by its id and a language. The id, as a number, picks the row and the language picks the column,
 * so the order of the rows and of the columns is what makes a lookup right; the compile-time
 * checks below the table guard it. One form of Text takes the language from the caller, the other
 * asks the engine for the system's language and passes it on. Nothing here changes at run time,
 * and callers get views into string literals, with nothing to free.
 */
#include "services/game_texts.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

using engine::Language;

// One text in every language, in the order of engine::Language: English, Turkish, Spanish,
// Portuguese, Indonesian, German, French.
struct Entry {
  // Takes no part in a lookup, which goes by the row's position alone. It is stored so that
  // InIdOrder can compare it with that position while compiling, and so that a reader can tell
  // which text a row holds. Changing an id here without moving the row stops the build.
  GameText id;
  // Give all seven, in order. An eighth does not compile, but with fewer the compiler quietly
  // leaves the last columns empty, and a translation left out in the middle moves the later ones a
  // column to the left. The commas decide where a language ends: two literals with no comma
  // between them join into one text, as the two parts of "Pantalla completa" do in the key help,
  // so the space at such a join must stand inside the quotes.
  std::array<std::string_view, 7> texts;
};

// Count gives the table its length, so it has to stay the last name in GameText, right after the
// real texts. A row too many does not compile; a row too few leaves a blank one at the end, whose
// id of 0 InIdOrder then rejects. Amounts such as +500 and x2 are plain text, so a changed reward
// has to be edited in all seven columns. The three key-help columns have nine lines in each
// language; the dash that ends the gamepad column holds the place of the fullscreen key, which has
// no button.
constexpr std::array<Entry, static_cast<std::size_t>(GameText::Count)> kCatalogue = {{
    {GameText::Tagline,
     {"Fly low. Weave fast.", "Alçaktan uç. Hızla sıyrıl.", "Vuela bajo. Esquiva rápido.",
      "Voe baixo. Desvie rápido.", "Terbang rendah. Meliuk cepat.", "Flieg tief. Weich schnell aus.",
      "Volez bas. Slalomez vite."}},
    {GameText::Play, {"PLAY", "OYNA", "JUGAR", "JOGAR", "MAIN", "SPIELEN", "JOUER"}},
    {GameText::More, {"MORE", "DAHA FAZLA", "MÁS", "MAIS", "LAINNYA", "MEHR", "PLUS"}},
    {GameText::Settings,
     {"SETTINGS", "AYARLAR", "AJUSTES", "AJUSTES", "PENGATURAN", "EINSTELLUNGEN", "PARAMÈTRES"}},
    {GameText::RateUs,
     {"RATE US", "BİZİ OYLAYIN", "CALIFÍCANOS", "AVALIE-NOS", "NILAI KAMI", "BEWERTE UNS", "NOTEZ-NOUS"}},
    {GameText::MoreGames,
     {"MORE GAMES", "DİĞER OYUNLAR", "MÁS JUEGOS", "MAIS JOGOS", "GAME LAINNYA", "MEHR SPIELE",
      "PLUS DE JEUX"}},
    {GameText::Volume, {"VOLUME", "SES", "VOLUMEN", "VOLUME", "VOLUME", "LAUTSTÄRKE", "VOLUME"}},
    {GameText::PrivacyPolicy,
     {"PRIVACY POLICY", "GİZLİLİK POLİTİKASI", "POLÍTICA DE PRIVACIDAD", "POLÍTICA DE PRIVACIDADE",
      "KEBIJAKAN PRIVASI", "DATENSCHUTZERKLÄRUNG", "POLITIQUE DE CONFIDENTIALITÉ"}},
    {GameText::Close, {"CLOSE", "KAPAT", "CERRAR", "FECHAR", "TUTUP", "SCHLIESSEN", "FERMER"}},
    {GameText::OurOtherGames,
     {"OUR OTHER GAMES", "DİĞER OYUNLARIMIZ", "NUESTROS OTROS JUEGOS", "NOSSOS OUTROS JOGOS",
      "GAME KAMI YANG LAIN", "UNSERE ANDEREN SPIELE", "NOS AUTRES JEUX"}},
    {GameText::Download,
     {"DOWNLOAD", "İNDİR", "DESCARGAR", "BAIXAR", "UNDUH", "HERUNTERLADEN", "TÉLÉCHARGER"}},
    {GameText::QuitQuestion,
     {"DO YOU WANT TO QUIT THE GAME?", "OYUNDAN ÇIKMAK İSTİYOR MUSUNUZ?", "¿QUIERES SALIR DEL JUEGO?",
      "QUER SAIR DO JOGO?", "INGIN KELUAR DARI GAME?", "MÖCHTEST DU DAS SPIEL BEENDEN?",
      "VOULEZ-VOUS QUITTER LE JEU ?"}},
    {GameText::Yes, {"YES", "EVET", "SÍ", "SIM", "YA", "JA", "OUI"}},
    {GameText::No, {"NO", "HAYIR", "NO", "NÃO", "TIDAK", "NEIN", "NON"}},

    {GameText::RateQuestion,
     {"Do you like the game?", "Oyunu beğendin mi?", "¿Te gusta el juego?", "Está gostando do jogo?",
      "Kamu suka game ini?", "Gefällt dir das Spiel?", "Le jeu vous plaît ?"}},
    {GameText::NotNow,
     {"NOT NOW", "ŞİMDİ DEĞİL", "AHORA NO", "AGORA NÃO", "NANTI SAJA", "NICHT JETZT", "PLUS TARD"}},

    {GameText::Back, {"BACK", "GERİ", "ATRÁS", "VOLTAR", "KEMBALI", "ZURÜCK", "RETOUR"}},
    {GameText::Garage, {"GARAGE", "GARAJ", "GARAJE", "GARAGEM", "GARASI", "GARAGE", "GARAGE"}},
    {GameText::Upgrades,
     {"UPGRADES", "GELİŞTİRMELER", "MEJORAS", "MELHORIAS", "PENINGKATAN", "UPGRADES", "AMÉLIORATIONS"}},
    {GameText::Engine, {"ENGINE", "MOTOR", "MOTOR", "MOTOR", "MESIN", "MOTOR", "MOTEUR"}},
    {GameText::Brakes, {"BRAKES", "FRENLER", "FRENOS", "FREIOS", "REM", "BREMSEN", "FREINS"}},
    {GameText::Handling, {"HANDLING", "MANEVRA", "MANEJO", "CONTROLE", "KENDALI", "HANDLING", "MANIABILITÉ"}},
    {GameText::Free, {"FREE", "ÜCRETSİZ", "GRATIS", "GRÁTIS", "GRATIS", "GRATIS", "GRATUIT"}},
    {GameText::VideoForMoney,
     {"VIDEO +500", "VİDEO +500", "VÍDEO +500", "VÍDEO +500", "VIDEO +500", "VIDEO +500", "VIDÉO +500"}},
    {GameText::WatchAdForMoney,
     {"WATCH AD  +500", "REKLAM İZLE  +500", "VER ANUNCIO  +500", "VER ANÚNCIO  +500", "TONTON IKLAN  +500",
      "WERBUNG ANSEHEN  +500", "VOIR UNE PUB  +500"}},
    {GameText::Locked, {"LOCKED", "KİLİTLİ", "BLOQUEADO", "BLOQUEADO", "TERKUNCI", "GESPERRT", "VERROUILLÉ"}},
    {GameText::TopSpeed,
     {"TOP SPEED", "AZAMİ HIZ", "VELOCIDAD MÁX.", "VELOCIDADE MÁX.", "KECEPATAN MAKS.", "HÖCHSTTEMPO",
      "VITESSE MAX."}},
    {GameText::Acceleration,
     {"ACCELERATION", "İVMELENME", "ACELERACIÓN", "ACELERAÇÃO", "AKSELERASI", "BESCHLEUNIGUNG",
      "ACCÉLÉRATION"}},
    {GameText::Agility,
     {"AGILITY", "ÇEVİKLİK", "AGILIDAD", "AGILIDADE", "KELINCAHAN", "WENDIGKEIT", "AGILITÉ"}},
    {GameText::NotEnoughMoney,
     {"Not enough money", "Yeterli paran yok", "No tienes suficiente dinero", "Dinheiro insuficiente",
      "Uang tidak cukup", "Nicht genug Geld", "Pas assez d'argent"}},
    {GameText::LinkNotOpened,
     {"The link could not be opened", "Bağlantı açılamadı", "No se pudo abrir el enlace",
      "Não foi possível abrir o link", "Tautan tidak dapat dibuka", "Der Link konnte nicht geöffnet werden",
      "Le lien n'a pas pu être ouvert"}},

    {GameText::SelectGameMode,
     {"SELECT GAME MODE", "OYUN MODU SEÇ", "ELIGE EL MODO DE JUEGO", "ESCOLHA O MODO DE JOGO",
      "PILIH MODE PERMAINAN", "SPIELMODUS WÄHLEN", "CHOISISSEZ LE MODE DE JEU"}},
    {GameText::Career, {"CAREER", "KARİYER", "CARRERA", "CARREIRA", "KARIER", "KARRIERE", "CARRIÈRE"}},
    {GameText::Level, {"LEVEL", "SEVİYE", "NIVEL", "NÍVEL", "LEVEL", "LEVEL", "NIVEAU"}},
    {GameText::Endless, {"ENDLESS", "SONSUZ", "SIN FIN", "SEM FIM", "TANPA AKHIR", "ENDLOS", "SANS FIN"}},
    {GameText::OneWay,
     {"ONE WAY", "TEK YÖN", "UN SENTIDO", "MÃO ÚNICA", "SATU ARAH", "EINBAHN", "SENS UNIQUE"}},
    {GameText::TwoWay,
     {"TWO WAY", "ÇİFT YÖN", "DOBLE SENTIDO", "MÃO DUPLA", "DUA ARAH", "GEGENVERKEHR", "DOUBLE SENS"}},
    {GameText::HighScores,
     {"HIGH SCORES", "EN YÜKSEK SKORLAR", "MEJORES PUNTUACIONES", "RECORDES", "SKOR TERTINGGI", "BESTWERTE",
      "MEILLEURS SCORES"}},
    {GameText::FinishInLimitedTime,
     {"Finish the road in limited time", "Yolu sınırlı sürede bitir",
      "Termina la carretera en tiempo limitado", "Termine a estrada em tempo limitado",
      "Selesaikan jalan dalam waktu terbatas", "Beende die Strecke in begrenzter Zeit",
      "Terminez la route en un temps limité"}},
    {GameText::And, {"and", "ve", "y", "e", "dan", "und", "et"}},
    {GameText::CollectStars,
     {"Collect stars", "Yıldız topla", "Recoge estrellas", "Colete estrelas", "Kumpulkan bintang",
      "Sammle Sterne", "Ramassez des étoiles"}},
    {GameText::Go, {"GO", "BAŞLA", "VAMOS", "VAMOS", "MULAI", "LOS", "EN ROUTE"}},

    {GameText::Score, {"SCORE", "SKOR", "PUNTOS", "PONTOS", "SKOR", "PUNKTE", "SCORE"}},
    {GameText::Camera, {"CAM", "KAMERA", "CÁMARA", "CÂMERA", "KAMERA", "KAMERA", "CAMÉRA"}},
    {GameText::HighSpeed,
     {"HIGH SPEED", "YÜKSEK HIZ", "ALTA VELOCIDAD", "ALTA VELOCIDADE", "KECEPATAN TINGGI", "HOHES TEMPO",
      "GRANDE VITESSE"}},
    {GameText::OppositeLane,
     {"OPPOSITE LANE", "TERS ŞERİT", "CARRIL CONTRARIO", "CONTRAMÃO", "LAJUR BERLAWANAN", "GEGENFAHRBAHN",
      "À CONTRESENS"}},
    {GameText::Nitro, {"NITRO", "NİTRO", "NITRO", "NITRO", "NITRO", "NITRO", "NITRO"}},
    {GameText::Throttle, {"THROTTLE", "GAZ", "ACELERADOR", "ACELERADOR", "GAS", "SCHUB", "GAZ"}},
    {GameText::Crashed,
     {"CRASHED!", "KAZA YAPTIN!", "¡CHOCASTE!", "VOCÊ BATEU!", "TABRAKAN!", "UNFALL!", "ACCIDENT !"}},
    {GameText::TimeIsUp,
     {"TIME IS UP", "SÜRE DOLDU", "SE ACABÓ EL TIEMPO", "O TEMPO ACABOU", "WAKTU HABIS", "ZEIT ABGELAUFEN",
      "TEMPS ÉCOULÉ"}},
    {GameText::NotEnoughStars,
     {"NOT ENOUGH STARS", "YETERLİ YILDIZ YOK", "FALTAN ESTRELLAS", "ESTRELAS INSUFICIENTES",
      "BINTANG KURANG", "ZU WENIG STERNE", "PAS ASSEZ D'ÉTOILES"}},
    {GameText::LevelPassed,
     {"LEVEL PASSED!", "SEVİYE GEÇİLDİ!", "¡NIVEL SUPERADO!", "NÍVEL CONCLUÍDO!", "LEVEL SELESAI!",
      "LEVEL GESCHAFFT!", "NIVEAU RÉUSSI !"}},
    {GameText::Paused, {"PAUSED", "DURAKLATILDI", "PAUSA", "PAUSADO", "JEDA", "PAUSE", "PAUSE"}},
    {GameText::Resume, {"RESUME", "DEVAM ET", "CONTINUAR", "CONTINUAR", "LANJUTKAN", "WEITER", "REPRENDRE"}},
    {GameText::Restart,
     {"RESTART", "YENİDEN BAŞLA", "REINICIAR", "REINICIAR", "ULANGI", "NEUSTART", "RECOMMENCER"}},

    {GameText::Results,
     {"RESULTS", "SONUÇLAR", "RESULTADOS", "RESULTADOS", "HASIL", "ERGEBNISSE", "RÉSULTATS"}},
    {GameText::RowDistance, {"Distance", "Mesafe", "Distancia", "Distância", "Jarak", "Strecke", "Distance"}},
    {GameText::RowGold, {"Gold", "Altın", "Oro", "Ouro", "Emas", "Gold", "Or"}},
    {GameText::RowHighSpeed,
     {"High speed", "Yüksek hız", "Alta velocidad", "Alta velocidade", "Kecepatan tinggi", "Hohes Tempo",
      "Grande vitesse"}},
    {GameText::RowNearMisses,
     {"Near misses", "Kıl payı", "Roces", "Por um triz", "Nyaris kena", "Beinahe-Treffer", "Frôlements"}},
    {GameText::RowOppositeLane,
     {"Opposite lane", "Ters şerit", "Carril contrario", "Contramão", "Lajur berlawanan", "Gegenfahrbahn",
      "À contresens"}},
    {GameText::RowCompletion,
     {"Completion", "Tamamlama", "Completado", "Conclusão", "Penyelesaian", "Abschluss", "Réussite"}},
    {GameText::Total, {"TOTAL", "TOPLAM", "TOTAL", "TOTAL", "TOTAL", "GESAMT", "TOTAL"}},
    // Written before the figure, so it ends in the gap between them.
    {GameText::YourMoney,
     {"YOUR MONEY  ", "PARAN  ", "TU DINERO  ", "SEU DINHEIRO  ", "UANGMU  ", "DEIN GELD  ",
      "VOTRE ARGENT  "}},
    {GameText::Best, {"BEST", "EN İYİ", "MEJOR", "RECORDE", "TERBAIK", "BESTWERT", "RECORD"}},
    {GameText::NewBest,
     {"NEW BEST!", "YENİ REKOR!", "¡NUEVO RÉCORD!", "NOVO RECORDE!", "REKOR BARU!", "NEUER REKORD!",
      "NOUVEAU RECORD !"}},
    {GameText::WatchAdForDouble,
     {"WATCH AD  x2", "REKLAM İZLE  x2", "VER ANUNCIO  x2", "VER ANÚNCIO  x2", "TONTON IKLAN  x2",
      "WERBUNG ANSEHEN  x2", "VOIR UNE PUB  x2"}},
    {GameText::Loading,
     {"LOADING...", "YÜKLENİYOR...", "CARGANDO...", "CARREGANDO...", "MEMUAT...", "LADEN...",
      "CHARGEMENT..."}},

    {GameText::HowToFly,
     {"HOW TO FLY", "NASIL UÇULUR", "CÓMO VOLAR", "COMO VOAR", "CARA TERBANG", "SO FLIEGST DU",
      "COMMENT VOLER"}},
    // The three columns of the key help go line for line: an action, then its keys, then its buttons.
    {GameText::KeysActions,
     {"Left / right\nDive / climb\nThrottle\nNitro\nCamera\nPause\nResume\nMenus\nFullscreen",
      "Sol / sağ\nDalış / tırmanış\nGaz\nNitro\nKamera\nDuraklat\nDevam et\nMenüler\nTam ekran",
      "Izquierda / derecha\nBajar / subir\nAcelerador\nNitro\nCámara\nPausa\nContinuar\nMenús\nPantalla "
      "completa",
      "Esquerda / direita\nDescer / subir\nAcelerador\nNitro\nCâmera\nPausar\nContinuar\nMenus\nTela cheia",
      "Kiri / kanan\nTurun / naik\nGas\nNitro\nKamera\nJeda\nLanjutkan\nMenu\nLayar penuh",
      "Links / rechts\nSinken / steigen\nSchub\nNitro\nKamera\nPause\nWeiter\nMenüs\nVollbild",
      "Gauche / droite\nDescendre / monter\nGaz\nNitro\nCaméra\nPause\nReprendre\nMenus\nPlein écran"}},
    {GameText::KeysKeyboardHeading,
     {"KEYBOARD", "KLAVYE", "TECLADO", "TECLADO", "KEYBOARD", "TASTATUR", "CLAVIER"}},
    {GameText::KeysKeyboard,
     {"\u2190 \u2192  or  A D\n\u2193 \u2191  or  S W\nShift / Ctrl\nSpace (hold)\nC\nP or Esc\nEnter or "
      "P\nArrows, Enter\nF11",
      "\u2190 \u2192  veya  A D\n\u2193 \u2191  veya  S W\nShift / Ctrl\nBoşluk (basılı)\nC\nP veya "
      "Esc\nEnter veya P\nOklar, Enter\nF11",
      "\u2190 \u2192  o  A D\n\u2193 \u2191  o  S W\nShift / Ctrl\nEspacio (mantener)\nC\nP o Esc\nEnter o "
      "P\nFlechas, Enter\nF11",
      "\u2190 \u2192  ou  A D\n\u2193 \u2191  ou  S W\nShift / Ctrl\nEspaço (segurar)\nC\nP ou Esc\nEnter ou "
      "P\nSetas, Enter\nF11",
      "\u2190 \u2192  atau  A D\n\u2193 \u2191  atau  S W\nShift / Ctrl\nSpasi (tahan)\nC\nP atau Esc\nEnter "
      "atau P\nPanah, Enter\nF11",
      "\u2190 \u2192  oder  A D\n\u2193 \u2191  oder  S W\nUmschalt / Strg\nLeertaste (halten)\nC\nP oder "
      "Esc\nEnter oder P\nPfeile, Enter\nF11",
      "\u2190 \u2192  ou  A D\n\u2193 \u2191  ou  S W\nMaj / Ctrl\nEspace (maintenir)\nC\nP ou Échap\nEntrée "
      "ou P\nFlèches, Entrée\nF11"}},
    {GameText::KeysGamepadHeading,
     {"GAMEPAD", "OYUN KUMANDASI", "MANDO", "CONTROLE", "GAMEPAD", "CONTROLLER", "MANETTE"}},
    {GameText::KeysGamepad,
     {"Left stick\nLeft stick\nRT / LT\nA (hold)\nY\nStart\nA\nD-pad, A\n\u2013",
      "Sol çubuk\nSol çubuk\nRT / LT\nA (basılı)\nY\nStart\nA\nYön tuşları, A\n\u2013",
      "Stick izquierdo\nStick izquierdo\nRT / LT\nA (mantener)\nY\nStart\nA\nCruceta, A\n\u2013",
      "Analógico esquerdo\nAnalógico esquerdo\nRT / LT\nA (segurar)\nY\nStart\nA\nDirecional, A\n\u2013",
      "Stik kiri\nStik kiri\nRT / LT\nA (tahan)\nY\nStart\nA\nD-pad, A\n\u2013",
      "Linker Stick\nLinker Stick\nRT / LT\nA (halten)\nY\nStart\nA\nSteuerkreuz, A\n\u2013",
      "Stick gauche\nStick gauche\nRT / LT\nA (maintenir)\nY\nStart\nA\nCroix, A\n\u2013"}},
    {GameText::HeightTip,
     {"Dive low for coins and stars, but not too low: traffic hits hard. The shadow shows your height.",
      "Altın ve yıldızlar için alçal, ama fazla değil: trafik sert çarpar. Gölge yüksekliğini gösterir.",
      "Baja para coger monedas y estrellas, pero no demasiado: el tráfico golpea fuerte. La sombra muestra "
      "tu altura.",
      "Desça para pegar moedas e estrelas, mas não demais: o trânsito bate forte. A sombra mostra sua "
      "altura.",
      "Turun rendah untuk koin dan bintang, tapi jangan terlalu rendah: lalu lintas menghantam keras. "
      "Bayangan menunjukkan ketinggianmu.",
      "Tauch ab für Münzen und Sterne, aber nicht zu tief: Der Verkehr trifft hart. Der Schatten zeigt deine "
      "Höhe.",
      "Descendez pour les pièces et les étoiles, mais pas trop : la circulation frappe fort. L'ombre montre "
      "votre altitude."}},
    {GameText::PressToFly,
     {"Press any key or click to fly", "Uçmak için bir tuşa bas ya da tıkla",
      "Pulsa una tecla o haz clic para volar", "Aperte uma tecla ou clique para voar",
      "Tekan tombol apa saja atau klik untuk terbang", "Drück eine Taste oder klick, um loszufliegen",
      "Appuyez sur une touche ou cliquez pour voler"}},

    {GameText::ThrottleHint,
     {"Push the throttle up to fly faster", "Daha hızlı uçmak için gazı artır",
      "Sube el acelerador para volar más rápido", "Suba o acelerador para voar mais rápido",
      "Naikkan gas untuk terbang lebih cepat", "Schieb den Gashebel hoch, um schneller zu fliegen",
      "Poussez les gaz pour voler plus vite"}},
    {GameText::HeightHint,
     {"Fly lower to pick up coins", "Altın toplamak için daha alçaktan uç",
      "Vuela más bajo para recoger monedas", "Voe mais baixo para pegar moedas",
      "Terbang lebih rendah untuk mengambil koin", "Flieg tiefer, um Münzen einzusammeln",
      "Volez plus bas pour ramasser des pièces"}},

    {GameText::ProgressReset,
     {"Saved progress could not be read and was reset", "Kayıtlı ilerleme okunamadı ve sıfırlandı",
      "No se pudo leer el progreso guardado y se ha reiniciado",
      "O progresso salvo não pôde ser lido e foi reiniciado",
      "Progres tersimpan tidak bisa dibaca dan telah diatur ulang",
      "Der gespeicherte Fortschritt war nicht lesbar und wurde zurückgesetzt",
      "La progression sauvegardée était illisible et a été réinitialisée"}},
    {GameText::ProgressCannotBeSaved,
     {"Progress cannot be saved on this device right now", "İlerleme şu anda bu cihaza kaydedilemiyor",
      "Ahora mismo no se puede guardar el progreso en este dispositivo",
      "No momento, o progresso não pode ser salvo neste dispositivo",
      "Progres tidak dapat disimpan di perangkat ini sekarang",
      "Der Fortschritt kann auf diesem Gerät gerade nicht gespeichert werden",
      "La progression ne peut pas être sauvegardée sur cet appareil pour le moment"}},

    {GameText::Advert, {"Advert", "Reklam", "Anuncio", "Anúncio", "Iklan", "Werbung", "Publicité"}},
    {GameText::RewardedAdvert,
     {"Rewarded advert", "Ödüllü reklam", "Anuncio con recompensa", "Anúncio premiado", "Iklan berhadiah",
      "Werbung mit Belohnung", "Publicité récompensée"}},
    {GameText::WatchToEarn,
     {"Watch to the end to earn your reward", "Ödülünü kazanmak için sonuna kadar izle",
      "Míralo hasta el final para ganar tu recompensa", "Assista até o fim para ganhar sua recompensa",
      "Tonton sampai habis untuk mendapat hadiahmu", "Schau bis zum Ende, um deine Belohnung zu bekommen",
      "Regardez jusqu'au bout pour gagner votre récompense"}},
    {GameText::GameGoesOnAfterAdvert,
     {"The game goes on when you close this", "Bunu kapattığında oyun devam eder",
      "El juego sigue cuando cierres esto", "O jogo continua quando você fechar isto",
      "Game berlanjut setelah kamu menutup ini", "Das Spiel geht weiter, sobald du das schließt",
      "Le jeu reprend quand vous fermez ceci"}},
    {GameText::AdvertClose, {"Close", "Kapat", "Cerrar", "Fechar", "Tutup", "Schließen", "Fermer"}},
    {GameText::RewardEarned,
     {"Reward earned", "Ödül kazanıldı", "Recompensa obtenida", "Recompensa ganha", "Hadiah didapat",
      "Belohnung erhalten", "Récompense obtenue"}},
}};

// Each entry sits at its own id's index, so a lookup is one step and a text added out of place fails to
// build rather than showing under another's name.
constexpr bool InIdOrder() {
  // Compares the id stored in each row with the row's own index and stops at the first difference.
  // If the rows of Tagline and Play changed places, index 0 would hold id 1 and the check would
  // fail at once. A name added to the middle of GameText without its row is caught as well: from
  // there on, index i holds id i + 1. So is a row entered twice, since the second copy sits one
  // place past its id.
  for (std::size_t i = 0; i < kCatalogue.size(); ++i)
    if (static_cast<std::size_t>(kCatalogue[i].id) != i) return false;
  // Getting here means that every id equals its index, which is what lets Text go straight to a
  // row without searching. It says nothing about the wording: an empty translation, or two
  // languages exchanged within a row, passes just the same, so the strings themselves have to be
  // read over by hand after an edit.
  return true;
}
// Evaluated by the compiler, so it costs nothing when the game runs; for that, both the table and
// InIdOrder must stay constexpr. To add a text, put its name in GameText before Count and its row
// at the same place in the table. Doing only one of the two fails here or at the table's own
// length.
static_assert(InIdOrder(), "kCatalogue must list the texts in the order of GameText");
// French at 6 ties the last language to the last of the seven columns, and Other has to lie beyond
// it so that it cannot be taken for a column. Only these two facts are tested: if two languages
// between English and French changed places in the enum, this would still pass and their players
// would see each other's texts. An eighth language means changing the array's size, this 6 and
// each row together, along with the name of the last language.
static_assert(static_cast<std::size_t>(Language::French) == 6 && Language::Other > Language::French,
              "the catalogue's columns follow engine::Language");

}  // namespace

// The text must be a real id: Count is one past the last row, and the indexing does not check for
// it. The language is one of the seven or Other, which gets English. Asking for Yes in German
// takes column 5 of that row and gives "JA". The view points at a string literal, so it stays
// valid while the program runs and may be kept without copying. Its size counts bytes rather than
// letters: in UTF-8 the Spanish "SÍ" is three long, which matters to code that cuts or measures a
// text.
std::string_view Text(GameText text, Language language) {
  // Other has to be caught before its number is used, because that number is above 6 and would
  // index past the end of the row. The 0 is English's column, so a system language the game has no
  // wording for is shown in English. Both branches come out as std::size_t, so the column is
  // unsigned either way.
  const auto column = language == Language::Other ? 0 : static_cast<std::size_t>(language);
  // Two plain index steps, so the cost is the same for the first text and the last, and a text may
  // be asked for each frame. What is returned is a pointer and a length; the characters are not
  // copied.
  return kCatalogue[static_cast<std::size_t>(text)].texts[column];
}

// For callers that just want the player's own language. With the system in French, asking for Yes
// gives "OUI"; with a language outside the seven, reported as Other, it gives "YES".
std::string_view Text(GameText text) {
  // The language is asked for on each call and not remembered here, so a later call follows
  // whatever language() then reports, while a view fetched earlier keeps its old wording until it
  // is fetched again. Going through the other form keeps the English fallback in one place.
  return Text(text, engine::SystemLanguage::Get().language());
}

}  // namespace game
