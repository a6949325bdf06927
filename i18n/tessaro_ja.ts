<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>Windows パズルゲーム</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>もっと遊びたいなら、Webサイトへどうぞ：</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>制作：</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>- 来てね！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>ここをクリックして次のレベルへ</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>本日のベストゲーム</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル：</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>手数：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>Tessaro を遊んでくれてありがとう</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>そして、クリアおめでとう！</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>クレジット：</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>ほかのゲームもWebサイトでどうぞ：</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>改めて、遊んでくれてありがとう。でも</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>二度目はきっとムリでしょ！！！！</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - こうなる -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro の制作：</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>ヘルプを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>新しいゲーム(&amp;N)  (現在のゲームを終了)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>レベルをやり直す(&amp;R)  (ライフを1つ失う)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>タイルセットの選択</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>テクノボタン</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>ケミカルロック</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>プラズマストーン</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>スマイリー</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ダイヤモンド</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>開始時の難易度(&amp;S)</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>これ何のゲーム？</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>弱虫？とんでもない！</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>お手やわらかに</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>ベテラン？この私が？</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>どんと来い！</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>デザイナー(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>レベルをエクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>レベルデザインを消去</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>ブロックの種類</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>ブロッカー</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>難易度を変えるには、新しいゲームを始める必要があります。
現在のゲームを終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>レベルのパスワードを入力</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>名前を入力してね！</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>Tessaro レベルマップのエクスポート</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Tessaro レベルマップ (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>%1 からのメッセージ</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>次のページを開く Web ブラウザーを起動できませんでした：
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 のウィンドウを開けませんでした（試した接続先：%2）。起動中のデスクトップ上で起動するか、DISPLAY または WAYLAND_DISPLAY にその接続先を設定してください。</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland (%1)</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11 (DISPLAY 未設定)</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11 (%1)</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>グラフィック・プログラミング：%1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>レベル：%1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>手数：%1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>ライフ：%1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>名無し</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>ゲームデザイン・プログラミング：%1</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>グラフィック：%1</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>テストプレイ：%1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro は、とっても簡単なのに、ついハマってしまうゲームです。各レベルの目的は、
画面上のすべてのタイルを背景色 (暗いほうの色) にそろえることです。
ただし、ひとひねりあります。マスをクリックすると、縦3マス・横3マスの十字に
並んだタイルが反転します。クリックしたタイル自身も反転します。</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>例</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>下の2つの図は、ちょうど真ん中のマスをクリックしたときに
どうなるかを示しています。</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>レベルは全部で50あります。10レベルクリアするごとに
パスワードがもらえます。</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>がんばってね！後半のレベルにはサプライズがあるかも！</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>ゲームオーバー！ - 本日の最高記録を更新しました！</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>ゲームオーバー！ - 本日の最高記録に並びました。もう一度挑戦してね。</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>ゲームオーバー！ - 本日の最高記録には届きませんでした。</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>レベル %1 のパスワード：%2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>クリア！</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>おめでとう！</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>ゲームクリア</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>レベルクリア！</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>本日のベストゲーム</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータス行</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>エンター</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>ブロッカー、押せません</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>やり直すレベルがありません</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>ウェブページを開いています</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>前：真ん中から上下左右に2枚ずつ伸びる9枚の十字、真ん中のタイルだけが消灯で、ほかはすべて点灯</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>後：真ん中のタイルは点灯、その隣の4枚は消灯、両端の4枚は点灯のまま</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>こうなります</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>点灯なし</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n手</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>ライフ%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>ブロッカー%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>点灯%n</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>ブロッカー</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>点灯</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>消灯</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>%1から%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>%1以外すべて</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>%1列目：%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>%1行目：%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row or a column and its lit tiles: &quot;Row 6: 5 to 7&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>, blocker(s) %1</source>
        <extracomment>The blockers of a row or a column, after its lit tiles: &quot;, blockers 4, 5&quot;.</extracomment>
        <translation>
            <numerusform>、ブロッカー%1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>The lit and the dark tiles counted: &quot;68 lit, 6 dark.&quot;</extracomment>
        <translation>%1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <translation>
            <numerusform>消灯%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>レベル%1、%2、%3、%4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>レベル%1、%2、%3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>%1行目、%2列目、%3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>矢印キーで盤面を移動、ホームとエンドで行の端へ、ページアップとページダウンで列の端へ、コントロール ホームとコントロール エンドで角へ移動し、スペースかエンターでタイルを押します。Lで点灯しているタイルとブロッカーを、Rで行の、Cで列のそれを読み上げ、Nで次の点灯タイルへ、シフト Nでひとつ前の点灯タイルへ移動し、Sでレベル、手数、ライフを読み上げます。</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>点灯しているタイルをすべて消灯させましょう。%1コントロール Iで遊び方を読み上げます。</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1列目</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>%n枚変化</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>本日のベストゲーム、レベル%1、%2、%3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>端です、%1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>盤面が隠れています</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>レベル%1から開始</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>コントロール Nで新しいゲームを開始、コントロール Rでライフを1つ使ってレベルをやり直し、コントロール Iでこの遊び方を表示し、エスケープで閉じます。オルトでメニューを開き、タブで盤面とリンクの間を移動します。</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>点灯しているタイルをすべて消灯させるとレベルクリアです。タイルを押すと、そのタイルと上下左右の隣のタイルが切り替わり、点灯は消灯に、消灯は点灯になります。ブロッカーは変化せず、押すこともできません。</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>例、真ん中のタイルを押した場合。</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>レベルは全部で%1あります。%2レベルクリアするごとにパスワードがもらえます。がんばってね。後半のレベルにはちょっとしたサプライズがあるかも。</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1の制作は%2です。</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>全%1レベルをクリアしました。コントロール Nで新しいゲームを始められます。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A sentence after another that ends with its own mark: &quot;Level complete! Level 2&quot;.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A sentence after another, the full stop ending the first: &quot;0 lit. Level complete!&quot;</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An item of a list after those before it: &quot;2, 4 to 8&quot; (rows, columns or tiles).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A sentence and its full stop: &quot;5 lit.&quot;</extracomment>
        <translation>%1。</translation>
    </message>
</context>
</TS>
