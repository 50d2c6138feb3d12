#pragma once

namespace platform {

// Every window program calls this first thing after creating its QApplication: loads Qt's own
// German texts (standard buttons "Ja", "Nein", "Abbrechen", dialog labels) and makes
// German/Germany the default locale. Returns false when the translation could not be loaded
// (the locale is set all the same). Calling it again does nothing more.
bool installGermanTranslation();

} // namespace platform
