#pragma once

// The operations that bring "Number.ini" and "Setting.ini" up to date from the download folder and
// the two result pages. A fetch returns 0 when no page arrived.
class OnlineUpdate {
public:
    virtual ~OnlineUpdate() = default;
    virtual void DownloadDataFiles() = 0;
    virtual int FetchDrawsSource1() = 0;
    virtual int FetchDrawsSource2() = 0;
};

// Until the downloads and scrapers exist every step fails, as it does without a network.
class NoOnlineUpdate : public OnlineUpdate {
public:
    void DownloadDataFiles() override {}
    int FetchDrawsSource1() override { return 0; }
    int FetchDrawsSource2() override { return 0; }
};
