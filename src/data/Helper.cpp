#include "data/Helper.h"

#include <cmath>

#include "data/XmlReader.h"
#include "data/XmlWriter.h"

namespace {

using tav::Fail;
using tav::Result;
using tav::Status;
using namespace XmlReader;

constexpr const char* kNamespaces =
    R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";

// ---- writing ---------------------------------------------------------------

// A list root with its items, or an empty root element.
template <class List, class Each>
Result<std::string> WriteList(const char* root, const List& list, Each each) {
  XmlWriter w;
  if (list.empty()) {
    w.Empty(root, kNamespaces);
  } else {
    w.Open(root, kNamespaces);
    for (const auto& item : list) each(w, item);
    w.Close(root);
  }
  return w.Take();
}

void WriteColor(XmlWriter& w, const Color& c) {
  w.Open("Color");
  w.Float("r", c.r);
  w.Float("g", c.g);
  w.Float("b", c.b);
  w.Float("a", c.a);
  w.Close("Color");
}

void WriteSticker(XmlWriter& w, const ObjetoDragable& o) {
  const ObjetoDragableLetra* l = o.AsLetra();
  w.Open("ObjetoDragable", l ? R"( xsi:type="ObjetoDragableLetra")" : "");
  w.Float("X", o.X());
  w.Float("Y", o.Y());
  w.Member("Name", o.Name());
  // Extra members, written only when not at their defaults, so that records
  // which never used them are byte for byte what they always were; readers
  // that do not know them skip them.
  if (o.Escala() != 1) w.Float("Escala", o.Escala());
  if (o.Rotacion() != 0) w.Float("Rotacion", o.Rotacion());
  if (l) {
    w.Member("TipoLetra", l->TipoLetra());
    w.Member("Texto", l->Texto());
    w.Int("Tamano", l->Tamano());
    if (const auto& c = l->Color()) WriteColor(w, *c);
  }
  w.Close("ObjetoDragable");
}

void WriteElemento(XmlWriter& w, const Elemento& e) {
  w.Open("Elemento");
  w.Member("Nombre", e.Nombre());
  WriteColor(w, e.Color());
  w.Member("Categoria", e.Categoria());
  w.Bool("Rotado", e.Rotado());
  w.Open("Posicion");
  w.Float("x", e.Posicion().x);
  w.Float("y", e.Posicion().y);
  w.Float("z", e.Posicion().z);
  w.Close("Posicion");
  w.Close("Elemento");
}

// ---- reading ---------------------------------------------------------------

Result<Vector3> ReadVector(const pugi::xml_node& node) {
  Vector3 v;
  uint32_t seen = 0;
  Status s = ForEachElement(node, [&](const pugi::xml_node& c) -> Status {
    const char* tag = c.name();
    if (Is(tag, "x") && FirstOf(seen, 0))
      TAV_READ_INTO(v.x, ReadFloat, c);
    else if (Is(tag, "y") && FirstOf(seen, 1))
      TAV_READ_INTO(v.y, ReadFloat, c);
    else if (Is(tag, "z") && FirstOf(seen, 2))
      TAV_READ_INTO(v.z, ReadFloat, c);
    return {};
  });
  if (!s) return Fail(s.error());
  return v;
}

Result<Color> ReadColor(const pugi::xml_node& node) {
  Color v;
  uint32_t seen = 0;
  Status s = ForEachElement(node, [&](const pugi::xml_node& c) -> Status {
    const char* tag = c.name();
    if (Is(tag, "r") && FirstOf(seen, 0))
      TAV_READ_INTO(v.r, ReadFloat, c);
    else if (Is(tag, "g") && FirstOf(seen, 1))
      TAV_READ_INTO(v.g, ReadFloat, c);
    else if (Is(tag, "b") && FirstOf(seen, 2))
      TAV_READ_INTO(v.b, ReadFloat, c);
    else if (Is(tag, "a") && FirstOf(seen, 3))
      TAV_READ_INTO(v.a, ReadFloat, c);
    return {};
  });
  if (!s) return Fail(s.error());
  return v;
}

// A label colour from outside: every component within 0 to 1, a
// non-finite one read as 1 for alpha (opaque) and 0 otherwise.
Color ColorValido(Color c) {
  auto one = [](float v, float siNoFinito) { return !std::isfinite(v) ? siNoFinito : v < 0 ? 0.f : v > 1 ? 1.f : v; };
  return {one(c.r, 0), one(c.g, 0), one(c.b, 0), one(c.a, 1)};
}

// Members that are absent keep Elemento's defaults: null name and category, a zero colour, not
// mirrored.
Result<Elemento> ReadElemento(const pugi::xml_node& node) {
  Elemento e;
  uint32_t seen = 0;
  Status s = ForEachElement(node, [&](const pugi::xml_node& c) -> Status {
    const char* tag = c.name();
    Color color;
    Vector3 pos;
    bool rotado = false;
    if (Is(tag, "Nombre") && FirstOf(seen, 0)) {
      e.SetNombre(ReadString(c));
    } else if (Is(tag, "Color") && FirstOf(seen, 1)) {
      TAV_READ_INTO(color, ReadColor, c);
      e.SetColor(color);
    } else if (Is(tag, "Categoria") && FirstOf(seen, 2)) {
      e.SetCategoria(ReadString(c));
    } else if (Is(tag, "Rotado") && FirstOf(seen, 3)) {
      TAV_READ_INTO(rotado, ReadBool, c);
      e.SetRotado(rotado);
    } else if (Is(tag, "Posicion") && FirstOf(seen, 4)) {
      TAV_READ_INTO(pos, ReadVector, c);
      e.SetPosicion(pos);
    }
    return {};
  });
  if (!s) return Fail(s.error());
  return e;
}

// A label when xsi:type says ObjetoDragableLetra; a plain sticker otherwise.
Result<std::shared_ptr<ObjetoDragable>> ReadSticker(const pugi::xml_node& node) {
  std::shared_ptr<ObjetoDragable> o;
  ObjetoDragableLetra* l = nullptr;
  pugi::xml_attribute type = XsiAttribute(node, "type");
  std::string_view t = type.value();
  if (size_t colon = t.find(':'); colon != std::string_view::npos) {
    // The value is a qualified name: its prefix must be bound too.
    std::string_view prefix = t.substr(0, colon);
    if (NamespaceOf(node, prefix).empty())
      return Fail("the sticker type '" + std::string(t.substr(0, 40)) + "' in " + Where(node) + " uses the prefix '" +
                  std::string(prefix.substr(0, 40)) + "', which is not bound to a namespace");
    t = t.substr(colon + 1);
  }
  if (type && t == "ObjetoDragableLetra") {
    auto made = std::make_shared<ObjetoDragableLetra>();
    l = made.get();
    o = std::move(made);
  } else {
    // Any other type (a later build's, or none) reads as a plain sticker,
    // so the rest of the character still loads.
    o = std::make_shared<ObjetoDragable>();
  }
  uint32_t seen = 0;
  Status s = ForEachElement(node, [&](const pugi::xml_node& c) -> Status {
    const char* tag = c.name();
    float f = 0;
    int32_t i = 0;
    if (Is(tag, "X") && FirstOf(seen, 0)) {
      TAV_READ_INTO(f, ReadFloat, c);
      o->SetX(f);
    } else if (Is(tag, "Y") && FirstOf(seen, 1)) {
      TAV_READ_INTO(f, ReadFloat, c);
      o->SetY(f);
    } else if (Is(tag, "Name") && FirstOf(seen, 2)) {
      o->SetName(ReadString(c));
    } else if (l && Is(tag, "TipoLetra") && FirstOf(seen, 3)) {
      l->SetTipoLetra(ReadString(c));
    } else if (l && Is(tag, "Texto") && FirstOf(seen, 4)) {
      l->SetTexto(ReadString(c));
    } else if (l && Is(tag, "Tamano") && FirstOf(seen, 5)) {
      TAV_READ_INTO(i, ReadInt, c);
      l->SetTamano(i);
    } else if (Is(tag, "Escala") && FirstOf(seen, 6)) {
      TAV_READ_INTO(f, ReadFloat, c);
      o->SetEscala(ObjetoDragable::EscalaValida(f));  // outside data: kept within the limits
    } else if (Is(tag, "Rotacion") && FirstOf(seen, 7)) {
      TAV_READ_INTO(f, ReadFloat, c);
      o->SetRotacion(ObjetoDragable::RotacionValida(f));
    } else if (l && Is(tag, "Color") && FirstOf(seen, 8)) {
      Color color;
      TAV_READ_INTO(color, ReadColor, c);
      l->SetColor(ColorValido(color));
    }
    return {};
  });
  if (!s) return Fail(s.error());
  return o;
}

Result<ItemIndividual> ReadItem(const pugi::xml_node& node) {
  ItemIndividual item;
  uint32_t seen = 0;
  Status s = ForEachElement(node, [&](const pugi::xml_node& c) -> Status {
    const char* tag = c.name();
    // These start afresh for each child, so Indice and Precio can share i.
    int32_t i = 0;
    bool b = false;
    if (Is(tag, "Indice") && FirstOf(seen, 0)) {
      TAV_READ_INTO(i, ReadInt, c);
      item.SetIndice(i);
    } else if (Is(tag, "Nombre") && FirstOf(seen, 1)) {
      item.SetNombre(ReadString(c));
    } else if (Is(tag, "Categoria") && FirstOf(seen, 2)) {
      item.SetCategoria(ReadString(c));
    } else if (Is(tag, "Precio") && FirstOf(seen, 3)) {
      TAV_READ_INTO(i, ReadInt, c);
      item.SetPrecio(i);
    } else if (Is(tag, "Disponible") && FirstOf(seen, 4)) {
      TAV_READ_INTO(b, ReadBool, c);
      item.SetDisponible(b);
    }
    return {};
  });
  if (!s) return Fail(s.error());
  return item;
}

// Reads one occurrence of a nullable list member into `list`: an xsi:nil
// occurrence leaves it as it is; any other makes the list (when still null)
// and appends its items, as a standard serializer does when a list member
// is repeated.
template <class T, class ReadOne>
Status ReadListMember(const pugi::xml_node& node, const char* item, ReadOne read, std::optional<std::vector<T>>& list,
                      const char* what) {
  if (IsNil(node)) return {};
  // This also separates null from empty: an empty element leaves a list with no items, which
  // Serialize writes back as an empty element. Two occurrences with 2 and 3 items give one list of
  // 5.
  if (!list) list.emplace();
  return AppendItems(node, item, read, *list, Helper::kMaxEntries, what);
}

}  // namespace

// ---- the four document types -------------------------------------------------

template <>
Result<std::string> Helper::Serialize<Personaje>(const Personaje& p) {
  XmlWriter w;
  const auto& objetos = p.ObjetosD();
  const auto& elementos = p.Elementos();
  auto tooMany = [](size_t n, const char* what) {
    return Fail("the character has " + Thousands(n) + " " + what + "; at most " + Thousands(kMaxEntries) +
                " can be saved");
  };
  // Both limits are tested before anything is written, and ReadListMember hands the same
  // kMaxEntries to AppendItems. Null stickers count here although they are not written.
  if (objetos && objetos->size() > kMaxEntries) return tooMany(objetos->size(), "stickers");
  if (elementos && elementos->size() > kMaxEntries) return tooMany(elementos->size(), "parts");
  // A list that is present but empty counts as set, so the short form is used only when every
  // member is null.
  if (!p.Name() && !p.Edad() && !p.Gustos() && !p.Disgustos() && !p.Resumen() && !objetos && !elementos) {
    w.Empty("Personaje", kNamespaces);
    return w.Take();
  }
  w.Open("Personaje", kNamespaces);
  w.Member("Name", p.Name());
  w.Member("Edad", p.Edad());
  w.Member("Gustos", p.Gustos());
  w.Member("Disgustos", p.Disgustos());
  w.Member("Resumen", p.Resumen());
  if (objetos) {
    bool anySticker = false;
    // Null pointers are skipped on writing, so a list holding nothing else takes the same empty
    // form as a list with no entries.
    for (const auto& o : *objetos) anySticker = anySticker || o != nullptr;
    if (!anySticker) {
      w.Empty("ObjetosD");
    } else {
      w.Open("ObjetosD");
      for (const auto& o : *objetos)
        if (o) WriteSticker(w, *o);
      w.Close("ObjetosD");
    }
  }
  if (elementos) {
    if (elementos->empty()) {
      w.Empty("Elementos");
    } else {
      w.Open("Elementos");
      for (const Elemento& e : *elementos) WriteElemento(w, e);
      w.Close("Elementos");
    }
  }
  w.Close("Personaje");
  return w.Take();
}

template <>
Result<std::string> Helper::Serialize<std::vector<std::string>>(const std::vector<std::string>& list) {
  return WriteList("ArrayOfString", list, [](XmlWriter& w, const std::string& s) { w.Leaf("string", s); });
}

template <>
Result<std::string> Helper::Serialize<int>(const int& value) {
  XmlWriter w;
  w.Leaf("int", XmlNumbers::FormatInt(value));
  return w.Take();
}

template <>
Result<std::string> Helper::Serialize<std::vector<ItemIndividual>>(const std::vector<ItemIndividual>& list) {
  return WriteList("ArrayOfItemIndividual", list, [](XmlWriter& w, const ItemIndividual& item) {
    w.Open("ItemIndividual");
    w.Int("Indice", item.Indice());
    w.Member("Nombre", item.Nombre());
    w.Member("Categoria", item.Categoria());
    w.Int("Precio", item.Precio());
    w.Bool("Disponible", item.Disponible());
    w.Close("ItemIndividual");
  });
}

template <>
tav::Result<Personaje> Helper::Deserialize<Personaje>(std::string_view text) {
  // doc must outlive root and every node reached from it, as pugixml nodes are handles into the
  // document's tree.
  pugi::xml_document doc;
  auto root = LoadRoot(doc, text, "Personaje");
  if (!root) return Fail(root.error());
  Personaje p;
  // Lists are gathered here because a repeated ObjetosD or Elementos adds to what earlier ones
  // gave; the text members go through FirstOf instead. A list with no occurrence, or only nil
  // ones, stays null.
  std::optional<Personaje::ListaObjetos> objetos;
  std::optional<Personaje::ListaElementos> elementos;
  uint32_t seen = 0;
  Status s = ForEachElement(*root, [&](const pugi::xml_node& c) -> Status {
    const char* tag = c.name();
    if (Is(tag, "Name")) {
      if (FirstOf(seen, 0)) p.SetName(ReadString(c));
    } else if (Is(tag, "Edad")) {
      if (FirstOf(seen, 1)) p.SetEdad(ReadString(c));
    } else if (Is(tag, "Gustos")) {
      if (FirstOf(seen, 2)) p.SetGustos(ReadString(c));
    } else if (Is(tag, "Disgustos")) {
      if (FirstOf(seen, 3)) p.SetDisgustos(ReadString(c));
    } else if (Is(tag, "Resumen")) {
      if (FirstOf(seen, 4)) p.SetResumen(ReadString(c));
    } else if (Is(tag, "ObjetosD")) {
      return ReadListMember(c, "ObjetoDragable", ReadSticker, objetos, "stickers");
    } else if (Is(tag, "Elementos")) {
      return ReadListMember(c, "Elemento", ReadElemento, elementos, "parts");
    }
    return {};
  });
  if (!s) return s.failure();
  // Reached only when the walk ended without error, so a failure returns a message and no partial
  // character.
  p.SetObjetosD(std::move(objetos));
  p.SetElementos(std::move(elementos));
  return p;
}

template <>
tav::Result<std::vector<std::string>> Helper::Deserialize<std::vector<std::string>>(std::string_view text) {
  pugi::xml_document doc;
  auto root = LoadRoot(doc, text, "ArrayOfString");
  if (!root) return Fail(root.error());
  return ReadItems<std::string>(*root, "string",
                                [](const pugi::xml_node& c) -> Result<std::string> { return TextOf(c); });
}

template <>
tav::Result<int> Helper::Deserialize<int>(std::string_view text) {
  pugi::xml_document doc;
  auto root = LoadRoot(doc, text, "int");
  if (!root) return Fail(root.error());
  // The number is the root's own content, so ReadInt gets the root instead of a child.
  auto v = ReadInt(*root);
  if (!v) return Fail(v.error());
  return *v;
}

template <>
tav::Result<std::vector<ItemIndividual>> Helper::Deserialize<std::vector<ItemIndividual>>(std::string_view text) {
  pugi::xml_document doc;
  auto root = LoadRoot(doc, text, "ArrayOfItemIndividual");
  if (!root) return Fail(root.error());
  // Absent members of an entry keep ItemIndividual's own defaults, since ReadItem sets only what
  // it finds.
  return ReadItems<ItemIndividual>(*root, "ItemIndividual", ReadItem);
}
