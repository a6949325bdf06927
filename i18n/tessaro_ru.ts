<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Головоломка для Windows</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>Больше отличных игр — на нашем сайте:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Разработка:</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- заходите в гости!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>ЖМИТЕ СЮДА: СЛЕДУЮЩИЙ УРОВЕНЬ</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>ЛУЧШАЯ ИГРА ДНЯ</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Ходы:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Спасибо, что играли в Tessaro!</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>Поздравляем, вы дошли до конца!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Авторы:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Больше таких игр — на нашем сайте:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Ещё раз спасибо за игру! Спорим, что</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>второй раз у вас не выйдет!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - становится -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro — игра от</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Закрыть справку</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Новая игра  (бросить текущую)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>&amp;Переиграть уровень  (минус 1 жизнь)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Набор плиток</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Техно-кнопки</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Химический камень</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Плазменный камень</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Смайлики</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Бриллианты</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Начальная сложность</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>А что это за игра?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Я слабак? Ни за что!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Полегче со мной</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Я? Бывалый?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>А ну, давай!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>&amp;Редактор</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>&amp;Экспорт уровня</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Очистить уровень</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Тип плитки</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>Вы точно хотите начать новую игру?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Чтобы сменить сложность, нужно начать новую игру
Вы точно хотите бросить текущую игру?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Введите пароль уровня</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Введите своё имя!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Экспорт карты уровня Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Карта уровня Tessaro (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Сообщение от %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>Не удалось запустить браузер, чтобы открыть
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 не может открыть окно (пробовали: %2): запустите игру в работающем сеансе рабочего стола или укажите его в DISPLAY или WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland на %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 без заданного DISPLAY</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 на %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Об игре %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Графика и программирование: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Уровень : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Ходы : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Жизни : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Дизайн игры и программирование: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Графика: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Тестирование: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>ИНСТРУКЦИЯ</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro — невероятно простая игра, от которой трудно оторваться. Цель каждого уровня —
перевести все плитки на экране в цвет фона, то есть в более тёмный оттенок. Но есть
подвох: щелчок по клетке переворачивает линию из 3 плиток по вертикали и 3 плиток
по горизонтали. Плитка, по которой вы щёлкнули, тоже переворачивается.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>ПРИМЕР</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>Две картинки ниже показывают, что произойдёт, если щёлкнуть по самой центральной
клетке.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>Всего в игре 50 уровней. За каждые 10 успешно пройденных уровней вы получаете
пароль.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Удачи, и ждите пару сюрпризов на дальних уровнях!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Игра окончена! - Вы побили сегодняшний рекорд!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Игра окончена! - Вы повторили сегодняшний рекорд, попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Игра окончена! - Сегодняшний рекорд не побит.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>Пароль для уровня %1: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>ПРОЙДЕН!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>ПОЗДРАВЛЯЕМ</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>ИГРА ПРОЙДЕНА</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Уровень пройден!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Лучшая игра дня</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Блок, его нельзя нажать</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>Нет уровня для перезапуска</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Открываю сайт</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>До: крест из девяти плиток, по две в каждую сторону от средней, все светлые, кроме средней плитки, она тёмная</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>После: средняя плитка светлая, четыре соседние с ней плитки тёмные, а четыре крайние плитки остались светлыми</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>становится</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>нет светлых</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n жизнь</numerusform>
            <numerusform>%n жизни</numerusform>
            <numerusform>%n жизней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блока</numerusform>
            <numerusform>%n блоков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n светлая</numerusform>
            <numerusform>%n светлые</numerusform>
            <numerusform>%n светлых</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>блок</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>светлая</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тёмная</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>все светлые</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>все светлые, кроме %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Столбец %1: %2.</numerusform>
            <numerusform>Столбцы %1: %2.</numerusform>
            <numerusform>Столбцы %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Ряд %1: %2.</numerusform>
            <numerusform>Ряды %1: %2.</numerusform>
            <numerusform>Ряды %1: %2.</numerusform>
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
            <numerusform>, блок %1</numerusform>
            <numerusform>, блоки %1</numerusform>
            <numerusform>, блоки %1</numerusform>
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
            <numerusform>%n тёмная</numerusform>
            <numerusform>%n тёмные</numerusform>
            <numerusform>%n тёмных</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>Уровень %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>Уровень %1, %2, %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>Ряд %1, столбец %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>Стрелки перемещают по полю, Home и End ведут к концам ряда, Page Up и Page Down к концам столбца, Control Home и Control End в углы, пробел или Enter нажимает плитку. L читает светлые плитки и блоки, R то же для ряда, C для столбца, N переходит к следующей светлой плитке, Shift N к предыдущей, S называет уровень, ходы и жизни.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Сделайте все светлые плитки тёмными. %1 Control I читает инструкцию.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n плитка изменилась</numerusform>
            <numerusform>%n плитки изменились</numerusform>
            <numerusform>%n плиток изменилось</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Лучшая игра дня, уровень %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Край, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>Поле перекрыто</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Начало с уровня %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N начинает новую игру, Control R переигрывает уровень ценой жизни, Control I показывает эту инструкцию, а Escape закрывает её, Alt открывает меню, Tab переходит между полем и ссылками.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Чтобы пройти уровень, сделайте все светлые плитки тёмными. Нажатие на плитку меняет её и соседние плитки сверху, снизу, слева и справа: светлая становится тёмной, а тёмная светлой. Блоки никогда не меняются, и нажать их нельзя.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Пример: нажатие на среднюю плитку.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>Всего уровней: %1. За каждые %2 пройденных уровней даётся пароль. Удачи, и ждите пару сюрпризов на дальних уровнях.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>Разработчик %1: %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Вы прошли все уровни, всего их %1. Control N начинает новую игру.</translation>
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
