/*
 * Answers come from a map in memory, which is filled from a file when the store is made. A change
 * updates the map first and then writes all of it back, so the file is replaced as a whole and
 * never patched.
 */
#include "engine/system/preferences.h"

#include "engine/scene/process_state.h"
#include "engine/system/error.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace {

// The file holds a few short texts.
constexpr size_t maxFileSize = 1 << 16;

/// The file holds a quoted key and a quoted value to a line. Trouble with it is logged and never stops the game.
class Store {
public:
    Store()
    {
        // A missing file is no error: the map just starts empty.
        if (Files::Exists(path))
            Attempt([&] { Parse(Files::Read(path, maxFileSize)); });
    }

    void Write() const
    {
        // `std::quoted` escapes quotes and backslashes, so texts with spaces, quotes or line
        // breaks come back unchanged.
        std::ostringstream text;
        for (const auto& [key, value] : values)
            text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
        Attempt([&] { Files::WriteWhole(path, text.str()); });
    }

    std::map<std::string, std::string> values;

private:
    static void Attempt(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const Error& failure) {
            Log::Error(std::string("Preferences: ") + failure.what());
        }
    }

    void Parse(const std::string& bytes)
    {
        std::istringstream text(bytes);
        // Reading stops at the first pair that is incomplete, and the pairs before it are kept. Of
        // two lines with the same key the later one wins.
        for (std::string key, value; text >> std::quoted(key) >> std::quoted(value);)
            values[key] = value;
    }

    std::string path = Files::UserFolder() + "preferences";
};

ProcessWide<Store> store;

} // namespace

bool Preferences::Has(const std::string& key)
{
    return store->values.contains(key);
}

std::string Preferences::Get(const std::string& key)
{
    // Asking `Has` first keeps `[]` from adding the unknown key to the map, from where the next
    // write would save it.
    return Has(key) ? store->values[key] : "";
}

void Preferences::Set(const std::string& key, const std::string& value)
{
    // An unchanged value costs no write. `Has` is needed too, since `Get` alone cannot tell an
    // unknown key from one that holds the fallback text.
    if (Has(key) && Get(key) == value)
        return;
    store->values[key] = value;
    store->Write();
}

void Preferences::DeleteAll()
{
    store->values.clear();
    store->Write();
}
