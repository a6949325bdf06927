<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Een puzzelspel voor Windows</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>Nog meer toffe spellen vind je op onze website:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Gemaakt door</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- kom langs!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>KLIK HIER VOOR HET VOLGENDE LEVEL</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>BESTE SPEL VAN VANDAAG</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Bedankt voor het spelen van Tessaro en</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>gefeliciteerd, je hebt het einde gehaald!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Credits:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Meer spellen zoals dit vind je op onze website:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Nogmaals bedankt voor het spelen, en ik wed dat je</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>het geen tweede keer lukt!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - wordt -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro is gemaakt door</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>Uitleg &amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Nieuw spel  (huidig spel stoppen)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>Level &amp;opnieuw beginnen  (kost 1 leven)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Tegelset kiezen</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Technoknoppen</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Chemisch gesteente</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Plasmasteen</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Smileys</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamanten</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Moeilijkheidsgraad bij start</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>Wat is dit voor spel?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Ik een watje? Nooit!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Doe maar rustig aan</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Doorgewinterd, ik?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>Kom maar op!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>Ont&amp;werpen</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>Level &amp;exporteren</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Levelontwerp wissen</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Bloktype</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Blokkade</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>Weet je zeker dat je een nieuw spel wilt beginnen?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Voor een andere moeilijkheidsgraad moet je een nieuw spel beginnen.
Weet je zeker dat je het huidige spel wilt stoppen?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Levelwachtwoord invoeren</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Vul je naam in!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Tessaro-levelkaart exporteren</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Tessaro-levelkaart (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Bericht van %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>Er kon geen webbrowser worden gestart om deze pagina te openen:
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 kon zijn venster niet openen (geprobeerd: %2): start het op een draaiend bureaublad, of laat DISPLAY of WAYLAND_DISPLAY naar een bureaublad verwijzen.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland op %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 zonder ingestelde DISPLAY</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 op %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Alle graphics en programmering: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Level : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Zetten : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Levens : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Spelontwerp en programmering: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Graphics: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Testen: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>SPELUITLEG</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro is een ongelooflijk eenvoudig en zeer verslavend spel. Het doel van elk level
is om alle tegels op het scherm op de achtergrondkleur te zetten, de donkerdere tint.
Om het wat lastiger te maken, keer je met een klik op een vakje een kruis van tegels
om, 3 hoog en 3 breed. De tegel waarop je klikt hoort daar ook bij.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>VOORBEELD</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>De twee plaatjes hieronder laten zien wat er gebeurt als je precies op het middelste
vakje klikt.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>Er zijn in totaal 50 levels om uit te spelen. Voor elke 10 voltooide levels krijg je
een wachtwoord.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Veel succes, en let op: in de latere levels wacht je nog een verrassing of twee!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Game over! - Je hebt de topscore van vandaag verbroken!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Game over! - Je hebt de topscore van vandaag geëvenaard, probeer het nog eens.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Game over! - Je hebt de topscore van vandaag niet verbroken.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>Het wachtwoord voor level %1 is: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>VOLTOOID!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>GEFELICITEERD</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>SPEL VOLTOOID</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Level voltooid!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Beste spel van vandaag</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Blokkade, die kan niet worden ingedrukt</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>Er is geen level om opnieuw te beginnen</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>De webpagina wordt geopend</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Ervoor: een kruis van negen tegels, twee naar elke kant vanaf de middelste, allemaal verlicht behalve de middelste tegel, die donker is</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>Erna: de middelste tegel is verlicht, de vier tegels ernaast zijn donker, en de vier tegels aan de uiteinden zijn nog steeds verlicht</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>wordt</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>geen verlicht</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n zet</numerusform>
            <numerusform>%n zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n leven</numerusform>
            <numerusform>%n levens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n blokkade</numerusform>
            <numerusform>%n blokkades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n verlicht</numerusform>
            <numerusform>%n verlicht</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>blokkade</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>verlicht</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>donker</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>allemaal</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>allemaal behalve %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Kolom %1: %2.</numerusform>
            <numerusform>Kolommen %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Rij %1: %2.</numerusform>
            <numerusform>Rijen %1: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row or a column and its lit tiles: &quot;Row 6: 5 to 7&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>, blocker(s) %1</source>
        <extracomment>The blockers of a row or a column, after its lit tiles: &quot;, blockers 4, 5&quot;.</extracomment>
        <translation>
            <numerusform>, blokkade %1</numerusform>
            <numerusform>, blokkades %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>The lit and the dark tiles counted: &quot;68 lit, 6 dark.&quot;</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <translation>
            <numerusform>%n donker</numerusform>
            <numerusform>%n donker</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>Level %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>Level %1, %2, %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>Rij %1, kolom %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>De pijltoetsen bewegen over het bord, Home en End gaan naar de uiteinden van de rij, Page Up en Page Down naar de uiteinden van de kolom, Control Home en Control End naar de hoeken, Spatie of Enter drukt de tegel in. L leest de verlichte tegels en de blokkades voor, R die van de rij, C die van de kolom, N gaat naar de volgende verlichte tegel, Shift N naar de vorige, S noemt het level, de zetten en de levens.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Maak elke verlichte tegel donker. %1 Control I leest de speluitleg voor.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n tegel veranderd</numerusform>
            <numerusform>%n tegels veranderd</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Beste spel van vandaag, level %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Rand, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>Het speelbord is afgedekt</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Begint bij level %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N begint een nieuw spel, Control R begint het level opnieuw ten koste van een leven, Control I toont deze speluitleg en Escape sluit die, Alt opent de menubalk, Tab gaat tussen het bord en de links.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Maak elke verlichte tegel donker om het level te voltooien. Als je een tegel indrukt, verandert die samen met de tegels direct erboven, eronder, links en rechts ervan: verlicht wordt donker, en donker wordt verlicht. Blokkades veranderen nooit, en kunnen niet worden ingedrukt.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Voorbeeld: de middelste tegel indrukken.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>Er zijn %1 levels. Voor elke %2 voltooide levels krijg je een wachtwoord. Veel succes, en let op: in de latere levels wacht je nog een verrassing of twee.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 is gemaakt door %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Je hebt alle %1 levels voltooid. Control N begint een nieuw spel.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A sentence after another that ends with its own mark: &quot;Level complete! Level 2&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A sentence after another, the full stop ending the first: &quot;0 lit. Level complete!&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An item of a list after those before it: &quot;2, 4 to 8&quot; (rows, columns or tiles).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A sentence and its full stop: &quot;5 lit.&quot;</extracomment>
        <translation>%1.</translation>
    </message>
</context>
</TS>
