// How long the password and name fields take a large paste, and a key typed after it. Offscreen
// unless QT_QPA_PLATFORM names a platform (xcb under Xvfb, say).
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form3.h"
#include "ui/window/mainwindow.h"
#include "ui/window/startup.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int FiveMegabytes = 5 << 20;

// A key as the keyboard gives it, then the event loop paints what changed.
void Press(QLineEdit *field, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(field, &release);
    QApplication::processEvents();
}

// Text as a careless paste brings it: several scripts, an emoji, a combining accent, a tab and a
// control character, so that shaping and font fallback get their share.
QString PastedText(qsizetype length)
{
    const QString sample = QStringLiteral("Ab c\u00e9\u6771\u4eac\u0627\u0644\U0001F600\u0301\t\u0001\u05e2");
    QString text;
    text.reserve(length + sample.size());
    while (text.size() < length)
        text += sample;
    text.truncate(length);
    return text;
}

// The dialog open as the game opens it, the clipboard holding `length` characters. The field is
// made at the dialog's first showing, so it is read only after that.
QLineEdit *OpenWithClipboard(QDialog *dialog, QLineEdit *const &field, qsizetype length)
{
    dialog->show();
    QApplication::processEvents();
    QApplication::clipboard()->setText(PastedText(length));
    return field;
}

// Ctrl+V into the emptied field, painting included.
void PasteInto(benchmark::State &state, QDialog *dialog, QLineEdit *const &field)
{
    QLineEdit *edit = OpenWithClipboard(dialog, field, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        Press(edit, Qt::Key_V, Qt::ControlModifier);
    }
    dialog->hide();
}

// One letter typed, and taken back, at the end of a field that took a large paste.
void TypeAfterPaste(benchmark::State &state, QDialog *dialog, QLineEdit *const &field)
{
    QLineEdit *edit = OpenWithClipboard(dialog, field, state.range(0));
    Press(edit, Qt::Key_V, Qt::ControlModifier);
    for (auto _ : state) {
        Press(edit, Qt::Key_Backspace, Qt::NoModifier);
        Press(edit, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    }
    dialog->hide();
}

void PastePassword(benchmark::State &state)
{
    PasteInto(state, Form2, Form2->EdPassword);
}
BENCHMARK(PastePassword)->Arg(1 << 10)->Arg(1 << 16)->Arg(FiveMegabytes)->Unit(benchmark::kMillisecond);

void PasteName(benchmark::State &state)
{
    PasteInto(state, Form3, Form3->EdName);
}
BENCHMARK(PasteName)->Arg(1 << 10)->Arg(1 << 16)->Arg(FiveMegabytes)->Unit(benchmark::kMillisecond);

void TypeAfterPastedPassword(benchmark::State &state)
{
    TypeAfterPaste(state, Form2, Form2->EdPassword);
}
BENCHMARK(TypeAfterPastedPassword)->Arg(FiveMegabytes)->Unit(benchmark::kMillisecond);

void TypeAfterPastedName(benchmark::State &state)
{
    TypeAfterPaste(state, Form3, Form3->EdName);
}
BENCHMARK(TypeAfterPastedName)->Arg(FiveMegabytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TStartup windows;
    Form1->show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
