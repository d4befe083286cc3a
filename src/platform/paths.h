#pragma once

#include <QString>

namespace platform {

// A file under the program folder: the folder followed by `relative`, which may begin with a
// separator and may use "\" as the picture paths in "ParaSet.ini" do ("\Pic\Element\3.gif").
inline QString programPath(const QString& programFolder, const QString& relative) {
    QString folder = programFolder;
    while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    QString tail = relative;
    tail.replace(u'\\', u'/');
    if (!tail.startsWith(u'/'))
        tail.prepend(u'/');
    return folder + tail;
}

} // namespace platform
