<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Un casse-tête Windows</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>D&apos;autres super jeux du genre sur notre site&#xa0;:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Créé par</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- venez nous voir&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>CLIQUEZ ICI POUR LE NIVEAU SUIVANT</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>MEILLEURE PARTIE DU JOUR</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Merci d&apos;avoir joué à Tessaro et</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>bravo d&apos;avoir tenu jusqu&apos;au bout&#xa0;!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Crédits&#xa0;:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Pour plus de jeux comme celui-ci, visitez notre site&#xa0;:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Merci encore d&apos;avoir joué, et je parie que vous</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>n&apos;y arriverez pas une seconde fois&#xa0;!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - devient -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro est créé par</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Fermer l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Nouvelle partie  (abandonne la partie en cours)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>&amp;Recommencer le niveau  (coûte 1 vie)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Choisir le jeu de tuiles</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Boutons techno</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Roche chimique</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Pierre de plasma</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Smileys</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamants</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Difficulté de départ</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>C&apos;est quoi, ce jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Moi, une mauviette&#xa0;? Jamais&#xa0;!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Vas-y mollo avec moi</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Chevronné, moi&#xa0;?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>Même pas peur&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>&amp;Exporter le niveau</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Effacer le niveau</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Type de case</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Changer le niveau de difficulté oblige à commencer une nouvelle partie
Voulez-vous vraiment quitter la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Entrez le mot de passe du niveau</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Entrez votre nom&#xa0;!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Exporter une carte de niveau Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Carte de niveau Tessaro (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Message de %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>Impossible de lancer un navigateur web pour ouvrir
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 n&apos;a pas pu ouvrir sa fenêtre (essais&#xa0;: %2)&#xa0;: lancez-le sur un bureau ouvert, ou faites pointer DISPLAY ou WAYLAND_DISPLAY vers un tel bureau.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland sur %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 sans DISPLAY défini</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 sur %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Graphismes et programmation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Coups&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Vies&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Conception et programmation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Graphismes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Tests&#xa0;: %1 / %2</translation>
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
        <translation>Tessaro est un jeu incroyablement simple et très addictif. Le but de chaque niveau
est de ramener toutes les cases de l&apos;écran à la couleur du fond, la teinte la plus
sombre. Pour corser le tout, cliquer sur une case inverse une ligne de 3 cases à la
verticale et de 3 à l&apos;horizontale, y compris la case sur laquelle vous avez cliqué.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>EXEMPLE</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>Les deux images ci-dessous montrent ce qui se passerait si vous cliquiez sur la
case du centre.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>Il y a 50 niveaux à terminer en tout. Un mot de passe est donné tous les 10
niveaux réussis.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Bonne chance, et attention à une surprise ou deux dans les derniers niveaux&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Partie terminée&#xa0;! - Vous avez battu le meilleur score du jour&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Partie terminée&#xa0;! - Vous avez égalé le meilleur score du jour, retentez votre chance.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Partie terminée&#xa0;! - Vous n&apos;avez pas battu le meilleur score du jour.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>Le mot de passe du niveau %1 est&#xa0;: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>TERMINÉ&#x202f;!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>FÉLICITATIONS</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>JEU TERMINÉ</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Niveau terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Meilleure partie du jour</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Obstacle, on ne peut pas appuyer dessus</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>Aucun niveau à recommencer</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Ouverture de la page web</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Avant: une croix de neuf cases, deux de chaque côté de celle du milieu, toutes allumées sauf la case du milieu, qui est éteinte</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>Après: la case du milieu est allumée, les quatre cases voisines sont éteintes, et les quatre cases des extrémités restent allumées</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>devient</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>aucune allumée</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n vie</numerusform>
            <numerusform>%n vies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n obstacle</numerusform>
            <numerusform>%n obstacles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n allumée</numerusform>
            <numerusform>%n allumées</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>obstacle</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>allumée</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>éteinte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>toutes</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>toutes sauf %1</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>Colonne %1: %2.</numerusform>
            <numerusform>Colonnes %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Ligne %1: %2.</numerusform>
            <numerusform>Lignes %1: %2.</numerusform>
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
            <numerusform>, obstacle %1</numerusform>
            <numerusform>, obstacles %1</numerusform>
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
            <numerusform>%n éteinte</numerusform>
            <numerusform>%n éteintes</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>Niveau %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>Niveau %1, %2, %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>Ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>Les flèches permettent de se déplacer sur le plateau, Origine et Fin vont aux bouts de la ligne, Page précédente et Page suivante aux bouts de la colonne, Contrôle Origine et Contrôle Fin aux coins, Espace ou Entrée appuie sur la case. L annonce les cases allumées et les obstacles, R ceux de la ligne, C ceux de la colonne, N va à la case allumée suivante, Maj N à la précédente, S donne le niveau, les coups et les vies.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Éteignez toutes les cases allumées. %1 Contrôle I lit les instructions.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n case changée</numerusform>
            <numerusform>%n cases changées</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Meilleure partie du jour, niveau %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Bord, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>Le plateau est masqué</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Commence au niveau %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Contrôle N commence une nouvelle partie, Contrôle R recommence le niveau contre une vie, Contrôle I affiche ces instructions et Échap les ferme, Alt ouvre les menus, Tab passe du plateau aux liens et inversement.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Éteignez toutes les cases allumées pour terminer le niveau. Appuyer sur une case la change, ainsi que ses voisines du dessus, du dessous, de gauche et de droite: allumée devient éteinte, et éteinte devient allumée. Les obstacles ne changent jamais, et on ne peut pas appuyer dessus.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Exemple, appui sur la case du milieu.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>Il y a %1 niveaux. Un mot de passe est donné tous les %2 niveaux terminés. Bonne chance, et attention à une surprise ou deux dans les derniers niveaux.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 est créé par %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Vous avez terminé les %1 niveaux. Contrôle N commence une nouvelle partie.</translation>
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
