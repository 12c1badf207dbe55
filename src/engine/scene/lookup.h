#pragma once

#include "engine/scene/scene_object.h"

/// Follows a reference written in data, and returns the first object it can mean that passes the test, or null.
///
/// `.` is the object itself and `..` its parent. A name means the nearest object so named: first among the object
/// and its descendants, then among its parent's, and so on outwards. A component type in place of a name means the
/// nearest object that has one. After a slash the search goes on inside what was found.
SceneObject* LookUp(SceneObject& from, std::string_view path, const std::function<bool(SceneObject&)>& accept);

/// The object's first component of the type that data calls so, or null.
Component* ComponentNamed(const SceneObject& object, std::string_view typeName);
