#pragma once
// Helper: the XML documents of the four stored types — a character
// (Personaje), a list of strings (std::vector<std::string>, "ArrayOfString"),
// an integer (int, "int") and the premium catalogue
// (std::vector<ItemIndividual>, "ArrayOfItemIndividual").
//
// Serialize writes the one fixed form: the declaration
// `<?xml version="1.0" encoding="utf-16"?>` (the label names the string's
// character form; the bytes are UTF-8), a root declaring the xsd and xsi
// prefixes (not on `<int>`), members in declaration order, two spaces of
// indentation per level, "\n" line ends and no line end after the root, null
// members left out, empty strings as `<Edad />`, labels marked with
// xsi:type="ObjetoDragableLetra", numbers as XmlNumbers writes them. Null
// entries of the sticker list are left out. Text is escaped for XML: & < >
// as entities, carriage returns and DEL as character references, so every
// string reads back as it was. Serialize refuses, rather than write a
// document no XML reader accepts, a value that is not valid UTF-8 or holds
// a control character other than tab, line feed and carriage return, a
// character with more than kMaxEntries stickers or parts, and a document
// over 4 MB.
//
// Deserialize accepts that form and what a standard XML serializer of these
// types writes: any layout, either namespace order, members in any order
// (a repeated member reads as that serializer reads it: the first
// occurrence of a plain member counts, the items of a repeated list are
// appended), unknown elements and attributes
// ignored, absent members left at the empty constructor's value, xsi:nil
// members as null, every XML Schema form of numbers and flags, xsi:type
// recognised by namespace rather than by prefix, UTF-8 (with or without a
// byte-order mark) and UTF-16 or UTF-32 text with a byte-order mark.
//
// Failure convention of the data layer: Deserialize never throws; it returns
// a tav::Result holding the new value or a one-line English description of
// why the document was refused — a document over 4 MB (refused before it
// is parsed), malformed XML (with the byte offset), invalid UTF-8, a
// character or character reference XML 1.0 forbids, an entity other than
// the five predefined ones (each with its byte offset), an unbound prefix,
// a document type declaration, no root or text outside it, a root of
// another type ("expected a Personaje document, found ArrayOfString"), a
// number or flag that is not valid ("bad float 'abc' in Elemento/Color/r"),
// or more than kMaxEntries stickers or parts. A sticker whose xsi:type is
// not ObjetoDragableLetra reads as a plain sticker.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "catalog/ItemIndividual.h"
#include "data/Personaje.h"
#include "platform/prefs/Result.h"

class Helper {
 public:
  // The most stickers, and the most parts, one character may hold.
  static constexpr size_t kMaxEntries = 10000;

  template <class T>
  static tav::Result<std::string> Serialize(const T& toSerialize);
  template <class T>
  static tav::Result<T> Deserialize(std::string_view toDeserialize);
};

template <>
tav::Result<std::string> Helper::Serialize<Personaje>(const Personaje& toSerialize);
template <>
tav::Result<std::string> Helper::Serialize<std::vector<std::string>>(const std::vector<std::string>& toSerialize);
template <>
tav::Result<std::string> Helper::Serialize<int>(const int& toSerialize);
template <>
tav::Result<std::string> Helper::Serialize<std::vector<ItemIndividual>>(const std::vector<ItemIndividual>& toSerialize);

template <>
tav::Result<Personaje> Helper::Deserialize<Personaje>(std::string_view toDeserialize);
template <>
tav::Result<std::vector<std::string>> Helper::Deserialize<std::vector<std::string>>(std::string_view toDeserialize);
template <>
tav::Result<int> Helper::Deserialize<int>(std::string_view toDeserialize);
template <>
tav::Result<std::vector<ItemIndividual>> Helper::Deserialize<std::vector<ItemIndividual>>(
    std::string_view toDeserialize);
