// The level designer's menu: block type, clearing the board and exporting it.
#include "designer/export.h"
#include "designer/mapfile.h"
#include "ui/window/mainwindow.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>

namespace {

const QString ExportTitle = QStringLiteral("Export Tessaro Level Map");
const QString LevelMapFilter = QStringLiteral("Tessaro Level Map (*.tlm)");
const QString LevelMapSuffix = QStringLiteral("tlm");

void ShowExportFailure(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Message from Tessaro"), text,
                    QMessageBox::Ok, parent);
    box.exec();
    parent->activateWindow();
}

} // namespace

void TForm1::Normal1Click()
{
    Normal1->setChecked(true);
    Blocker1->setChecked(false);
}

void TForm1::Blocker1Click()
{
    Blocker1->setChecked(true);
    Normal1->setChecked(false);
}

// Only the tiles change: the level, the moves and a closed board stay as they are.
void TForm1::ClearLevelDesign1Click()
{
    Game.ClearBoard();
}

void TForm1::ExportLevel1Click()
{
    BuildSaveDialog();
    SaveDialog1->setDirectory(LevelMapFolder());
    SaveDialog1->setDefaultSuffix(LevelMapSuffix);
    SaveDialog1->setNameFilter(LevelMapFilter);
    const int answer = SaveDialog1->exec();
    // The keys go back to the main window as after every other box: under some window managers
    // the dialog's replace question leaves them with no window at all.
    activateWindow();
    if (answer != QDialog::Accepted)
        return;
    const QString name = SaveDialog1->selectedFiles().value(0);
    if (name.isEmpty())
        return;
    if (const auto failure = WriteLevelMap(name, LevelMapText(Game.Board())))
        ShowExportFailure(this, ExportFailureText(name, *failure));
}

// A new dialog for every export, because Qt's dialog keeps the last name typed and each export
// starts without one. Qt's dialog asks before replacing a file, has no read-only box, can be
// resized and leaves the current folder alone.
void TForm1::BuildSaveDialog()
{
    delete SaveDialog1;
    SaveDialog1 = new QFileDialog(this, ExportTitle);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
}
