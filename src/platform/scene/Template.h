#pragma once
// A template: a stored object tree (from assets/templates/<name>.xml) that
// can be instantiated any number of times. Each instance is an independent
// tree; its root is named after the template's root plus kCopySuffix unless
// the caller renames it.
#include <memory>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tav {

class Template {
 public:
  static constexpr const char* kCopySuffix = "(Clone)";
  Template(std::string name, std::string file, std::string text, std::shared_ptr<pugi::xml_document> doc);
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  const std::string& text() const { return text_; }  // source, for line numbers
  // The <object> element of the template's root.
  pugi::xml_node root() const;

  // Loads assets/templates/<name>.xml (cached by name). nullptr with a
  // message when missing or malformed.
  static std::shared_ptr<const Template> Load(const std::string& name, std::string& error);
  // Parses a template from text (tests).
  static std::shared_ptr<const Template> FromString(const std::string& name, const std::string& xml,
                                                    std::string& error);
  static void ClearCache();

 private:
  std::string name_;
  std::string file_;
  std::string text_;
  std::shared_ptr<pugi::xml_document> doc_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace tav
