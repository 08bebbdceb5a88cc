// Product name and edition as the windows show them.
#pragma once

inline constexpr const char* kProducto = "Quarvel";
inline constexpr const char* kEdicion = "1.0";
inline constexpr const char* kLema = "Armarios empotrados";
