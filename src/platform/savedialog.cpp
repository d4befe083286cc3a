/*
 * Routes save dialogs through one installed handler held in a function-local static. The handler's
 * choice is then turned into the final name by adding the chosen filter's extension where the
 * typed name has none. ScriptedSaveDialogs swaps in a handler that records each request and
 * answers from its queue. When destroyed, it puts the previous handler back.
 */
#include "platform/savedialog.h"

#include <QFileInfo>

namespace platform {
namespace {
SaveFileHandler& installedHandler() {
    static SaveFileHandler handler;
    return handler;
}

// The one extension a filter lets through ("txt" for "*.txt"); empty for a filter of any name.
QString defaultSuffix(const SaveFileFilter& filter) {
    const QString pattern = filter.pattern.trimmed();
    // Only a pattern of the form *.ext with a plain extension yields a suffix: "*.txt" gives
    // "txt", while "*", "*.*", "*.tar.gz" and "*.txt;*.log" give none.
    if (!pattern.startsWith(QLatin1String("*.")))
        return {};
    const QString suffix = pattern.mid(2);
    for (const QChar c : suffix)
        if (c == u'*' || c == u'?' || c == u'[' || c == u'.' || c == u';' || c.isSpace())
            return {};
    return suffix;
}
} // namespace

QString savedFileName(const SaveFileRequest& request, const SaveFileChoice& choice) {
    // An index outside the filters, such as the -1 the widget dialog returns when it cannot find
    // its selected filter, leaves the path as typed.
    if (choice.filter < 0 || std::size_t(choice.filter) >= request.filters.size())
        return choice.path;
    const QString suffix = defaultSuffix(request.filters[std::size_t(choice.filter)]);
    const QString name = QFileInfo(choice.path).fileName();
    // A name that holds a dot has an extension, as the platform dialog sees it.
    if (suffix.isEmpty() || name.isEmpty() || name.contains(u'.'))
        return choice.path;
    // For "C:/out/report" under "*.txt" this gives "C:/out/report.txt". A path ending in a
    // separator has an empty file name and gets no suffix.
    return choice.path + u'.' + suffix;
}

std::optional<QString> askSaveFileName(const SaveFileRequest& request) {
    const SaveFileHandler& handler = installedHandler();
    // Having no handler counts as a cancel, as does a handler that returns no value.
    const std::optional<SaveFileChoice> choice = handler ? handler(request) : std::nullopt;
    if (!choice)
        return std::nullopt;
    return savedFileName(request, *choice);
}

SaveFileHandler setSaveFileHandler(SaveFileHandler handler) {
    SaveFileHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

ScriptedSaveDialogs::ScriptedSaveDialogs() {
    previous_ = setSaveFileHandler([this](const SaveFileRequest& request) -> std::optional<SaveFileChoice> {
        shown_.push_back(request);
        if (answers_.empty())
            return std::nullopt;
        std::optional<SaveFileChoice> answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

ScriptedSaveDialogs::~ScriptedSaveDialogs() {
    setSaveFileHandler(std::move(previous_));
}

} // namespace platform
