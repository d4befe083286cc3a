#pragma once

#include <QDialog>
#include <QLabel>

class CIniFile;

// The about box "关于 岑舟双色球": version and contact lines, read afresh from "Setting.ini" at
// each opening.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(CIniFile& settingIni, QWidget* parent = nullptr);

    QLabel* Label2;
    QLabel* Label3; // "E-Mail: "
    QLabel* Label4; // "QQ: "
    QLabel* Label5; // "微信: "
};

// The update check "软件升级检测": the fixed current version, the newest one from "Setting.ini",
// and a link to the installer in the download folder.
class CheckUpdateDialog : public QDialog {
    Q_OBJECT

public:
    CheckUpdateDialog(CIniFile& settingIni, QWidget* parent = nullptr);

    // The installer address, built afresh from the settings.
    QString installerAddress() const;
    // What a click on the link does: opens the address when it is a web address.
    void openInstaller();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CIniFile& settingIni_;
};
