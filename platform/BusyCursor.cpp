#include "BusyCursor.h"

namespace platform {

namespace {

std::function<void(bool)> &indicator()
{
    static std::function<void(bool)> shown;
    return shown;
}

} // namespace

BusyCursor::BusyCursor() : m_on(bool(indicator()))
{
    if (m_on)
        indicator()(true);
}

BusyCursor::~BusyCursor()
{
    if (m_on && indicator())
        indicator()(false);
}

void BusyCursor::setIndicator(std::function<void(bool)> shown) { indicator() = std::move(shown); }

} // namespace platform
