// The level authors' export dialogs.
#include "ui/dialogs/levelmapdialog.h"

#include "designer/export.h"
#include "ui/platform/qtsettingsaside.h"
#include "ui/words/shownwords.h"

#include <QFileDialog>
#include <QMessageBox>
#include <optional>

namespace {

const QString LevelMapSuffix = QStringLiteral("tlm");

// Made first and gone last, before and after the dialog itself.
struct TSettingsAsideAtBothEnds
{
    std::optional<TQtSettingsAside> Aside{std::in_place};
};

// Qt's dialog reads its history and its last folder from the user's settings as it is made, and
// writes them back as it goes. The game keeps no settings: both ends of the dialog's life pass
// with those settings set aside, and the time it is shown does not. It is Qt's dialog still, so
// that each desktop shows its own.
class TLevelMapDialog : private TSettingsAsideAtBothEnds, public QFileDialog
{
public:
    TLevelMapDialog(QWidget *parent, const QString &title)
        : QFileDialog(parent, title)
    {
        Aside.reset();
    }

    ~TLevelMapDialog() override { Aside.emplace(); }
};

} // namespace

// Qt's dialog asks before replacing a file, has no read-only box, can be resized and leaves the
// current folder alone.
QFileDialog *NewLevelMapDialog(QWidget *parent)
{
    auto *dialog = new TLevelMapDialog(parent, Shown(ExportTitle));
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
