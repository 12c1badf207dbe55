#pragma once

#include <string>

struct Bitmap;

/// Throws when the file cannot be written.
void SavePng(const Bitmap& picture, const std::string& path);
