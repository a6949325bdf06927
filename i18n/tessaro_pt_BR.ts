<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Um jogo de quebra-cabeça para Windows</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>Para mais jogos incríveis como este, visite nosso site:</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Feito por</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- visite-nos!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>CLIQUE PARA O PRÓXIMO NÍVEL</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>RECORDE DO DIA</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Jog.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Obrigado por jogar Tessaro e</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>parabéns por chegar até o fim!</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>Para mais jogos como este, visite nosso site:</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>Mais uma vez, obrigado por jogar, e aposto que você</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>não consegue fazer isso de novo!!!!</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - vira -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro é feito por</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Fechar ajuda</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>&amp;Novo jogo  (sai do jogo atual)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>&amp;Reiniciar nível atual  (perde 1 vida)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>Conjunto de peças</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>Botões techno</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>Rocha química</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>Pedra de plasma</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>Carinhas sorridentes</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>&amp;Nível inicial de dificuldade</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>Que jogo é esse?</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>Eu, medroso? Nunca!</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>Pega leve comigo</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>Veterano, eu?</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>Manda ver!</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>&amp;Exportar nível</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>Limpar desenho do nível</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>Tipo de bloco</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>Tem certeza de que deseja começar um novo jogo?</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>Mudar o nível de dificuldade exige começar um novo jogo
Tem certeza de que deseja sair do jogo atual?</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>Digite a senha do nível</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>Digite seu nome!</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Exportar mapa de nível do Tessaro</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Mapa de nível do Tessaro (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Mensagem de %1</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>Não foi possível iniciar um navegador para abrir
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 não conseguiu abrir sua janela (tentou %2): inicie-o em uma área de trabalho em execução ou defina DISPLAY ou WAYLAND_DISPLAY para uma delas.</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland em %1</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 sem DISPLAY definido</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 em %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>Todos os gráficos e programação: %1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>Nível : %1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>Jogadas : %1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>Vidas : %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>Design e programação do jogo: %1.</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>Gráficos: %1.</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>Testes do jogo: %1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>INSTRUÇÕES</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro é um jogo incrivelmente fácil e altamente viciante. O objetivo de cada nível
é deixar todas as peças da tela na cor do fundo, identificada por um tom mais escuro.
Para complicar, ao clicar em um quadrado você inverte uma linha de 3 peças na vertical
e 3 na horizontal. Isso inclui a peça em que você clicou.</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>EXEMPLO</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>As duas imagens abaixo mostram o que aconteceria se você clicasse no quadrado
bem do meio.</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>Há um total de 50 níveis para completar. Uma senha é dada a cada 10 níveis
concluídos com sucesso.</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>Boa sorte, e fique de olho em uma ou duas surpresas nos níveis mais avançados!</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>Fim de jogo! - Você bateu o recorde de hoje!</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>Fim de jogo! - Você empatou com o recorde de hoje, tente de novo.</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>Fim de jogo! - Você não bateu o recorde de hoje.</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>A senha do nível %1 é: %2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>CONCLUÍDO!</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>PARABÉNS</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>JOGO CONCLUÍDO</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>Nível concluído!</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>Recorde do dia</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>Bloqueio, não pode ser pressionado</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>Nenhum nível para reiniciar</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>Abrindo a página da web</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>Antes: uma cruz de nove peças, duas para cada lado a partir da peça do meio, todas acesas menos a do meio, que está apagada</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>Depois: a peça do meio está acesa, as quatro peças vizinhas estão apagadas, e as quatro peças das pontas continuam acesas</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>vira</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>nenhuma acesa</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n jogada</numerusform>
            <numerusform>%n jogadas</numerusform>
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
            <numerusform>%n bloqueio</numerusform>
            <numerusform>%n bloqueios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n acesa</numerusform>
            <numerusform>%n acesas</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>bloqueio</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>acesa</translation>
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
        <translation>%1 e %2</translation>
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
            <numerusform>Coluna %1: %2.</numerusform>
            <numerusform>Colunas %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>Linha %1: %2.</numerusform>
            <numerusform>Linhas %1: %2.</numerusform>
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
            <numerusform>, bloqueio %1</numerusform>
            <numerusform>, bloqueios %1</numerusform>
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
        <translation>Nível %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>Nível %1, %2, %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>Linha %1, coluna %2, %3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>As setas movem o cursor pelo tabuleiro, Home e End vão para as pontas da linha, Page Up e Page Down para as pontas da coluna, Control Home e Control End para os cantos, Espaço ou Enter pressiona a peça. L lê as peças acesas e os bloqueios, R faz o mesmo com a linha, C com a coluna, N vai para a próxima peça acesa, Shift N para a anterior, S informa o nível, as jogadas e as vidas.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>Apague todas as peças acesas. %1 Control I lê as instruções.</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n peça alterada</numerusform>
            <numerusform>%n peças alteradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>Recorde do dia, nível %1, %2, %3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>Borda, %1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>O tabuleiro está coberto</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>Começa no nível %1</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N começa um novo jogo, Control R reinicia o nível ao custo de uma vida, Control I mostra estas instruções e Escape as fecha, Alt abre os menus, Tab alterna entre o tabuleiro e os links.</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>Apague todas as peças acesas para concluir o nível. Pressionar uma peça muda essa peça e as vizinhas acima, abaixo, à esquerda e à direita: a acesa fica apagada, e a apagada fica acesa. Os bloqueios nunca mudam e não podem ser pressionados.</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>Exemplo, pressionando a peça do meio.</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>São %1 níveis. Uma senha é dada a cada %2 níveis concluídos. Boa sorte, e fique de olho em uma ou duas surpresas nos níveis mais avançados.</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 é feito por %2.</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>Você concluiu todos os %1 níveis. Control N começa um novo jogo.</translation>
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
