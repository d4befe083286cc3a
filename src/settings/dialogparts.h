#pragma once

#include "platform/profile.h"

#include <QMetaObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class CIniFile;
class QDialog;
class QPushButton;
class QTabWidget;
class QWidget;

// What both customisation dialogs are made of: a fixed frame laid out in twips, tab pages whose
// controls sit at places given relative to the tab control, buttons of which only 确定 takes
// Enter, and the one save of "ParaSet.ini".
namespace settingsui {

// A modal dialog of a fixed client size in twips, with a close box and neither minimise nor
// maximise, and its tab control GraphTab at a twips rectangle with the tabs of the captions, the
// first in front.
void makeTabbedDialog(QDialog& dialog, const QString& caption, QSize sizeTwips, QTabWidget* tabs,
                      QRect tabsTwips, const QStringList& tabCaptions);

// Puts the widget at a rectangle of its parent given in twips; a size of 0 keeps the widget's own.
void placeTwips(QWidget* widget, int left, int top, int width = 0, int height = 0);

// A push button of the dialog at a twips place, 1215 x 345; only the default button takes Enter,
// whichever control has the focus.
QPushButton* dialogButton(QDialog& dialog, const QString& text, int left, int top, bool isDefault = false);

// Tab pages whose controls are placed relative to the tab control, as the dialogs give them, and
// shown only while their tab is in front.
class TabPages {
public:
    explicit TabPages(QTabWidget* tabs);
    // The tab control outlives this object (its dialog deletes it later): it must not call back.
    ~TabPages();
    TabPages(const TabPages&) = delete;
    TabPages& operator=(const TabPages&) = delete;
    // Places `widget` (a child of the tab control's parent) on tab `tab`.
    void add(int tab, QWidget* widget, int left, int top, int width = 0, int height = 0);

private:
    void showTab(int tab);
    QTabWidget* tabs_;
    QMetaObject::Connection shown_;
    std::vector<std::pair<int, QWidget*>> controls_;
};

// Writes the entries in one atomic replacement of "ParaSet.ini"; when that fails the file is as it
// was and the user is told, and the caller changes nothing live.
bool saveParaSet(CIniFile& paraSetIni, const std::vector<platform::ProfileWrite>& entries);

} // namespace settingsui
