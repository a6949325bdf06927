<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Łamigłówka dla Windows</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>Więcej świetnych gier znajdziesz na naszej stronie:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Twórca:</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- odwiedź nas!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>KLIKNIJ TU, ABY PRZEJŚĆ DALEJ</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>NAJLEPSZA GRA DNIA</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Dziękujemy za grę w Tessaro i</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>gratulujemy dotarcia do samego końca!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Twórcy:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Więcej takich gier znajdziesz na naszej stronie:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Jeszcze raz dzięki za grę i założę się, że</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>drugi raz ci się nie uda!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - staje się -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Twórcą Tessaro jest</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Nowa gra  (przerywa bieżącą grę)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>&amp;Powtórz poziom  (strata 1 życia)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Zestaw kafelków</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Techno-przyciski</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Chemiczna skała</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Plazmowy kamień</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Buźki</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamenty</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Początkowy poziom trudności</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>Co to za gra?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Ja mięczakiem? Nigdy!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Tylko delikatnie</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Stary wyga? Ja?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>No to dawaj!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>&amp;Edytor</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>&amp;Eksportuj poziom</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Wyczyść poziom</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Rodzaj kafelka</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>Czy na pewno chcesz zacząć nową grę?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Zmiana poziomu trudności wymaga rozpoczęcia nowej gry.
Czy na pewno chcesz przerwać bieżącą grę?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Podaj hasło poziomu</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Wpisz swoje imię!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Eksport mapy poziomu Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Mapa poziomu Tessaro (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Komunikat gry %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej, aby otworzyć
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1: nie udało się otworzyć okna (próbowano: %2). Uruchom grę na działającym pulpicie albo wskaż go w zmiennej DISPLAY lub WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland na %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 bez zmiennej DISPLAY</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 na %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O grze %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Grafika i programowanie: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Poziom : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Ruchy : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Życia : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Anonim</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Projekt gry i programowanie: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Grafika: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Testy gry: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>INSTRUKCJA</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro to niezwykle prosta i bardzo wciągająca gra. Celem każdego poziomu jest
ustawienie wszystkich kafelków na kolor tła, czyli na ciemniejszy odcień. Żeby nie
było zbyt łatwo, kliknięcie kafelka odwraca linię 3 kafelków w pionie i 3 w poziomie,
łącznie z klikniętym kafelkiem.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>PRZYKŁAD</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>Dwa obrazki poniżej pokazują, co się stanie po kliknięciu kafelka
w samym środku.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>Do ukończenia jest w sumie 50 poziomów. Za każde 10 ukończonych poziomów
otrzymujesz hasło.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Powodzenia! Na dalszych poziomach czeka cię niespodzianka albo dwie!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Koniec gry! - Nowy rekord dnia!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Koniec gry! - Rekord dnia wyrównany, spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Koniec gry! - Rekord dnia nie został pobity.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>Hasło do poziomu %1: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>POZIOM</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>UKOŃCZONY!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>GRATULACJE</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>GRA UKOŃCZONA</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Poziom ukończony!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Najlepsza gra dnia</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Twórcy</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Blokada, nie można jej nacisnąć</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>Brak poziomu do powtórzenia</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Otwieranie strony internetowej</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Przed: krzyż z dziewięciu kafelków, po dwa w każdą stronę od środkowego, wszystkie zapalone oprócz środkowego, który jest ciemny</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>Po: środkowy kafelek jest zapalony, cztery sąsiednie są ciemne, a cztery kafelki na końcach nadal są zapalone</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>staje się</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>brak zapalonych</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n życie</numerusform>
            <numerusform>%n życia</numerusform>
            <numerusform>%n żyć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n blokada</numerusform>
            <numerusform>%n blokady</numerusform>
            <numerusform>%n blokad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n zapalony</numerusform>
            <numerusform>%n zapalone</numerusform>
            <numerusform>%n zapalonych</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>blokada</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>zapalony</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ciemny</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>wszystkie oprócz %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Kolumna %1: %2.</numerusform>
            <numerusform>Kolumny %1: %2.</numerusform>
            <numerusform>Kolumny %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Wiersz %1: %2.</numerusform>
            <numerusform>Wiersze %1: %2.</numerusform>
            <numerusform>Wiersze %1: %2.</numerusform>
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
            <numerusform>, blokada %1</numerusform>
            <numerusform>, blokady %1</numerusform>
            <numerusform>, blokady %1</numerusform>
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
            <numerusform>%n ciemny</numerusform>
            <numerusform>%n ciemne</numerusform>
            <numerusform>%n ciemnych</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>Poziom %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>Poziom %1, %2, %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>Wiersz %1, kolumna %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>Strzałki przesuwają kursor po planszy, Home i End przenoszą na końce wiersza, Page Up i Page Down na końce kolumny, Control Home i Control End do rogów, Spacja lub Enter naciska kafelek. L odczytuje zapalone kafelki i blokady, R te w wierszu, C te w kolumnie, N przechodzi do następnego zapalonego kafelka, Shift N do poprzedniego, S podaje poziom, ruchy i życia.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Zgaś wszystkie zapalone kafelki. %1 Control I odczytuje instrukcję.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>zmieniono %n kafelek</numerusform>
            <numerusform>zmieniono %n kafelki</numerusform>
            <numerusform>zmieniono %n kafelków</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Najlepsza gra dnia, poziom %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Krawędź, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>Plansza jest zasłonięta</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Start od poziomu %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N zaczyna nową grę, Control R powtarza poziom kosztem jednego życia, Control I pokazuje tę instrukcję, a Escape ją zamyka, Alt otwiera menu, Tab przechodzi między planszą a odnośnikami.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Zgaś wszystkie zapalone kafelki, aby ukończyć poziom. Naciśnięcie kafelka zmienia jego stan i stan sąsiednich kafelków powyżej, poniżej, z lewej i z prawej: zapalony staje się ciemny, a ciemny zapalony. Blokady nigdy się nie zmieniają i nie da się ich nacisnąć.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Przykład: naciśnięcie środkowego kafelka.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>Liczba poziomów: %1. Hasło otrzymujesz po każdych %2 ukończonych poziomach. Powodzenia, na dalszych poziomach czeka cię niespodzianka albo dwie.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>Twórcą gry %1 jest %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Udało ci się ukończyć wszystkie %1 poziomów. Control N zaczyna nową grę.</translation>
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
