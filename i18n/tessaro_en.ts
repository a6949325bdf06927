<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>A Windows Puzzle Game</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>For more great games like this visit our website:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Made by</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- visit us!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>CLICK HERE FOR THE NEXT LEVEL</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>TODAYS BEST GAME</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Moves:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Thank you for playing Tessaro and</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>Congratulations on getting to the end!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Credits:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>For more games like this please visit our website:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Thank you once again for playing, and I bet you</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>can not do it again!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - becomes -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro is made by</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Close Help</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;New Game  (Quit current game)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>&amp;Restart Current Level  (Lose 1 life)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Choose Tile Set</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Techno Buttons</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Chemical Rock</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Plasma Stone</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Smiley Faces</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Starting level of difficulty</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>What&apos;s this game?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Me a wimp, never!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Go easy on me</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Seasoned moi?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>Bring it on!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>&amp;Designer</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>&amp;Export Level</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Clear Level Design</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Block Type</translation>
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
        <translation>Are You Sure You Wish To Start A New Game?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Enter Level Password</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Enter Your Name!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Export Tessaro Level Map</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Tessaro Level Map (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Message from %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>No web browser could be started to open
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland at %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 with DISPLAY unset</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 at %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>All graphics and programming: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Level : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Moves : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Lives : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Game design and programming: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Graphics: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Game testing: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>INSTRUCTIONS</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>EXAMPLE</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Good luck, and look out for a surprise or two on later levels!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Game Over! - You beat today&apos;s highest score!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Game Over! - You equalled today&apos;s highest score, please try again.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Game Over! - You didn&apos;t beat today&apos;s hightest score.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>Password for level %1 is: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>COMPLETE!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>CONGRATULATIONS</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>GAME COMPLETE</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Level complete!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Today&apos;s best game</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Blocker, it cannot be pressed</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>No level to restart</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Opening the web page</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>becomes</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>none lit</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n life</numerusform>
            <numerusform>%n lives</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n blocker</numerusform>
            <numerusform>%n blockers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n lit</numerusform>
            <numerusform>%n lit</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>blocker</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>lit</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>all</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>all but %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Column %1: %2.</numerusform>
            <numerusform>Columns %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Row %1: %2.</numerusform>
            <numerusform>Rows %1: %2.</numerusform>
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
            <numerusform>, blocker %1</numerusform>
            <numerusform>, blockers %1</numerusform>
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
            <numerusform>%n dark</numerusform>
            <numerusform>%n dark</numerusform>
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
        <translation>Row %1, column %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Turn every lit tile dark. %1 Control I reads the instructions.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n tile changed</numerusform>
            <numerusform>%n tiles changed</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Today&apos;s best game, Level %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Edge, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>The board is covered</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Starts at level %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Example, pressing the middle tile.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 is made by %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>You have completed all %1 levels. Control N starts a new game.</translation>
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
