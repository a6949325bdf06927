// The level authors' export dialogs.
#include "ui/dialogs/levelmapdialog.h"

#include "designer/export.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

const QString ExportTitle = QStringLiteral("Export Tessaro Level Map");
const QString LevelMapFilter = QStringLiteral("Tessaro Level Map (*.tlm)");
const QString LevelMapSuffix = QStringLiteral("tlm");

} // namespace

// Qt's dialog asks before replacing a file, has no read-only box, can be resized and leaves the
// current folder alone.
QFileDialog *NewLevelMapDialog(QWidget *parent)
{
    auto *dialog = new QFileDialog(parent, ExportTitle);
    dialog->setObjectName(QStringLiteral("SaveDialog1"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(LevelMapFolder());
    dialog->setDefaultSuffix(LevelMapSuffix);
    dialog->setNameFilter(LevelMapFilter);
    return dialog;
}

void ShowExportFailure(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Message from Tessaro"), text,
                    QMessageBox::Ok, parent);
    box.exec();
    parent->activateWindow();
}
