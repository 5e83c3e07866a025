#pragma once
// The stored list of saved characters' names ("personajes", an
// ArrayOfString document), read and appended to without parsing it more than
// once: the names parsed from the last stored text are kept with that text,
// and reused as long as the store still holds exactly those bytes (so the
// store stays the only truth). Appending a name splices one element into the
// stored text, giving the same bytes Helper::Serialize would write for the
// longer list. Main thread only.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/prefs/Result.h"

class ListaNombres {
 public:
  // The names of `stored` in order; parsed only when `stored` is not the
  // text read or written last. A failure when it is not a list document.
  static tav::Result<const std::vector<std::string>*> Leer(const std::string& stored);
  // The names of the list read or written last, without reading the store:
  // only for a caller that knows the store has not changed since (see
  // PreferenceStore::Stamp). nullptr when there is none.
  static const std::vector<std::string>* Ultimos();
  // Whether the list read or written last holds `nombre`.
  static bool Contiene(const std::string& nombre);
  // The document of the list read or written last with `nombre` added at
  // its end; it becomes the list written last. Call after Leer. Fails, and
  // changes nothing, exactly when Helper::Serialize would refuse the list.
  // The text stays valid until the next call that changes the list.
  static tav::Result<const std::string*> Agregar(const std::string& nombre);
  // The document of a list holding only `nombre`; it becomes the list
  // written last.
  static tav::Result<std::string> Nueva(const std::string& nombre);
};
