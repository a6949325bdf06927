// The About box: the game's name, its maker and where to find more of its games.
#pragma once

#include "ui/widgets/builtonshow.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TImage;

class TAboutBox : public TBuiltOnShow<QDialog>
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *owner = nullptr);

    // Made when the box is first shown: nobody sees them before.
    QFrame *Panel1 = nullptr;
    QLabel *ProductName = nullptr, *Version = nullptr;
    // The line that names the maker, Label1 the link.
    QLabel *MadeBy = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    // The author, the invitation and the web address.
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QFrame *Panel2 = nullptr;
    TImage *ProgramIcon = nullptr;
    QPushButton *OKButton = nullptr;

    void Label1Click();
    void Label5Click();

protected:
    // The box opens centred on the screen the first time; afterwards where it was put.
    void showEvent(QShowEvent *event) override;

private:
    void BuildContents();
    void BuildPanel();
    void BuildMakerLines();
    void MakeRoomForASecondLine(QLabel *line);

    bool FShownBefore = false;
};

extern TAboutBox *AboutBox;
