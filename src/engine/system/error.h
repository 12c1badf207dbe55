#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

/// The calls that led to the place where it was made.
class StackTrace {
public:
    StackTrace();

    /// One function a line, the innermost first.
    std::string Text() const;

private:
    std::vector<void*> frames;
};

/// An exception that remembers where it was thrown.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    StackTrace trace;
};

/// A type's name as the source writes it.
std::string ReadableName(const std::type_info& type);
