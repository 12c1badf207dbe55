// Linked into sanitized programs only, so that the leak check speaks of our own memory.
// NOLINTBEGIN(readability-identifier-naming)

/// The graphics driver keeps some memory for good, which would look lost and nameless once it was unloaded.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:_dri.so\nleak:libLLVM\n";
}

/// The tally of suppressed leaks would follow the program's last words on standard error.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// With this on, g++ 12's leak check now and then crashes on the thread-local storage of a loaded library.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// NOLINTEND(readability-identifier-naming)
