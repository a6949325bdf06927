// How fast the real window takes a press and loads a level, painting included (offscreen).
#include "ui/window/mainwindow.h"
#include "ui/window/startup.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

TForm1 *Window = nullptr;

// One press as the mouse gives it, then the event loop paints what changed.
void PressTile(int index)
{
    TBlock *tile = Window->Blocks[index];
    const QPointF centre(TileSize / 2.0, TileSize / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, tile->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile, &press);
    QApplication::processEvents();
}

// Tile 0 of level 1 is far from its lit cross, so pressing it never solves the level.
void PressOneTile(benchmark::State &state)
{
    Window->StartGame(1);
    QApplication::processEvents();
    for (auto _ : state)
        PressTile(0);
}
BENCHMARK(PressOneTile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two full boards in turn, so every tile changes its face on every load.
void LoadFullLevel(benchmark::State &state)
{
    bool other = false;
    for (auto _ : state) {
        Window->LoadLevel(other ? 23 : 32);
        QApplication::processEvents();
        other = !other;
    }
}
BENCHMARK(LoadFullLevel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TStartup windows;
    Window = Form1;
    Window->show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
