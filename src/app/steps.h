#pragma once

#include <exception>

// Runs one step of a routine whose failing steps are skipped: the next step runs whatever this one
// did.
template <typename Step> void ignoringFailure(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}
