#pragma once

#include <string>

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in a slash.
    const std::string& Path() const { return path; }

private:
    std::string path;
};
