#include "engine/scene/content.h"

#include "engine/scene/asset.h"
#include "engine/scene/baked.h"
#include "engine/scene/process_state.h"
#include "engine/system/error.h"
#include "engine/system/files.h"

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

void AddEntries(Catalogue& catalogue, const std::string& path)
{
    for (const Node& entry : Content::File(path).Entries()) {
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
    for (const std::string& path : Content::Files(std::string(name)))
        AddEntries(library->overlay.contains(path) ? laidOver : shipped, path);
    laidOver.merge(shipped);
    return library->catalogues.emplace(name, std::move(laidOver)).first->second;
}

Node ExtendedWithin(std::string_view catalogue, const Node& description, int depth)
{
    const Node* base = description.Find("extends");
    if (!base)
        return description;
    if (depth > 32)
        base->Fail(fmt::format("'{}' extends itself", base->text));
    Node merged = ExtendedWithin(catalogue, Content::Require(catalogue, *base), depth + 1);
    merged.Merge(description);
    std::erase_if(merged.children, [](const Node& entry) { return entry.key == "extends"; });
    return merged;
}

/// The paths of every YAML file in the folder or laid over it, sorted.
std::vector<std::string> AllFiles()
{
    std::set<std::string> paths;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Folder(), missing))
        paths.insert(entry.path().string().substr(Content::Folder().size()));
    for (const auto& [path, text] : library->overlay)
        paths.insert(path);
    std::erase_if(paths, [](const auto& path) { return !path.ends_with(".yaml"); });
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
    // Kept for good, so that assets can be cached by the address of their description.
    static std::map<std::pair<std::string, std::string>, Node> parsed;
    const auto laidOver = library->overlay.find(path);
    std::pair<std::string, std::string> key(path, laidOver != library->overlay.end() ? laidOver->second : "");
    if (const auto known = parsed.find(key); known != parsed.end())
        return known->second;
    return parsed.emplace(std::move(key), Node::Parse(ReadText(path), path)).first->second;
}

std::vector<std::string> Files(const std::string& folder)
{
    std::vector<std::string> paths = AllFiles();
    std::erase_if(paths, [&](const auto& path) { return !path.starts_with(folder + '/'); });
    return paths;
}

std::uint64_t Fingerprint()
{
    static std::mutex guard; // Baked meshes ask for it on all cores.
    const std::lock_guard lock(guard);
    if (!library->fingerprint) {
        std::uint64_t hash = 0;
        for (const std::string& path : AllFiles()) {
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
    for (const auto& [name, description] : CatalogueOf(catalogue))
        all.push_back(description);
    return all;
}

Node Extended(std::string_view catalogue, const Node& description)
{
    return ExtendedWithin(catalogue, description, 0);
}

} // namespace Content
