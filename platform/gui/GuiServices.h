#pragma once

namespace platform {

// What the core asks of the desktop when a window program runs: links and files open through
// the desktop's handlers, the screen size comes from the window system, the hour-glass is the
// window system's wait cursor. Called once after the application object exists.
void installGuiServices();

} // namespace platform
