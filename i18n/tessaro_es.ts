<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Un puzle para Windows</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>Más juegos geniales como este en nuestra web:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Creado por</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- ¡visítanos!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>HAZ CLIC AQUÍ PARA EL SIGUIENTE NIVEL</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>MEJOR PARTIDA DE HOY</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Mov.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom.:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Gracias por jugar a Tessaro y</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>¡enhorabuena por llegar hasta el final!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Para más juegos como este, visita nuestra web:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Gracias otra vez por jugar, y apuesto a que</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>¡no eres capaz de repetirlo!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - se vuelve -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro es obra de</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Cerrar ayuda</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Nueva partida  (abandona la actual)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>&amp;Reiniciar nivel  (pierdes 1 vida)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Elegir fichas</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Botones tecno</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Roca química</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Piedra de plasma</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Caritas sonrientes</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Dificultad inicial</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>¿De qué va este juego?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>¿Yo, un gallina? ¡Jamás!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Trátame con cariño</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>¿Veterano, yo?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>¡A por todas!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>&amp;Diseñador</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>&amp;Exportar nivel</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Borrar diseño del nivel</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Tipo de bloque</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>¿Seguro que quieres empezar una nueva partida?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Para cambiar el nivel de dificultad hay que empezar una nueva partida
¿Seguro que quieres abandonar la partida actual?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Introduce la contraseña del nivel</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>¡Escribe tu nombre!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Exportar mapa de nivel de Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Mapa de nivel de Tessaro (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Mensaje de %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>No se pudo iniciar ningún navegador web para abrir
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 no pudo abrir su ventana (probó con %2): inícialo en un escritorio en marcha, o haz que DISPLAY o WAYLAND_DISPLAY apunte a uno.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland en %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 sin DISPLAY definido</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 en %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Gráficos y programación: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Nivel : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Movimientos : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Vidas : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Diseño y programación: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Gráficos: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Pruebas: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>INSTRUCCIONES</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro es un juego increíblemente fácil y muy adictivo. En cada nivel hay
que dejar todas las casillas de la pantalla del color del fondo, el tono más oscuro.
Para complicarlo, al hacer clic en una casilla inviertes una cruz de 3 casillas de alto
y 3 de ancho. Esto incluye la casilla en la que has hecho clic.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>EJEMPLO</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>Las dos imágenes de abajo muestran lo que pasaría si hicieras clic en la casilla
justo del centro.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>Hay un total de 50 niveles que superar. Cada 10 niveles superados recibirás una
contraseña.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>¡Buena suerte, y atento a alguna que otra sorpresa en los niveles más avanzados!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>¡Fin de la partida! - ¡Has superado la mejor puntuación de hoy!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>¡Fin de la partida! - Has igualado la mejor puntuación de hoy, ¡inténtalo otra vez!</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>¡Fin de la partida! - No has superado la mejor puntuación de hoy.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>La contraseña del nivel %1 es: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>¡NIVEL</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>COMPLETADO!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>¡ENHORABUENA!</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>JUEGO COMPLETADO</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>¡Nivel completado!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Mejor partida de hoy</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Obstáculo, no se puede pulsar</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>No hay ningún nivel que reiniciar</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Abriendo la página web</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Antes: una cruz de nueve casillas, dos hacia cada lado desde la central, todas encendidas menos la casilla central, que está apagada</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>Después: la casilla central está encendida, las cuatro casillas de su alrededor están apagadas, y las cuatro casillas de los extremos siguen encendidas</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>se convierte en</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>ninguna encendida</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n vida</numerusform>
            <numerusform>%n vidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n obstáculo</numerusform>
            <numerusform>%n obstáculos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n encendida</numerusform>
            <numerusform>%n encendidas</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>obstáculo</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>encendida</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>apagada</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>todas</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>todas menos %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Columna %1: %2.</numerusform>
            <numerusform>Columnas %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Fila %1: %2.</numerusform>
            <numerusform>Filas %1: %2.</numerusform>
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
            <numerusform>, obstáculo %1</numerusform>
            <numerusform>, obstáculos %1</numerusform>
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
            <numerusform>%n apagada</numerusform>
            <numerusform>%n apagadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>Nivel %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>Nivel %1, %2, %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>Fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>Las flechas te mueven por el tablero, Inicio y Fin van a los extremos de la fila, Re Pág y Av Pág a los extremos de la columna, Control Inicio y Control Fin a las esquinas, Espacio o Intro pulsa la casilla. L lee las casillas encendidas y los obstáculos, R hace lo mismo con la fila, C con la columna, N va a la siguiente casilla encendida, Mayúsculas N a la anterior, S dice el nivel, los movimientos y las vidas.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Apaga todas las casillas encendidas. %1 Control I lee las instrucciones.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n casilla cambiada</numerusform>
            <numerusform>%n casillas cambiadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Mejor partida de hoy, nivel %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Borde, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>El tablero está tapado</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Empieza en el nivel %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N empieza una nueva partida, Control R reinicia el nivel a cambio de una vida, Control I muestra estas instrucciones y Escape las cierra, Alt abre los menús, Tabulador pasa del tablero a los enlaces y viceversa.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Apaga todas las casillas encendidas para completar el nivel. Al pulsar una casilla cambian ella y sus vecinas de arriba, abajo, izquierda y derecha: la encendida se apaga, y la apagada se enciende. Los obstáculos nunca cambian y no se pueden pulsar.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Ejemplo, pulsando la casilla central.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>Hay %1 niveles. Por cada %2 niveles completados recibes una contraseña. Buena suerte, y atento a alguna que otra sorpresa en los niveles más avanzados.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 es obra de %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Has completado los %1 niveles. Control N empieza una nueva partida.</translation>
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
