#pragma once

#include "engine/scene/enums.h"

// The languages that the game tells apart. `Russian` selects the second text of the table, which is Chinese.
NAMED_ENUM(SystemLanguage, Belarusian = 3, Chinese = 6, English = 10, Russian = 30, Ukrainian = 38)

/// `Russian` on a Russian, Ukrainian or Belarusian device, else `English`.
SystemLanguage LanguageForDevice();
