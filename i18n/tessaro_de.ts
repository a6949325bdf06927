<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Ein Windows-Puzzlespiel</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>Mehr tolle Spiele gibt es auf unserer Website:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- besuch uns!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>KLICK HIER FÜRS NÄCHSTE LEVEL</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>TAGESREKORD</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Danke, dass du Tessaro gespielt hast, und</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>herzlichen Glückwunsch, du hast es bis ans Ende geschafft!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Mitwirkende:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Mehr Spiele wie dieses findest du auf unserer Website:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Nochmals danke fürs Spielen, und ich wette, du</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>schaffst das kein zweites Mal!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - wird zu -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro ist ein Spiel von</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>Hilfe &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Neues Spiel  (laufendes Spiel beenden)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>Level neu &amp;starten  (kostet 1 Leben)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Design wählen</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Techno-Knöpfe</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Chemiefels</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Plasmastein</translation>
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
        <translation>&amp;Schwierigkeitsgrad zu Beginn</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>Was ist das für ein Spiel?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Ich, ein Weichei? Niemals!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Sei nett zu mir</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Ich, ein alter Hase?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>Nur her damit!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>Level &amp;exportieren</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Leveldesign löschen</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Feldart</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Blocker</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>Möchtest du wirklich ein neues Spiel starten?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Um den Schwierigkeitsgrad zu ändern, musst du ein neues Spiel starten
Möchtest du das laufende Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Level-Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Gib deinen Namen ein!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Tessaro-Levelkarte exportieren</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Tessaro-Levelkarte (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Nachricht von %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>Es ließ sich kein Webbrowser starten, um diese Seite zu öffnen:
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 konnte sein Fenster nicht öffnen (versucht: %2): Starte es auf einem laufenden Desktop oder setze DISPLAY oder WAYLAND_DISPLAY auf einen solchen.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland auf %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 ohne gesetztes DISPLAY</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 auf %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Grafik und Programmierung: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Level : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Züge : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Leben : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Spieldesign und Programmierung: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Grafik: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Spieltests: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>ANLEITUNG</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro ist ein unglaublich einfaches Spiel mit hohem Suchtfaktor. In jedem Level
gilt es, alle Felder auf dem Bildschirm in die Hintergrundfarbe zu bringen, also in
den dunkleren Farbton. Der Haken dabei: Ein Klick auf ein Feld kehrt eine Reihe von
3 Feldern senkrecht und 3 Feldern waagerecht um. Das angeklickte Feld zählt mit.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>BEISPIEL</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>Die beiden Bilder unten zeigen, was passiert, wenn du genau auf das
mittlere Feld klickst.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>Insgesamt gibt es 50 Levels zu meistern. Für je 10 erfolgreich abgeschlossene Levels
bekommst du ein Passwort.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Viel Glück, und halte in späteren Levels Ausschau nach der einen oder anderen Überraschung!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Game Over! - Du hast den Tagesrekord geknackt!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Game Over! - Du hast den Tagesrekord eingestellt, versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Game Over! - Den Tagesrekord hast du leider nicht geknackt.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>Das Passwort für Level %1 lautet: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>GESCHAFFT!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>HERZLICHEN GLÜCKWUNSCH</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>SPIEL GESCHAFFT</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Level geschafft!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Tagesrekord</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Blocker, lässt sich nicht drücken</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>Kein Level zum Neustarten</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Die Webseite wird geöffnet</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Vorher: ein Kreuz aus neun Feldern, je zwei in jede Richtung vom mittleren aus, alle leuchten bis auf das mittlere Feld, das dunkel ist</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>Nachher: das mittlere Feld leuchtet, die vier Felder direkt daneben sind dunkel, und die vier Felder an den Enden leuchten weiterhin</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>wird zu</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>keines leuchtet</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n Leben</numerusform>
            <numerusform>%n Leben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n Blocker</numerusform>
            <numerusform>%n Blocker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n leuchtet</numerusform>
            <numerusform>%n leuchten</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>Blocker</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>leuchtet</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>alle außer %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Spalte %1: %2.</numerusform>
            <numerusform>Spalten %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Zeile %1: %2.</numerusform>
            <numerusform>Zeilen %1: %2.</numerusform>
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
            <numerusform>, Blocker %1</numerusform>
            <numerusform>, Blocker %1</numerusform>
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
            <numerusform>%n dunkel</numerusform>
            <numerusform>%n dunkel</numerusform>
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
        <translation>Zeile %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>Die Pfeiltasten bewegen dich über das Spielfeld, Pos1 und Ende springen an die Enden der Zeile, Bild auf und Bild ab an die Enden der Spalte, Strg Pos1 und Strg Ende in die Ecken, Leertaste oder Eingabe drückt das Feld. L liest die leuchtenden Felder und die Blocker vor, R die der Zeile, C die der Spalte, N springt zum nächsten leuchtenden Feld, Umschalt N zum vorherigen, S nennt Level, Züge und Leben.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Mach jedes leuchtende Feld dunkel. %1 Strg I liest die Anleitung vor.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n Feld geändert</numerusform>
            <numerusform>%n Felder geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Tagesrekord, Level %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Rand, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>Das Spielfeld ist verdeckt</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Beginnt bei Level %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Strg N startet ein neues Spiel, Strg R startet das Level für ein Leben neu, Strg I zeigt diese Anleitung und Escape schließt sie, Alt öffnet die Menüs, Tab wechselt zwischen dem Spielfeld und den Links.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Mach jedes leuchtende Feld dunkel, um das Level zu schaffen. Ein Druck auf ein Feld ändert es und seine Nachbarn oben, unten, links und rechts: Was leuchtet, wird dunkel, und was dunkel ist, leuchtet. Blocker ändern sich nie und lassen sich nicht drücken.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Beispiel: ein Druck auf das mittlere Feld.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>Es gibt %1 Levels. Für je %2 geschaffte Levels bekommst du ein Passwort. Viel Glück, und halte in späteren Levels Ausschau nach der einen oder anderen Überraschung.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 ist ein Spiel von %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Du hast alle %1 Levels geschafft. Strg N startet ein neues Spiel.</translation>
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
