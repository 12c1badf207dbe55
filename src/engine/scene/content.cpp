/*
 * Serves the data folder's YAML files as parsed nodes and as catalogues of names. A lookup builds
 * its catalogue on first use from the files of that sub-folder, parsing those that are new, and
 * keeps it. Catalogues hold pointers into the store of parsed files, which is never emptied.
 * `AddFile` lays text over a path and throws away what was derived from the earlier files, but not
 * the nodes.
 */
#include "engine/scene/content.h"

#include "engine/scene/asset.h"
#include "engine/scene/baked.h"
#include "engine/scene/process_state.h"
#include "engine/system/error.h"
#include "engine/system/files.h"
#include "engine/system/parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>

namespace {

using Catalogue = std::map<std::string, const Node*, std::less<>>;

struct Library {
    std::string folder = Files::ProgramFolder() + "../data/";
    std::map<std::string, std::string> overlay;
    std::map<std::string, Catalogue, std::less<>> catalogues;
    std::optional<std::uint64_t> fingerprint;
};

ProcessWide<Library> library;

/// A file's path and the text laid over it, if any.
using FileKey = std::pair<std::string, std::string>;

/// Every file parsed, kept for good so that assets can be cached by the address of their description.
std::map<FileKey, Node>& Parsed()
{
    static std::map<FileKey, Node> parsed;
    return parsed;
}

// With the overlay's text in the key, laying new text over a path leads to a fresh parse, while
// nodes from the earlier text stay valid.
FileKey KeyOf(const std::string& path)
{
    const auto laidOver = library->overlay.find(path);
    return {path, laidOver != library->overlay.end() ? laidOver->second : ""};
}

/// Parses on all cores those of the files that have not been parsed: most of the game's start is reading its data.
void ParseAhead(const std::vector<std::string>& paths)
{
    std::vector<std::pair<FileKey, std::string>> unread;
    for (const std::string& path : paths) {
        if (FileKey key = KeyOf(path); !Parsed().contains(key))
            unread.emplace_back(std::move(key), Content::ReadText(path));
    }
    // One slot per file, sized beforehand, lets the cores write without a lock. The shared map is
    // filled afterwards on the calling thread.
    std::vector<std::optional<Node>> nodes(unread.size());
    OnAllCores(static_cast<int>(unread.size()),
               [&](int index) { nodes[index] = Node::Parse(unread[index].second, unread[index].first.first); });
    for (std::size_t index = 0; index < unread.size(); ++index)
        Parsed().emplace(std::move(unread[index].first), std::move(*nodes[index]));
}

void AddEntries(Catalogue& catalogue, const std::string& path)
{
    for (const Node& entry : Content::File(path).Entries()) {
        // A name may occur once among the files gathered into the same map; the failure names both
        // places.
        const auto [known, isNew] = catalogue.emplace(entry.key, &entry);
        if (!isNew)
            entry.Fail(fmt::format("'{}' is already defined at {}", entry.key, known->second->Place()));
    }
}

const Catalogue& CatalogueOf(std::string_view name)
{
    if (const auto known = library->catalogues.find(name); known != library->catalogues.end())
        return known->second;
    Catalogue laidOver;
    Catalogue shipped;
    const std::vector<std::string> paths = Content::Files(std::string(name));
    ParseAhead(paths);
    for (const std::string& path : paths)
        AddEntries(library->overlay.contains(path) ? laidOver : shipped, path);
    // `merge` moves over just the names still missing, so an overlay's `lamp` hides the shipped
    // one. Gathering the two sides apart keeps that from counting as a duplicate.
    laidOver.merge(shipped);
    return library->catalogues.emplace(name, std::move(laidOver)).first->second;
}

Node ExtendedWithin(std::string_view catalogue, const Node& description, int depth)
{
    const Node* base = description.Find("extends");
    if (!base)
        return description;
    // Reached only when there is one more base to follow, so a chain may have 33 links; a longer
    // one is taken for a circle.
    if (depth > 32)
        base->Fail(fmt::format("'{}' extends itself", base->text));
    // The base is completed first and the description laid over it: if `c` extends `b` and `b`
    // extends `a`, the order is `a`, `b`, `c`, and the last one wins.
    Node merged = ExtendedWithin(catalogue, Content::Require(catalogue, *base), depth + 1);
    merged.Merge(description);
    std::erase_if(merged.children, [](const Node& entry) { return entry.key == "extends"; });
    return merged;
}

/// The paths of the YAML files that begin with `below`, in the folder or laid over it, sorted. Only that part of the
/// folder is looked through.
std::vector<std::string> YamlFiles(const std::string& below)
{
    std::set<std::string> paths;
    std::error_code missing;
    // With the error code, a sub-folder that does not exist gives no entries instead of throwing,
    // so a catalogue can live in the overlay alone.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Folder() + below, missing))
        paths.insert(entry.path().string().substr(Content::Folder().size()));
    for (const auto& [path, text] : library->overlay)
        paths.insert(path);
    // Overlay paths were added from the whole data folder, so the prefix has to be checked here
    // too. The set has already joined a path that is present on both sides.
    std::erase_if(paths, [&](const auto& path) { return !path.starts_with(below) || !path.ends_with(".yaml"); });
    return {paths.begin(), paths.end()};
}

} // namespace

void ThrowEmptyAsset(std::string_view catalogue)
{
    throw Error(fmt::format("used one of the {} that data never named", catalogue));
}

namespace Content {

const std::string& Folder()
{
    return library->folder;
}

void AddFile(const std::string& path, const std::string& text)
{
    library->overlay[path] = text;
    // References to a catalogue end here, but pointers to its nodes remain good.
    library->catalogues.clear();
    library->fingerprint.reset();
}

bool HasFile(const std::string& path)
{
    return library->overlay.contains(path) || Files::Exists(Folder() + path);
}

std::string ReadText(const std::string& path)
{
    const auto laidOver = library->overlay.find(path);
    return laidOver != library->overlay.end() ? laidOver->second : Files::Read(Folder() + path);
}

const Node& File(const std::string& path)
{
    ParseAhead({path});
    // The lookup cannot miss: `ParseAhead` has either found this key or just added it.
    return Parsed().find(KeyOf(path))->second;
}

std::vector<std::string> Files(const std::string& folder)
{
    // The slash keeps `item` from also matching files under `items/`.
    return YamlFiles(folder + '/');
}

std::uint64_t Fingerprint()
{
    static std::mutex guard; // Baked meshes ask for it on all cores.
    const std::lock_guard lock(guard);
    if (!library->fingerprint) {
        std::uint64_t hash = 0;
        // The paths come sorted, so the hash does not depend on the order in which the file system
        // lists them. Mixing in the path makes a renamed file count as a change.
        for (const std::string& path : YamlFiles("")) {
            const std::string text = ReadText(path);
            hash = Baked::Mix(Baked::Mix(hash, path.data(), path.size()), text.data(), text.size());
        }
        library->fingerprint = hash;
    }
    return *library->fingerprint;
}

const Node* Find(std::string_view catalogue, std::string_view name)
{
    const Catalogue& entries = CatalogueOf(catalogue);
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}

const Node& Require(std::string_view catalogue, const Node& name)
{
    const Node* found = Find(catalogue, name.Text());
    if (!found)
        name.Fail(fmt::format("'{}' is not among the {}", name.text, catalogue));
    return *found;
}

std::vector<const Node*> All(std::string_view catalogue)
{
    std::vector<const Node*> all;
    // Ordered by name, since the catalogue is a sorted map.
    for (const auto& [name, description] : CatalogueOf(catalogue))
        all.push_back(description);
    return all;
}

Node Extended(std::string_view catalogue, const Node& description)
{
    return ExtendedWithin(catalogue, description, 0);
}

} // namespace Content
