<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Un rompicapo per Windows</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>Per altri fantastici giochi come questo visita il nostro sito:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Creato da</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- visitaci!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>CLICCA QUI PER IL LIVELLO SUCCESSIVO</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>MIGLIOR PARTITA DI OGGI</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Liv.:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Mosse:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Grazie per aver giocato a Tessaro e</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>complimenti per essere arrivato fino in fondo!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crediti:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Per altri giochi come questo visita il nostro sito:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Grazie ancora per aver giocato, e scommetto che</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>non ci riuscirai un&apos;altra volta!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - diventa -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro è creato da</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Chiudi guida</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Nuova partita  (abbandona l&apos;attuale)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>&amp;Ricomincia livello  (perdi 1 vita)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Scegli le tessere</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Pulsanti techno</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Roccia chimica</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Pietra al plasma</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Faccine sorridenti</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamanti</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Difficoltà iniziale</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>Che gioco è questo?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Io, una schiappa? Mai!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Vacci piano con me</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Un veterano, io?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>Fatti sotto!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>&amp;Esporta livello</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Svuota il livello</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Tipo di tessera</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>Vuoi davvero iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Per cambiare la difficoltà bisogna iniziare una nuova partita
Vuoi davvero abbandonare la partita in corso?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Inserisci la password del livello</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Scrivi il tuo nome!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Esporta mappa livello di Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Mappa livello di Tessaro (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Messaggio da %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>Impossibile avviare un browser web per aprire
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 non è riuscito ad aprire la sua finestra (tentativi: %2): avvialo in un desktop attivo oppure imposta DISPLAY o WAYLAND_DISPLAY su uno di essi.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland su %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 con DISPLAY non impostato</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 su %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Grafica e programmazione: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Livello : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Mosse : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Vite : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Ideazione e programmazione: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Grafica: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Test di gioco: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>ISTRUZIONI</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro è un gioco incredibilmente facile e terribilmente avvincente. Lo scopo di
ogni livello è portare tutte le tessere sullo schermo al colore di fondo, cioè alla
tonalità più scura. Per complicare le cose, cliccando su una casella inverti una fila
di 3 tessere in verticale e 3 in orizzontale, compresa quella su cui hai cliccato.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>ESEMPIO</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>Le due immagini qui sotto mostrano cosa succederebbe cliccando sulla casella
proprio al centro.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>In tutto ci sono 50 livelli da completare. Ogni 10 livelli superati ricevi
una password.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Buona fortuna, e occhio a qualche sorpresa nei livelli più avanti!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Fine partita! - Hai battuto il record di oggi!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Fine partita! - Hai eguagliato il record di oggi, riprova.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Fine partita! - Non hai battuto il record di oggi.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>La password per il livello %1 è: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>COMPLETATO!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>CONGRATULAZIONI</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>GIOCO COMPLETATO</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Livello completato!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Miglior partita di oggi</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Blocco, non si può premere</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>Nessun livello da ricominciare</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Apertura della pagina web</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Prima: una croce di nove tessere, due per lato attorno a quella centrale, tutte accese tranne la tessera centrale, che è spenta</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>Dopo: la tessera centrale è accesa, le quattro tessere accanto sono spente e le quattro tessere alle estremità sono ancora accese</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>diventa</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>nessuna accesa</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n mossa</numerusform>
            <numerusform>%n mosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n vita</numerusform>
            <numerusform>%n vite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n accesa</numerusform>
            <numerusform>%n accese</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>blocco</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>accesa</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>spenta</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>tutte</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>tutte tranne %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Colonna %1: %2.</numerusform>
            <numerusform>Colonne %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Riga %1: %2.</numerusform>
            <numerusform>Righe %1: %2.</numerusform>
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
            <numerusform>, blocco %1</numerusform>
            <numerusform>, blocchi %1</numerusform>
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
            <numerusform>%n spenta</numerusform>
            <numerusform>%n spente</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>Livello %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>Livello %1, %2, %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>Riga %1, colonna %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>Con i tasti freccia ci si sposta sulla griglia, Inizio e Fine portano agli estremi della riga, Pagina su e Pagina giù agli estremi della colonna, Control Inizio e Control Fine agli angoli, Spazio o Invio preme la tessera. L legge le tessere accese e i blocchi, R quelli della riga, C quelli della colonna, N va alla prossima tessera accesa, Maiusc N alla precedente, S dice livello, mosse e vite.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Spegni tutte le tessere accese. %1 Control I legge le istruzioni.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n tessera cambiata</numerusform>
            <numerusform>%n tessere cambiate</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Miglior partita di oggi, livello %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Bordo, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>La griglia è coperta</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Inizia dal livello %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N inizia una nuova partita, Control R ricomincia il livello al costo di una vita, Control I mostra queste istruzioni ed Esc le chiude, Alt apre i menu, Tab passa tra la griglia e i collegamenti.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Spegni tutte le tessere accese per completare il livello. Premendo una tessera cambiano lei e le tessere accanto sopra, sotto, a sinistra e a destra: quelle accese si spengono e quelle spente si accendono. I blocchi non cambiano mai e non si possono premere.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Esempio: si preme la tessera centrale.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>Ci sono %1 livelli. Ogni %2 livelli completati ricevi una password. Buona fortuna, e occhio a qualche sorpresa nei livelli più avanti.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 è creato da %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Hai completato tutti i %1 livelli. Control N inizia una nuova partita.</translation>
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
