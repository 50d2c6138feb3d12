#pragma once

namespace engine {

// Thrown by a before-handler (or by an error handler's choice) to cancel the running data-set
// operation silently: the data set stays as it was and nothing is shown to the user. Callers at
// the top of an action (a window command, a command-line verb) catch it and do nothing.
struct Abort {
};

} // namespace engine
