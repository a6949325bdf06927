<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ShownWords</name>
    <message>
        <source>A Windows Puzzle Game</source>
        <translation>一款 Windows 益智游戏</translation>
    </message>
    <message>
        <source>For more great games like this visit our website:</source>
        <translation>想玩更多这样的好游戏？请访问我们的网站：</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>由</translation>
    </message>
    <message>
        <source>- visit us!</source>
        <translation>出品 - 欢迎来访！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CLICK HERE FOR THE NEXT LEVEL</source>
        <translation>点击这里进入下一关</translation>
    </message>
    <message>
        <source>TODAYS BEST GAME</source>
        <translation>今日最佳成绩</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>关卡：</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>玩家：</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>Thank you for playing Tessaro and</source>
        <translation>感谢你游玩 Tessaro，</translation>
    </message>
    <message>
        <source>Congratulations on getting to the end!</source>
        <translation>恭喜你一路闯到了最后！</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>制作人员：</translation>
    </message>
    <message>
        <source>For more games like this please visit our website:</source>
        <translation>想玩更多这样的游戏，请访问我们的网站：</translation>
    </message>
    <message>
        <source>Thank you once again for playing, and I bet you</source>
        <translation>再次感谢你的游玩，我敢打赌你</translation>
    </message>
    <message>
        <source>can not do it again!!!!</source>
        <translation>没法再通关一次！！！！</translation>
    </message>
    <message>
        <source>&lt; - becomes -&gt;</source>
        <translation>&lt; - 变成 -&gt;</translation>
    </message>
    <message>
        <source>Tessaro is made by</source>
        <translation>Tessaro 由</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>关闭帮助(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game  (Quit current game)</source>
        <translation>新游戏（放弃当前游戏）(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Restart Current Level  (Lose 1 life)</source>
        <translation>重玩本关（损失 1 条命）(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Choose Tile Set</source>
        <translation>选择方块样式</translation>
    </message>
    <message>
        <source>Techno Buttons</source>
        <translation>科技按钮</translation>
    </message>
    <message>
        <source>Chemical Rock</source>
        <translation>化学岩石</translation>
    </message>
    <message>
        <source>Plasma Stone</source>
        <translation>等离子石</translation>
    </message>
    <message>
        <source>Smiley Faces</source>
        <translation>笑脸</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>钻石</translation>
    </message>
    <message>
        <source>&amp;Starting level of difficulty</source>
        <translation>起始难度(&amp;S)</translation>
    </message>
    <message>
        <source>What&apos;s this game?</source>
        <translation>这是啥游戏？</translation>
    </message>
    <message>
        <source>Me a wimp, never!</source>
        <translation>我是菜鸟？才不是！</translation>
    </message>
    <message>
        <source>Go easy on me</source>
        <translation>请手下留情</translation>
    </message>
    <message>
        <source>Seasoned moi?</source>
        <translation>老手？说我吗？</translation>
    </message>
    <message>
        <source>Bring it on!</source>
        <translation>放马过来吧！</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>游戏说明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Designer</source>
        <translation>设计器(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Export Level</source>
        <translation>导出关卡(&amp;E)</translation>
    </message>
    <message>
        <source>Clear Level Design</source>
        <translation>清空关卡设计</translation>
    </message>
    <message>
        <source>Block Type</source>
        <translation>方块类型</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>障碍块</translation>
    </message>
    <message>
        <source>Are You Sure You Wish To Start A New Game?</source>
        <translation>确定要开始新游戏吗？</translation>
    </message>
    <message>
        <source>Changing the difficulty level requires starting a new game
Are you sure you want to quit the current game?</source>
        <translation>更改起始难度需要开始新游戏。
确定要退出当前游戏吗？</translation>
    </message>
    <message>
        <source>Enter Level Password</source>
        <translation>输入关卡密码</translation>
    </message>
    <message>
        <source>Enter Your Name!</source>
        <translation>请输入你的名字！</translation>
    </message>
    <message>
        <source>Export Tessaro Level Map</source>
        <translation>导出 Tessaro 关卡地图</translation>
    </message>
    <message>
        <source>Tessaro Level Map (*.tlm)</source>
        <translation>Tessaro 关卡地图 (*.tlm)</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>来自 %1 的消息</translation>
    </message>
    <message>
        <source>No web browser could be started to open
%1</source>
        <translation>无法启动网页浏览器来打开
%1</translation>
    </message>
    <message>
        <source>%1 could not open its window (tried %2): start it on a running desktop, or set DISPLAY or WAYLAND_DISPLAY to one.</source>
        <translation>%1 无法打开窗口（已尝试 %2）：请在运行中的桌面上启动它，或将 DISPLAY 或 WAYLAND_DISPLAY 设为一个运行中的桌面。</translation>
    </message>
    <message>
        <source>Wayland at %1</source>
        <translation>Wayland（%1）</translation>
    </message>
    <message>
        <source>X11 with DISPLAY unset</source>
        <translation>X11（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>X11 at %1</source>
        <translation>X11（%1）</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>All graphics and programming: %1</source>
        <translation>全部美术与编程：%1</translation>
    </message>
    <message>
        <source>Level : %1</source>
        <translation>关卡：%1</translation>
    </message>
    <message>
        <source>Moves : %1</source>
        <translation>步数：%1</translation>
    </message>
    <message>
        <source>Lives : %1</source>
        <translation>生命：%1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>无名氏</translation>
    </message>
    <message>
        <source>Game design and programming: %1.</source>
        <translation>游戏设计与编程：%1。</translation>
    </message>
    <message>
        <source>Graphics: %1.</source>
        <translation>美术：%1。</translation>
    </message>
    <message>
        <source>Game testing: %1 / %2</source>
        <translation>游戏测试：%1 / %2</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <extracomment>The heading of the instructions.</extracomment>
        <translation>游戏说明</translation>
    </message>
    <message>
        <source>Tessaro is an incredibly easy and highly addictive game.  The idea of each level is 
to set all tiles on screen to the background colour, identified as a darker shade.  
To complicate things, when you click on a square you invert a line of tiles 3 up and 
3 across.  This includes the tile you clicked on.</source>
        <extracomment>The rule of the game. Each line ends where the text shows it; keep the lines short.</extracomment>
        <translation>Tessaro 是一款超级简单、又极易上瘾的游戏。每一关的目标，是把屏幕上
所有的方块都变成背景色，也就是颜色较深的那种。麻烦的是，
每当你点击一个方块，就会翻转一个竖 3 格、横 3 格的十字形方块，
其中也包括你点击的那一块。</translation>
    </message>
    <message>
        <source>EXAMPLE</source>
        <extracomment>The heading above the two example pictures.</extracomment>
        <translation>示例</translation>
    </message>
    <message>
        <source>The two pictures below demonstrate what would happen if you clicked on the very 
middle square.</source>
        <translation>下面两张图演示了点击正中间那个方块后，
会发生什么。</translation>
    </message>
    <message>
        <source>There are a total of 50 levels to complete in all.  A password is given for every 10  
levels successfully completed.</source>
        <translation>本游戏总共有 50 关等你来闯。每成功通过 10 关，
就会得到一个密码。</translation>
    </message>
    <message>
        <source>Good luck, and look out for a surprise or two on later levels!</source>
        <translation>祝你好运！后面的关卡里还藏着一两个惊喜哦！</translation>
    </message>
    <message>
        <source>Game Over! - You beat today&apos;s highest score!</source>
        <translation>游戏结束！你刷新了今日最高纪录！</translation>
    </message>
    <message>
        <source>Game Over! - You equalled today&apos;s highest score, please try again.</source>
        <translation>游戏结束！你追平了今日最高纪录，再试一次吧。</translation>
    </message>
    <message>
        <source>Game Over! - You didn&apos;t beat today&apos;s hightest score.</source>
        <translation>游戏结束！你没能打破今日最高纪录。</translation>
    </message>
    <message>
        <source>Password for level %1 is: %2</source>
        <translation>第 %1 关的密码是：%2</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The first of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;: together they read as one phrase. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>关卡</translation>
    </message>
    <message>
        <source>COMPLETE!</source>
        <extracomment>The second of the two lines of the banner over a solved level, &quot;LEVEL&quot; above &quot;COMPLETE!&quot;. Drawn in capitals on a banner of fixed size; a longer word is drawn smaller.</extracomment>
        <translation>完成！</translation>
    </message>
    <message>
        <source>CONGRATULATIONS</source>
        <extracomment>The banner at the top of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>恭喜你！</translation>
    </message>
    <message>
        <source>GAME COMPLETE</source>
        <extracomment>The banner at the foot of the credits after the last level, one line drawn in capitals on a banner of fixed size; a longer text is drawn smaller.</extracomment>
        <translation>游戏通关</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Level complete!</source>
        <translation>过关了！</translation>
    </message>
    <message>
        <source>Today&apos;s best game</source>
        <translation>今日最佳成绩</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>制作人员</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>游戏说明</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Blocker, it cannot be pressed</source>
        <translation>障碍块，不能按</translation>
    </message>
    <message>
        <source>No level to restart</source>
        <translation>没有可以重玩的关卡</translation>
    </message>
    <message>
        <source>Opening the web page</source>
        <translation>正在打开网页</translation>
    </message>
    <message>
        <source>Before: a cross of nine tiles, two each way from the middle one, all lit but the middle tile, which is dark</source>
        <translation>之前：九个方块组成一个十字，从中间那块向四个方向各伸出两块，除中间那块是暗的以外，其余全都亮着</translation>
    </message>
    <message>
        <source>After: the middle tile is lit, the four tiles next to it are dark, and the four tiles at the ends are still lit</source>
        <translation>之后：中间那块变亮，紧挨着它的四块变暗，两端的四块仍然亮着</translation>
    </message>
    <message>
        <source>becomes</source>
        <translation>变成</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>none lit</source>
        <extracomment>What a row or a column of the board with no lit tile has.</extracomment>
        <translation>没有亮块</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n life(s)</source>
        <translation>
            <numerusform>%n 条命</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blocker(s)</source>
        <extracomment>Blockers are the board&apos;s fixed tiles, which no press changes.</extracomment>
        <translation>
            <numerusform>%n 个障碍块</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lit</source>
        <extracomment>A count of lit tiles: &quot;5 lit&quot;.</extracomment>
        <translation>
            <numerusform>%n 个亮块</numerusform>
        </translation>
    </message>
    <message>
        <source>blocker</source>
        <extracomment>A tile&apos;s state.</extracomment>
        <translation>障碍块</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of rows, columns or tiles of a line: &quot;4 to 8&quot;.</extracomment>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of rows or columns: &quot;1, 3 and 9&quot;.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>all</source>
        <extracomment>Every tile of a row or a column is lit, but for its blockers.</extracomment>
        <translation>全亮</translation>
    </message>
    <message>
        <source>all but %1</source>
        <extracomment>Every tile of a row or a column is lit but these dark ones: &quot;all but 3, 9&quot;.</extracomment>
        <translation>除 %1 外全亮</translation>
    </message>
    <message numerus="yes">
        <source>Column(s) %1: %2.</source>
        <extracomment>The rows or columns alike, then what each of them has: &quot;Rows 5 and 7: 6.&quot;</extracomment>
        <translation>
            <numerusform>第 %1 列：%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Row(s) %1: %2.</source>
        <translation>
            <numerusform>第 %1 行：%2。</numerusform>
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
            <numerusform>，障碍块 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>The lit and the dark tiles counted: &quot;68 lit, 6 dark.&quot;</extracomment>
        <translation>%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n dark</source>
        <translation>
            <numerusform>%n 个暗块</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1, %2, %3, %4</source>
        <extracomment>The status: &quot;Level 3, 8 moves, 3 lives, 32 lit&quot;.</extracomment>
        <translation>第 %1 关，%2，%3，%4</translation>
    </message>
    <message>
        <source>Level %1, %2, %3</source>
        <extracomment>A level&apos;s start: &quot;Level 2, 25 lit, 3 lives&quot;.</extracomment>
        <translation>第 %1 关，%2，%3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <extracomment>A tile, its row and column counted from 1, and its state: &quot;Row 3, column 5, lit&quot;.</extracomment>
        <translation>第 %1 行，第 %2 列，%3</translation>
    </message>
    <message>
        <source>Arrow keys move on the board, Home and End go to the ends of the row, Page Up and Page Down to the ends of the column, Control Home and Control End to the corners, Space or Enter presses the tile. L reads the lit tiles and the blockers, R those of the row, C those of the column, N goes to the next lit tile, Shift N to the one before, S tells the level, moves and lives.</source>
        <translation>方向键在棋盘上移动，Home 和 End 到本行的两端，Page Up 和 Page Down 到本列的两端，Control Home 和 Control End 分别到左上角和右下角，空格键或回车键按下方块。L 朗读亮块和障碍块，R 朗读本行的，C 朗读本列的，N 跳到下一个亮块，Shift N 跳到上一个，S 报告关卡、步数和生命。</translation>
    </message>
    <message>
        <source>Turn every lit tile dark. %1 Control I reads the instructions.</source>
        <extracomment>The goal, the board&apos;s keys, and the key of the instructions.</extracomment>
        <translation>把所有亮块都变暗。%1Control I 朗读游戏说明。</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a press did: the tile&apos;s new state, the tiles it changed, the lit tiles.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) changed</source>
        <translation>
            <numerusform>改变了 %n 个方块</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s best game, Level %1, %2, %3</source>
        <extracomment>Today&apos;s best game: its level, its moves and the player&apos;s name.</extracomment>
        <translation>今日最佳成绩，第 %1 关，%2，%3</translation>
    </message>
    <message>
        <source>Edge, %1</source>
        <extracomment>A move against the board&apos;s edge, and the tile the cursor stays on.</extracomment>
        <translation>到边了，%1</translation>
    </message>
    <message>
        <source>The board is covered</source>
        <translation>棋盘被挡住了</translation>
    </message>
    <message>
        <source>Starts at level %1</source>
        <translation>从第 %1 关开始</translation>
    </message>
    <message>
        <source>Control N starts a new game, Control R restarts the level for a life, Control I shows these instructions and Escape closes them, Alt opens the menus, Tab goes between the board and the links.</source>
        <translation>Control N 开始新游戏，Control R 花一条命重玩本关，Control I 显示这份说明，Esc 键关闭它，Alt 打开菜单，Tab 在棋盘和链接之间切换。</translation>
    </message>
    <message>
        <source>Turn every lit tile dark to complete the level. Pressing a tile changes it and the tiles next to it above, below, left and right: lit becomes dark, and dark becomes lit. Blockers never change, and take no press.</source>
        <translation>把所有亮块都变暗就能过关。按下一个方块，它和上下左右紧挨着它的方块都会改变：亮的变暗，暗的变亮。障碍块永远不会改变，也不能按。</translation>
    </message>
    <message>
        <source>Example, pressing the middle tile.</source>
        <translation>示例：按下中间的方块。</translation>
    </message>
    <message>
        <source>There are %1 levels. A password is given for every %2 levels completed. Good luck, and look out for a surprise or two on later levels.</source>
        <translation>共有 %1 关。每通过 %2 关，就会得到一个密码。祝你好运，后面的关卡里还藏着一两个惊喜。</translation>
    </message>
    <message>
        <source>%1 is made by %2.</source>
        <extracomment>The game&apos;s name and its maker&apos;s.</extracomment>
        <translation>%1 由 %2 出品。</translation>
    </message>
    <message>
        <source>You have completed all %1 levels. Control N starts a new game.</source>
        <translation>你已通过全部 %1 关。Control N 开始新游戏。</translation>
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
