#pragma once

#include "engine/scene/content.h"

#include <map>
#include <memory>

[[noreturn]] void ThrowEmptyAsset(std::string_view catalogue);

/// A named thing from data: a model, a material, a clip. `T` names its catalogue in `T::catalogue` and is built from
/// its description by `T(const Node&)`, once, when first used. The name is checked as soon as data mentions it.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(const Node& name)
        : description(&Content::Require(T::catalogue, name))
    {
    }

    static Asset Named(std::string_view name) { return Asset(Node::Scalar(std::string(name))); }

    explicit operator bool() const { return description != nullptr; }
    bool operator==(const Asset& other) const { return description == other.description; }
    std::string Name() const { return description ? description->key : ""; }

    /// Null when no asset is named.
    const T* Get() const
    {
        if (!built && description)
            built = Build(*description);
        return built;
    }
    const T& operator*() const { return *operator->(); }
    const T* operator->() const
    {
        if (!description)
            ThrowEmptyAsset(T::catalogue);
        return Get();
    }

private:
    static const T* Build(const Node& node)
    {
        static std::map<const Node*, std::unique_ptr<T>> cache;
        auto& slot = cache[&node];
        if (!slot)
            slot = std::make_unique<T>(node);
        return slot.get();
    }

    const Node* description = nullptr;
    mutable const T* built = nullptr;
};

template <class T>
void ReadField(Asset<T>& asset, const Node& node)
{
    asset = node.IsNull() ? Asset<T>() : Asset<T>(node);
}

template <class T>
Node WriteField(const Asset<T>& asset)
{
    return asset ? Node::Scalar(asset.Name()) : Node();
}
