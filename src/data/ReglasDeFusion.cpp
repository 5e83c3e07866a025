// The rules by which a set-aside store that was sound after all merges back
// into the store started since (platform/prefs/StoreRestore.h), for the
// keys the data manager keeps.
#include <algorithm>
#include <climits>

#include "catalog/ItemIndividual.h"
#include "data/Helper.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreRestore.h"

namespace {

using tav::Fail;
using tav::PreferenceStore;

// Names and purchases are united, the coins are the kept balance plus what
// changed since the fresh start (which began at 100), the picture counter
// the larger. Every other key keeps the newer value, a character saved
// again since included.
const bool kReglasDeFusion = [] {
  using V = PreferenceStore::Value;
  auto texto = [](const V& v) -> const std::string* { return std::get_if<std::string>(&v); };
  tav::SetMergeRule("personajes", [texto](const V& viejo, const V& actual) -> std::optional<V> {
    auto a = texto(viejo) ? Helper::Deserialize<std::vector<std::string>>(*texto(viejo)) : Fail("no list");
    auto b = texto(actual) ? Helper::Deserialize<std::vector<std::string>>(*texto(actual)) : Fail("no list");
    if (!a || !b) return std::nullopt;
    std::vector<std::string> unidos = *a;
    for (const auto& n : *b)
      if (std::find(unidos.begin(), unidos.end(), n) == unidos.end()) unidos.push_back(n);
    auto doc = Helper::Serialize(unidos);
    return doc ? std::optional<V>(*doc) : std::nullopt;
  });
  tav::SetMergeRule("itemsCompra", [texto](const V& viejo, const V& actual) -> std::optional<V> {
    using Lista = std::vector<ItemIndividual>;
    auto a = texto(viejo) ? Helper::Deserialize<Lista>(*texto(viejo)) : Fail("no catalogue");
    auto b = texto(actual) ? Helper::Deserialize<Lista>(*texto(actual)) : Fail("no catalogue");
    if (!a || !b) return std::nullopt;
    Lista unidos = *b;
    for (auto& item : unidos)
      if (auto it = std::find(a->begin(), a->end(), item); it != a->end() && it->Disponible()) item.SetDisponible(true);
    auto doc = Helper::Serialize(unidos);
    return doc ? std::optional<V>(*doc) : std::nullopt;
  });
  tav::SetMergeRule("Monedas", [](const V& viejo, const V& actual) -> std::optional<V> {
    const auto* a = std::get_if<int32_t>(&viejo);
    const auto* b = std::get_if<int32_t>(&actual);
    if (!a || !b) return std::nullopt;
    const long long suma = static_cast<long long>(*a) + *b - 100;
    return V(static_cast<int32_t>(std::clamp(suma, 0LL, static_cast<long long>(INT_MAX))));
  });
  tav::SetMergeRule("fotosPersonajes", [texto](const V& viejo, const V& actual) -> std::optional<V> {
    auto a = texto(viejo) ? Helper::Deserialize<int>(*texto(viejo)) : Fail("no counter");
    auto b = texto(actual) ? Helper::Deserialize<int>(*texto(actual)) : Fail("no counter");
    if (!a || !b || *a <= *b) return std::nullopt;
    return V(*texto(viejo));
  });
  return true;
}();

}  // namespace
