#pragma once

#include <QString>
#include <functional>

struct AppState;

// The operations that bring "Number.ini" and "Setting.ini" up to date from the download folder and
// the two result pages. A fetch returns 0 when no page arrived.
class OnlineUpdate {
public:
    virtual ~OnlineUpdate() = default;
    // The state whose settings name the addresses and whose files are brought up to date.
    virtual void attach(AppState&) {}
    virtual void DownloadDataFiles() = 0;
    virtual int FetchDrawsSource1() = 0;
    virtual int FetchDrawsSource2() = 0;
    // The online update's download: both files, the settings even when the history failed.
    virtual void downloadBoth() = 0;
};

// Until the downloads and scrapers exist every step fails, as it does without a network.
class NoOnlineUpdate : public OnlineUpdate {
public:
    void DownloadDataFiles() override {}
    int FetchDrawsSource1() override { return 0; }
    int FetchDrawsSource2() override { return 0; }
    void downloadBoth() override {}
};

// The real thing: the download folder and the two result pages named in "Setting.ini".
class NetworkOnlineUpdate : public OnlineUpdate {
public:
    void attach(AppState& state) override { state_ = &state; }
    void DownloadDataFiles() override;
    int FetchDrawsSource1() override;
    int FetchDrawsSource2() override;

    void downloadBoth() override;

private:
    enum class Target { History, Settings };
    bool download(Target target);
    int fetch(int source);

    AppState* state_ = nullptr;
};

// 在线更新数据: both downloads, then the first result page and, when it brings nothing, the
// second, each step announced through `statusText` (window events are pumped after each text);
// then the history is loaded again and `refresh` redraws. A step that fails is skipped, and no
// message box is shown.
void updateDataOnline(OnlineUpdate& online, AppState& state, const std::function<void(const QString&)>& statusText,
                      const std::function<void()>& refresh);
