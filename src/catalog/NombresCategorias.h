#pragma once
// The names the user reads for the category keys ("cabelloFrente" -> "Front
// hair"): the open panel's title and the category bar's hover hints.
#include <string>
#include <string_view>

namespace Categorias {

// The shown name of `key`; the key itself for a key without one.
std::string NombreVisible(std::string_view key);

}  // namespace Categorias
