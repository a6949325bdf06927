// What the player reads: the game's name, its boxes' titles and messages, and the About box's
// lines. The maker's name, the web address and the author are settings of the build, handed in.
#pragma once

#include "rules/flow.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The game's name, which its main window and the error box wear as their title and the About box
// shows.
inline constexpr char16_t ApplicationTitle[] = u"Tessaro";

// The title of the game's own message boxes: "Message from Tessaro".
QString MessageTitle();

// An error as the error box shows it: the message with a full stop added where it ends without
// one.
QString ErrorText(const QString &message);

// When the browser will not start, the page to open by hand, on a line of its own.
QString NoBrowserText(const QString &page);

// What a game that could open no window prints, with the places it tried: "Wayland at
// wayland-0", "X11 at :0", or a platform by its own name. An X11 with no display named is
// "X11 with DISPLAY unset".
QString NoWindowText(const QStringList &placesTried);
QString WaylandPlace(const QString &display);
QString X11Place(const QString &display);

// The About box: its title, and the author's line.
QString AboutTitle();
QString AboutAuthorLine(const QString &author);

// The About box's other lines, as Shown() gives them: what the game is, the invitation above the
// web address, the words before and after the maker's link, and its button.
inline constexpr char AboutDescription[] = QT_TRANSLATE_NOOP("ShownWords", "A Windows Puzzle Game");
inline constexpr char AboutInvitation[] = QT_TRANSLATE_NOOP("ShownWords", "For more great games like this visit our website:");
inline constexpr char AboutMadeBy[] = QT_TRANSLATE_NOOP("ShownWords", "Made by");
inline constexpr char AboutVisitUs[] = QT_TRANSLATE_NOOP("ShownWords", "- visit us!");
inline constexpr char AboutOkCaption[] = QT_TRANSLATE_NOOP("ShownWords", "OK");

// One of the texts above as the player reads it.
QString Shown(const char *text);

// --- The main window ---

// The status line's three panels: "Level : 3", "Moves : 12", "Lives : 2".
QString StatusLevelText(int level);
QString StatusMovesText(int moves);
QString StatusLivesText(int lives);

inline constexpr char NextLevelCaption[] = QT_TRANSLATE_NOOP("ShownWords", "CLICK HERE FOR THE NEXT LEVEL");

// Today's best game: the panel's title and captions, its button, and the name it shows:
// "Unknown" for nothing typed, otherwise the name kept.
inline constexpr char BestGameTitle[] = QT_TRANSLATE_NOOP("ShownWords", "TODAYS BEST GAME");
inline constexpr char BestLevelCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Level:");
inline constexpr char BestMovesCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Moves:");
inline constexpr char BestNameCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Name:");
inline constexpr char BestNewGameCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&New Game");
QString BestPlayerName(const QString &kept);

// The credits, line by line, with the people named as the build names them.
inline constexpr char CreditsThanks[] = QT_TRANSLATE_NOOP("ShownWords", "Thank you for playing Tessaro and");
inline constexpr char CreditsCongratulations[] = QT_TRANSLATE_NOOP("ShownWords", "Congratulations on getting to the end!");
inline constexpr char CreditsHeading[] = QT_TRANSLATE_NOOP("ShownWords", "Credits:");
QString CreditsDesignLine(const QString &author);
QString CreditsGraphicsLine(const QString &author);
QString CreditsTestingLine(const QString &tester, const QString &author);
inline constexpr char CreditsInvitation[] = QT_TRANSLATE_NOOP("ShownWords", "For more games like this please visit our website:");
inline constexpr char CreditsThanksAgain[] = QT_TRANSLATE_NOOP("ShownWords", "Thank you once again for playing, and I bet you");
inline constexpr char CreditsBet[] = QT_TRANSLATE_NOOP("ShownWords", "can not do it again!!!!");

// The instructions: the text above the example and the text below it, a paragraph a line, with
// the trailing blanks and the double blanks after full stops the player has always read; the
// arrow between the pictures, the maker's line and the button.
QStringList InstructionLines();
QStringList ClosingLines();
inline constexpr char ExampleArrow[] = QT_TRANSLATE_NOOP("ShownWords", "< - becomes ->");
inline constexpr char HelpMadeBy[] = QT_TRANSLATE_NOOP("ShownWords", "Tessaro is made by");
inline constexpr char HelpVisitUs[] = QT_TRANSLATE_NOOP("ShownWords", "- visit us!");
inline constexpr char CloseHelpCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Close Help");

// --- The main menu ---
inline constexpr char GameMenuCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Game");
inline constexpr char NewGameCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&New Game  (Quit current game)");
inline constexpr char RestartCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Restart Current Level  (Lose 1 life)");
inline constexpr char ExitCaption[] = QT_TRANSLATE_NOOP("ShownWords", "E&xit");
inline constexpr char OptionsMenuCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Options");
inline constexpr char TileSetMenuCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Choose Tile Set");
inline constexpr char TechnoButtonsCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Techno Buttons");
inline constexpr char ChemicalRockCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Chemical Rock");
inline constexpr char PlasmaStoneCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Plasma Stone");
inline constexpr char SmileyFacesCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Smiley Faces");
inline constexpr char DiamondsCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Diamonds");
inline constexpr char StartMenuCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Starting level of difficulty");
inline constexpr char StartAt1Caption[] = QT_TRANSLATE_NOOP("ShownWords", "What's this game?");
inline constexpr char StartAt11Caption[] = QT_TRANSLATE_NOOP("ShownWords", "Me a wimp, never!");
inline constexpr char StartAt21Caption[] = QT_TRANSLATE_NOOP("ShownWords", "Go easy on me");
inline constexpr char StartAt31Caption[] = QT_TRANSLATE_NOOP("ShownWords", "Seasoned moi?");
inline constexpr char StartAt41Caption[] = QT_TRANSLATE_NOOP("ShownWords", "Bring it on!");
inline constexpr char HelpMenuCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Help");
inline constexpr char InstructionsCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Instructions");
inline constexpr char AboutCaption[] = QT_TRANSLATE_NOOP("ShownWords", "About");
inline constexpr char DesignerMenuCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Designer");
inline constexpr char ExportLevelCaption[] = QT_TRANSLATE_NOOP("ShownWords", "&Export Level");
inline constexpr char ClearLevelCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Clear Level Design");
inline constexpr char BlockTypeMenuCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Block Type");
inline constexpr char NormalBlockCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Normal");
inline constexpr char BlockerCaption[] = QT_TRANSLATE_NOOP("ShownWords", "Blocker");

// --- The game's messages and dialogs ---
inline constexpr char NewGameQuestion[] = QT_TRANSLATE_NOOP("ShownWords", "Are You Sure You Wish To Start A New Game?");
inline constexpr char ChangeStartQuestion[] =
    QT_TRANSLATE_NOOP("ShownWords", "Changing the difficulty level requires starting a new game\n"
    "Are you sure you want to quit the current game?");
// The message shown at a game over for each outcome.
QString GameOverMessage(BestOutcome outcome);
// The announcement of a start level's password: "Password for level 11 is: MARIGOLDS".
QString PasswordAnnouncement(int startLevel, const QString &password);
inline constexpr char PasswordDialogTitle[] = QT_TRANSLATE_NOOP("ShownWords", "Enter Level Password");
inline constexpr char NameDialogTitle[] = QT_TRANSLATE_NOOP("ShownWords", "Enter Your Name!");
inline constexpr char DialogOkCaption[] = QT_TRANSLATE_NOOP("ShownWords", "OK");
// The level authors' export: its dialog's title and its filter of level maps.
inline constexpr char ExportTitle[] = QT_TRANSLATE_NOOP("ShownWords", "Export Tessaro Level Map");
inline constexpr char LevelMapFilter[] = QT_TRANSLATE_NOOP("ShownWords", "Tessaro Level Map (*.tlm)");

// --- The banners ---
// The words the art generator draws on the banners over the board: the solved level's two lines
// ("LEVEL" above "COMPLETE!"), and the credits' top and bottom banners.
QStringList LevelCompleteBannerLines();
QString CongratulationsBannerText();
QString GameCompleteBannerText();
