/*
 * Records bare addresses when a trace is made and looks up their names only when the text is
 * wanted.
 */
#include "engine/system/error.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

namespace {

std::string Demangled(const char* symbol)
{
    // Gives null for a name it cannot read, which is then used as it stands. Otherwise the buffer
    // is ours to free.
    char* readable = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
    std::string name = readable ? readable : symbol;
    std::free(readable);
    return name;
}

} // namespace

StackTrace::StackTrace()
    : frames(32)
{
    frames.resize(backtrace(frames.data(), static_cast<int>(frames.size())));
}

std::string StackTrace::Text() const
{
    std::string text;
    // Frame 0 is the constructor of the trace itself.
    for (size_t i = 1; i < frames.size(); ++i) {
        Dl_info info{};
        dladdr(frames[i], &info);
        // Counted from where the module was loaded, so it is the same in every run.
        const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase);
        text += fmt::format("  at {} [{:#x}]\n", info.dli_sname ? Demangled(info.dli_sname) : "?", offset);
    }
    return text;
}

std::string ReadableName(const std::type_info& type)
{
    return Demangled(type.name());
}
