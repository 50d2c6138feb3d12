#pragma once

#include <functional>

namespace platform {

// The hour-glass while a long step runs, where a window program installed one
// (installGuiServices); a program without windows shows nothing.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // Called with true when the first hour-glass starts and with false when it ends.
    static void setIndicator(std::function<void(bool)> indicator);

private:
    bool m_on = false;
};

} // namespace platform
