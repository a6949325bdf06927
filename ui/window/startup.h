// Start-up: the program's four windows, created in order and kept until the end.
#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TAboutBox;

class TStartup
{
public:
    TStartup();
    ~TStartup();

    TStartup(const TStartup &) = delete;
    TStartup &operator=(const TStartup &) = delete;

private:
    std::unique_ptr<TForm1> FForm1;
    std::unique_ptr<TForm2> FForm2;
    std::unique_ptr<TForm3> FForm3;
    std::unique_ptr<TAboutBox> FAboutBox;
};
