#pragma once
// The items tab of the shop, on the editor controller's locked list: page p
// shows the locked items 25p to 25p+24 in the panels "panelItem0" to
// "panelItem24" (price in "btnComprar", picture in "imgItem"); a panel press
// asks to buy its item in the confirmation panel (or, when the wallet holds
// less than its price, says so in the message panel), and confirming pays
// for it, stores it as owned and moves it to the owned list.
//
// Every operation writes a log line and leaves the scene as it was when an
// object it needs is missing. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "catalog/ItemIndividual.h"
#include "platform/locale/Catalogue.h"

class EscenaEditor;
namespace tav {
class GameObject;
}

namespace TiendaItems {

inline constexpr int kPorPagina = 25;
// Title of the confirmation panel while an item is being bought.
inline constexpr const char* kTituloCompra = tav::N_("BUY THIS ITEM?");
// Title of the message panel when an item costs more than the wallet holds.
inline constexpr const char* kTituloSinMonedas = tav::N_("NOT ENOUGH COINS");

// What the user reads of an item: its category's shown name and its number
// ("Front hair 4"), the buy question's body naming it and its price, and the
// message for an item the wallet cannot pay for.
std::string NombreItem(const ItemIndividual& item);
std::string TextoCompra(const ItemIndividual& item);
std::string TextoSinMonedas(const ItemIndividual& item, int monedas);

void mostrarTienda(EscenaEditor& cj);
void cargarElementosIndividualesTienda(EscenaEditor& cj, const std::string& tipo);
void cargarPagina(EscenaEditor& cj, int pagina);
void MoverIzquierdaDerecha(EscenaEditor& cj, const std::string& direccion);
void comprar(EscenaEditor& cj, const std::optional<std::string>& id);
void comprarItemIndividual(EscenaEditor& cj, const std::shared_ptr<ItemIndividual>& obj);

// Shows `item` in an item panel: price, picture and the press that asks to
// buy it (replacing earlier presses when `reemplazar`).
void LlenarPanel(EscenaEditor& cj, tav::GameObject* panel, const std::shared_ptr<ItemIndividual>& item,
                 bool reemplazar);

}  // namespace TiendaItems
