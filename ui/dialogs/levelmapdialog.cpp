// The level authors' export dialogs.
#include "ui/dialogs/levelmapdialog.h"

#include "designer/export.h"
#include "ui/words/shownwords.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

namespace {

const QString LevelMapSuffix = QStringLiteral("tlm");

// Qt's dialog keeps its history and its last folder among the user's settings, and reads them
// back the next time. The game keeps no settings: Qt looks for its own among the program's
// resources, where nothing is found and nothing can be written.
void KeepNoSettingsOfTheDialog()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral(":/no-settings"));
}

} // namespace

// Qt's dialog asks before replacing a file, has no read-only box, can be resized and leaves the
// current folder alone.
QFileDialog *NewLevelMapDialog(QWidget *parent)
{
    KeepNoSettingsOfTheDialog();
    auto *dialog = new QFileDialog(parent, Shown(ExportTitle));
    dialog->setObjectName(QStringLiteral("SaveDialog1"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(LevelMapFolder());
    dialog->setDefaultSuffix(LevelMapSuffix);
    dialog->setNameFilter(Shown(LevelMapFilter));
    return dialog;
}

void ShowExportFailure(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, MessageTitle(), text,
                    QMessageBox::Ok, parent);
    box.exec();
    parent->activateWindow();
}
