/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "drive/temp_folder.h"

#include "engine/system/error.h"

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder()
    : path(std::filesystem::temp_directory_path() / "burrow-XXXXXX")
{
    if (!mkdtemp(path.data()))
        throw Error("cannot make " + path);
    // Must follow mkdtemp, which needs the name to end in XXXXXX.
    path += '/';
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
