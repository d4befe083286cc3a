#include "platform/savedialogwidget.h"

#include "platform/savedialog.h"

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

namespace platform {
namespace {

// Qt reads the names a filter lets through from the last brackets of its text.
QString filterText(const SaveFileFilter& filter) {
    const QString bracketed = QLatin1Char('(') + filter.pattern + QLatin1Char(')');
    return filter.description.endsWith(bracketed) ? filter.description
                                                  : filter.description + QLatin1Char(' ') + bracketed;
}

} // namespace

void installWidgetSaveDialogs(QWidget* parent) {
    QPointer<QWidget> owner(parent);
    setSaveFileHandler([owner](const SaveFileRequest& request) -> std::optional<SaveFileChoice> {
        QStringList filters;
        for (const SaveFileFilter& filter : request.filters)
            filters << filterText(filter);
        QFileDialog dialog(owner && owner->isVisible() ? owner.data() : nullptr, request.title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(filters);
        dialog.selectFile(request.defaultName);
        // No default suffix is set here: the wrapper adds the chosen filter's extension, for this
        // dialog and a scripted one alike.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveFileChoice{dialog.selectedFiles().constFirst(), int(filters.indexOf(dialog.selectedNameFilter()))};
    });
}

} // namespace platform
