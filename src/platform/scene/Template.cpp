#include "platform/scene/Template.h"

#include <map>
#include <pugixml.hpp>

#include "platform/scene/SceneLoader.h"

namespace tav {

namespace {
std::map<std::string, std::shared_ptr<const Template>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Template>> c;
  return c;
}

std::string LineOf(const std::string& text, ptrdiff_t offset) {
  int line = 1;
  for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i)
    if (text[static_cast<size_t>(i)] == '\n') ++line;
  return std::to_string(line);
}

std::shared_ptr<const Template> Parse(const std::string& name, const std::string& file, const std::string& xml,
                                      std::string& error) {
  auto doc = std::make_shared<pugi::xml_document>();
  pugi::xml_parse_result r =
      doc->load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!r) {
    error = file + ":" + LineOf(xml, r.offset) + ": " + r.description();
    return nullptr;
  }
  pugi::xml_node root = doc->child("template");
  if (!root || !root.child("object")) {
    error = file + ":1: a template file needs <template><object .../></template>";
    return nullptr;
  }
  return std::make_shared<Template>(name, file, xml, doc);
}
}  // namespace

Template::Template(std::string name, std::string file, std::string text, std::shared_ptr<pugi::xml_document> doc)
    : name_(std::move(name)), file_(std::move(file)), text_(std::move(text)), doc_(std::move(doc)) {}

// Gives the first object element; further ones are ignored. The node is a handle into doc_, so the
// Template must outlive it.
pugi::xml_node Template::root() const { return doc_->child("template").child("object"); }

std::shared_ptr<const Template> Template::Load(const std::string& name, std::string& error) {
  auto it = Cache().find(name);
  if (it != Cache().end()) return it->second;
  std::string file = SceneLoader::AssetDir() + "/templates/" + name + ".xml";
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) {
    error = "no template file " + file;
    return nullptr;
  }
  std::string text;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  auto t = Parse(name, file, text, error);
  // Failures are not cached, so a corrected file is picked up by the next call.
  if (t) Cache()[name] = t;
  return t;
}

std::shared_ptr<const Template> Template::FromString(const std::string& name, const std::string& xml,
                                                     std::string& error) {
  return Parse(name, "<" + name + ">", xml, error);
}

// Templates still held elsewhere stay alive through their shared pointers; the next Load of a name
// reads its file again.
void Template::ClearCache() { Cache().clear(); }

}  // namespace tav
