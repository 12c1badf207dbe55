#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

/// Anything that a `Ref` can hold or that can own a subscription.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires when this is destroyed.
    std::weak_ptr<void> Life() const { return life; }

private:
    std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);

/// The one way to hold an object, a component or an interface of a component.
/// It reads as none once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer)
        : target(pointer)
    {
        if (pointer)
            life = dynamic_cast<const Tracked&>(*pointer).Life();
    }
    Ref(T& reference)
        : Ref(&reference)
    {
    }
    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (life.expired())
            ThrowEmptyRef(typeid(T*));
        return target;
    }

    /// The same target as another of its types, or none.
    template <class Other>
    Ref<Other> As() const
    {
        return dynamic_cast<Other*>(Get());
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};
