// The About box: the game's name, its maker and where to find more of its games.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TImage;

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *owner = nullptr);

    QFrame *Panel1;
    QLabel *ProductName, *Version;
    QLabel *MadeBy, *Label1, *Label2; // the line that names the maker, Label1 the link
    QLabel *Label3, *Label4, *Label5; // the author, the invitation and the web address
    QFrame *Panel2;
    TImage *ProgramIcon;
    QPushButton *OKButton;

    void Label1Click();
    void Label5Click();

protected:
    // The box opens centred on the screen the first time; afterwards where it was put.
    void showEvent(QShowEvent *event) override;

private:
    void BuildPanel();
    void BuildMakerLines();

    bool FShownBefore = false;
};

extern TAboutBox *AboutBox;
