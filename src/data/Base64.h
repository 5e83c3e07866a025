#pragma once
// Base64 in two alphabets: the standard one ('+', '/'), safe inside XML
// comments, and the URL-safe one ('-', '_'), safe in links and chat. No
// padding is written; padding is accepted when reading.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {

enum class Alfabeto { Estandar, Url };

std::string Codificar(const unsigned char* datos, size_t n, Alfabeto a);
inline std::string Codificar(std::string_view s, Alfabeto a) {
  return Codificar(reinterpret_cast<const unsigned char*>(s.data()), s.size(), a);
}
// nullopt on a character outside the alphabet or an impossible length.
std::optional<std::vector<unsigned char>> Decodificar(std::string_view s, Alfabeto a);

}  // namespace Base64
