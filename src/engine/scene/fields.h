#pragma once

// A class names its fields and operations once, for scene data, the save file and the driver alike. The lists may be
// private, and cost nothing until `REGISTER_COMPONENT` (reflection.h) reads them in the class's source file.

#include <type_traits>

struct Describe;

/// The fields that data may set and the driver may read, of a component or of a plain record.
#define FIELDS(...)                                                                                                    \
    friend struct ::Describe;                                                                                          \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visit)                                                                                   \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }

/// The same for a class that adds to the fields of its base. One that adds none needs no list.
#define MORE_FIELDS(Base, ...)                                                                                         \
    friend struct ::Describe;                                                                                          \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor& visit)                                                                                   \
    {                                                                                                                  \
        visit.template Inherit<Base>(*this);                                                                           \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }

/// The operations that can be called by name: by clicks, messages and delayed calls. Each takes one argument or none.
#define OPERATIONS(...)                                                                                                \
    friend struct ::Describe;                                                                                          \
    template <class Visitor>                                                                                           \
    void VisitOperations(Visitor& visit)                                                                               \
    {                                                                                                                  \
        BURROW_FOR_EACH(BURROW_VISIT_OPERATION, __VA_ARGS__)                                                           \
    }

#define BURROW_VISIT_OPERATION(name) visit(#name, *this, &std::remove_pointer_t<decltype(this)>::name);

// Applies a macro to each of up to 40 arguments.
#define BURROW_FOR_EACH(macro, ...) BURROW_SCAN_27(BURROW_FOR_FIRST(macro, __VA_ARGS__))
#define BURROW_FOR_FIRST(macro, first, ...) macro(first) __VA_OPT__(BURROW_FOR_REST BURROW_PARENS(macro, __VA_ARGS__))
#define BURROW_FOR_REST() BURROW_FOR_FIRST
#define BURROW_PARENS ()
#define BURROW_SCAN_27(...) BURROW_SCAN_9(BURROW_SCAN_9(BURROW_SCAN_9(__VA_ARGS__)))
#define BURROW_SCAN_9(...) BURROW_SCAN_3(BURROW_SCAN_3(BURROW_SCAN_3(__VA_ARGS__)))
#define BURROW_SCAN_3(...) BURROW_SCAN(BURROW_SCAN(BURROW_SCAN(__VA_ARGS__)))
#define BURROW_SCAN(...) __VA_ARGS__
