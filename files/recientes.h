// The projects opened or saved last, newest first, kept in the user's settings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t kMaxRecientes = 8;

// `lista` with `ruta` at its head and nowhere else, cut to `maximo` names.
std::vector<std::string> conReciente(std::vector<std::string> lista, const std::string& ruta,
                                     std::size_t maximo = kMaxRecientes);
// `lista` without `ruta`.
std::vector<std::string> sinReciente(std::vector<std::string> lista, const std::string& ruta);

// The list kept in the user's settings, and keeping it there.
std::vector<std::string> leerRecientes();
void guardarRecientes(const std::vector<std::string>& lista);
