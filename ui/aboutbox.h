// The About box: the game's name, its maker and where to find more of its games.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *owner = nullptr);
};

extern TAboutBox *AboutBox;
