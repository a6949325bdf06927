// The application object: its title, and the error box for an exception that escapes a handler.
#pragma once

// The title of the application and its windows, ApplicationTitle, is one of the shown words.
#include "ui/words/shownwords.h"

#include <QApplication>
#include <exception>
#include <type_traits>

class TApplication : public QApplication
{
public:
    TApplication(int &argc, char **argv);

    // Qt's event loop must never see an exception: one that escapes an event handler ends here.
    bool notify(QObject *receiver, QEvent *event) override;

    // The error box: the message with a full stop added, titled "Tessaro", with the error icon.
    static void ShowException(const std::exception &error);
};

// Wraps a handler so that an exception escaping it is shown in the error box and goes no
// further; the program then goes on with the state as the handler left it. A handler that takes
// no arguments ignores what the signal carries (a button's checked state, say).
template <typename Handler>
auto Guarded(Handler handler)
{
    return [handler](auto &&...args) {
        try {
            if constexpr (std::is_invocable_v<Handler, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        } catch (const std::exception &error) {
            TApplication::ShowException(error);
        }
    };
}
