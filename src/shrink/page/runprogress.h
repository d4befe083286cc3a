#pragma once

// The progress window of a shrink run as the page drives it: shown when it is made, closed when it
// is destroyed.
class RunProgress {
public:
    virtual ~RunProgress() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
};
