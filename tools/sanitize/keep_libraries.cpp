// Linked into sanitized programs only. The graphics driver keeps some memory for good, and once it is unloaded the
// leak check would blame that on us.
extern "C" int dlclose(void* /*library*/) // NOLINT(readability-identifier-naming)
{
    return 0;
}
