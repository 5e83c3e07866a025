#include "cli/PrefsCli.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/ArchivoPersonaje.h"
#include "data/CodigoPersonaje.h"
#include "data/Helper.h"
#include "data/ManejadorDatos.h"
#include "data/NombreArchivo.h"
#include "data/XmlNumbers.h"
#include "data/XmlReader.h"
#include "library/NombrePersonaje.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/PictureLimits.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

using tav::PreferenceStore;

constexpr const char* kUsage =
    "usage: tavrelo [--data-dir DIR] prefs list | prefs get KEY | prefs set KEY VALUE [--int | --raw] | "
    "prefs delete KEY | character list | character export NAME FILE | character import FILE [--as NAME] "
    "[--force] | character delete NAME | character code NAME | character import-code CODE [--as NAME] [--force]";

constexpr const char* kCommandsHelp =
    "  prefs list                       the stored keys with their kind and size\n"
    "  prefs get KEY                    a stored value\n"
    "  prefs set KEY VALUE [--int | --raw]  store a text (or an integer)\n"
    "  prefs delete KEY                 remove a key\n"
    "  character list                   the saved characters, one a line\n"
    "  character export NAME FILE       write a character file (\"-\": standard output)\n"
    "  character import FILE [--as NAME] [--force]  store a character file\n"
    "  character delete NAME            remove a saved character\n"
    "  character code NAME              print a character's share code\n"
    "  character import-code CODE [--as NAME] [--force]  store a share code\n";

// The first variable that is set and not empty wins; an empty one counts as unset. With
// XDG_DATA_HOME=/x and no TAVRELO_DATA_DIR the result is /x/tavrelo. The last resort is relative
// to the working directory.
std::string DefaultDataDir() {
  if (const char* d = std::getenv("TAVRELO_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tavrelo";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tavrelo";
  return "tavrelo-data";
}

// Keys and names as printed: control characters shown as \xNN.
std::string Printable(const std::string& s) {
  std::string out;
  for (char ch : s) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the "< 0x20" test; the
    // cast keeps UTF-8 text unescaped. A tab (0x09) becomes \x09.
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

// 'text' for messages. (Built by appending: GCC 12 warns falsely on
// "literal" + temporary string at -O3.)
std::string Quoted(const std::string& text) {
  std::string q = "'";
  q.append(Printable(text)).append("'");
  return q;
}

class Cli {
 public:
  Cli(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  int Run(const std::vector<std::string>& all) {
    std::string dataDir = DefaultDataDir();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] == "--data-dir") {
        if (i + 1 >= all.size()) return Usage("--data-dir needs a folder");
        dataDir = all[++i];
      } else if (all[i] == "--int" || all[i] == "--force" || all[i] == "--raw") {
        flags_.push_back(all[i]);
      } else if (all[i] == "--as") {
        if (i + 1 >= all.size()) return Usage("--as needs a name");
        as_ = all[++i];
      } else {
        args_.push_back(all[i]);
      }
    }
    if (args_.size() < 2) return Usage("missing command");

    dataDir_ = dataDir;
    auto opened = PreferenceStore::OpenAt(dataDir);
    if (!opened) return Error(opened.error());
    if ((*opened)->DamageNotice()) err_ << "tavrelo: " << *(*opened)->DamageNotice() << "\n";
    // ManejadorDatos works on the current store: use ours for this command
    // and put back whatever was current before.
    auto previous = PreferenceStore::ReplaceCurrent(std::move(*opened));
    int code = Dispatch();
    PreferenceStore::ReplaceCurrent(std::move(previous));
    return code;
  }

 private:
  // Flags are accepted with every command and take effect only in a handler that asks for them.
  bool Flag(const char* f) const {
    for (const auto& x : flags_)
      if (x == f) return true;
    return false;
  }
  int Usage(const std::string& why) {
    err_ << "tavrelo: " << why << "\n" << kUsage << "\n";
    return 2;
  }
  int Error(const std::string& why) {
    err_ << "tavrelo: " << why << "\n";
    return 1;
  }
  PreferenceStore& Store() { return PreferenceStore::Current(); }

  int Dispatch() {
    const std::string& group = args_[0];
    const std::string& verb = args_[1];
    // Counts the arguments after group and verb. The exact comparisons below let handlers use
    // args_[2] and args_[3] without a bounds check.
    size_t n = args_.size() - 2;
    if (group == "prefs" && verb == "list" && n == 0) return List();
    if (group == "prefs" && verb == "get" && n == 1) return Get(args_[2]);
    if (group == "prefs" && verb == "set" && n == 2) return Set(args_[2], args_[3]);
    if (group == "prefs" && verb == "delete" && n == 1) return Delete(args_[2]);
    if (group == "character" && verb == "export" && n == 2) return Export(args_[2], args_[3]);
    if (group == "character" && verb == "import" && n == 1) return Import(args_[2]);
    if (group == "character" && verb == "code" && n == 1) return Code(args_[2]);
    if (group == "character" && verb == "import-code" && n == 1) return ImportCode(args_[2]);
    if (group == "character" && verb == "list" && n == 0) return ListCharacters();
    if (group == "character" && verb == "delete" && n == 1) return DeleteCharacter(args_[2]);
    return Usage("unknown command or wrong number of arguments: " + group + " " + verb);
  }

  int List() {
    auto keys = Store().List();
    if (!keys) return Error(keys.error());
    for (const auto& k : *keys) {
      out_ << Printable(k.key) << "\t";
      if (k.kind == PreferenceStore::Kind::Int)
        out_ << "int\t" << *Store().GetInt(k.key) << "\n";
      else
        out_ << "string\t" << k.size << " bytes\n";
    }
    return 0;
  }

  // There are three outcomes to tell apart: the read failed, the key is absent, or a value of
  // either kind was found. Text is printed raw, not through Printable, so a document keeps its
  // line breaks.
  int Get(const std::string& key) {
    auto v = Store().Get(key);
    if (!v) return Error(v.error());
    if (!v->has_value()) return Error("no key '" + Printable(key) + "'");
    if (auto* s = std::get_if<std::string>(&**v))
      out_ << *s << "\n";
    else
      out_ << std::get<int32_t>(**v) << "\n";
    return 0;
  }

  int Set(const std::string& key, const std::string& value) {
    bool asInt = Flag("--int");
    bool intKey = key == "Monedas" || key == "anuncios__disponibles";
    // For a reserved key the flag must agree with the kind of value it holds, in both directions:
    // "Monedas" without --int is refused, and so is "personajes" with it.
    if (ManejadorDatos::EsNombreReservado(key) && asInt != intKey)
      return Error("'" + key + "' holds " + (intKey ? "an integer: use --int" : "text: leave out --int"));
    tav::Status s;
    if (asInt) {
      auto n = XmlNumbers::ParseInt(value);
      if (!n) return Error("'" + value + "' is not a 32-bit integer");
      s = Store().SetInt(key, *n);
    } else {
      // Every key but the fixed ones names a character: its value must be a
      // character document, as import checks it, unless --raw says
      // otherwise.
      std::string why;
      const char* what = "a Personaje document";
      // The three list and counter documents are checked without looking at --raw, so that flag
      // cannot bypass their format.
      if (key == "personajes") {
        what = "an ArrayOfString document";
        if (auto r = Helper::Deserialize<std::vector<std::string>>(value); !r) why = r.error();
      } else if (key == "fotosPersonajes") {
        what = "an int document";
        if (auto r = Helper::Deserialize<int>(value); !r) why = r.error();
      } else if (key == "itemsCompra") {
        what = "an ArrayOfItemIndividual document";
        if (auto r = Helper::Deserialize<std::vector<ItemIndividual>>(value); !r) why = r.error();
      } else if (!ManejadorDatos::EsNombreReservado(key) && !Flag("--raw")) {
        // The key becomes a character's name, so it is checked before the document is.
        if (auto bad = ManejadorDatos::ProblemaDeNombre(key)) return Error(*bad + " Use --raw to store it anyway.");
        if (auto r = Helper::Deserialize<Personaje>(value); !r) why = r.error();
      }
      if (!why.empty())
        return Error("refusing to store under " + Quoted(key) + " a value that is not " + what + " (" + why +
                     (ManejadorDatos::EsNombreReservado(key) ? ")" : "); use --raw to store it anyway"));
      s = Store().SetString(key, value);
    }
    return s ? 0 : Error(s.error());
  }

  int Delete(const std::string& key) {
    if (!ManejadorDatos::EsNombreReservado(key)) {
      // A character: its document and its name go together, as a save
      // writes them together.
      bool stored = Store().HasKey(key);
      auto names = ManejadorDatos::Instance().ObtenerPersonajes();
      bool listed = names && std::find(names->begin(), names->end(), key) != names->end();
      if (!stored && !listed) return Error("no key '" + Printable(key) + "'");
      auto s = ManejadorDatos::Instance().borrar(key);
      return s ? 0 : Error(s.error());
    }
    // Reserved keys are removed straight from the store. Deleting an absent one is reported as an
    // error, which is why the store is asked whether it existed.
    bool existed = false;
    if (auto s = Store().Delete(key, &existed); !s) return Error(s.error());
    return existed ? 0 : Error("no key '" + Printable(key) + "'");
  }

  int ListCharacters() {
    auto names = ManejadorDatos::Instance().ObtenerPersonajes();
    if (!names) return Error(names.error());
    for (const auto& n : *names) out_ << Printable(n) << "\n";
    return 0;
  }

  int DeleteCharacter(const std::string& name) {
    if (ManejadorDatos::EsNombreReservado(name)) return Error("'" + name + "' is a reserved key, not a character");
    auto names = ManejadorDatos::Instance().ObtenerPersonajes();
    if (!names) return Error(names.error());
    bool listed = std::find(names->begin(), names->end(), name) != names->end();
    if (!listed && !Store().HasKey(name)) return Error("no character named " + Quoted(name));
    auto s = ManejadorDatos::Instance().borrar(name);
    if (!s) return Error(s.error());
    // Its thumbnail and picked background go with it, as in the app.
    for (const char* suffix : {".JPG", "_LoadedFondo.JPG"}) {
      std::error_code ec;
      std::filesystem::remove(std::filesystem::path(dataDir_) / (NombreArchivoSeguro(name) + suffix), ec);
    }
    out_ << "deleted " << Quoted(name) << "\n";
    return 0;
  }

  int Export(const std::string& name, const std::string& file) {
    if (ManejadorDatos::EsNombreReservado(name)) return Error("'" + name + "' is a reserved key, not a character");
    auto v = Store().Get(name);
    if (!v) return Error(v.error());
    if (!v->has_value()) return Error("no character named '" + Printable(name) + "'");
    const auto* stored = std::get_if<std::string>(&**v);
    if (!stored) return Error(Quoted(name) + " holds an integer, not a character");
    // The document as it is stored, its declaration naming the file's bytes.
    const std::string text = ArchivoPersonaje::ComoArchivo(*stored);
    const std::string* doc = &text;
    if (file == "-") {
      out_ << *doc;
      return out_ ? 0 : Error("cannot write to the output");
    }
    std::ofstream f(file, std::ios::binary);
    f << *doc;
    f.close();
    return f ? 0 : Error("cannot write " + file);
  }

  int Import(const std::string& file) {
    // Only a regular file is read, and one over the largest character file
    // is refused from its size, before it is read.
    auto bytes = tav::files::ReadFileUpTo(file, ArchivoPersonaje::kMaxArchivoBytes);
    if (!bytes) return Error("cannot read " + file + ": " + bytes.error());
    const std::string_view texto(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // The document and its picture are each held to their own limit.
    auto c = ArchivoPersonaje::Leer(texto);
    if (!c) return Error(file + " is not a character document: " + c.error());
    std::optional<std::vector<uint8_t>> fondo;
    if (c->fondoJpeg) {
      fondo.emplace(c->fondoJpeg->begin(), c->fondoJpeg->end());
      auto header = tav::imaging::CheckPictureHeader(fondo->data(), fondo->size());
      if (!header) return Error(file + ": its background picture cannot be used: " + header.error());
    }
    for (const std::string& a : c->ajustes) err_ << "tavrelo: note: " << a << "\n";
    return Guardar(c->personaje, file, fondo);
  }

  // A share code, as the editor's "Copy code" makes it.
  int Code(const std::string& name) {
    if (ManejadorDatos::EsNombreReservado(name)) return Error("'" + name + "' is a reserved key, not a character");
    auto p = ManejadorDatos::Instance().Cargar(name);
    if (!p) return Error(p.error());
    // The outer result tells whether loading worked, the inner value whether the character exists.
    if (!*p) return Error("no character named '" + Printable(name) + "'");
    auto code = CodigoPersonaje::Codificar(**p);
    if (!code) return Error(code.error());
    out_ << *code << "\n";
    return 0;
  }

  int ImportCode(const std::string& code) {
    std::vector<std::string> ajustes;
    auto p = CodigoPersonaje::Decodificar(code, &ajustes);
    if (!p) return Error(p.error());
    for (const std::string& a : ajustes) err_ << "tavrelo: note: " << a << "\n";
    return Guardar(*p, "the code");
  }

  // Stores an imported character under --as or its own name, with the
  // background picture it brought (as the app's data folder keeps it).
  int Guardar(Personaje& p, const std::string& from, const std::optional<std::vector<uint8_t>>& fondo = {}) {
    std::string name;
    if (as_) {
      name = *as_;
      p.SetName(name);
    } else if (p.Name() && !p.Name()->empty()) {
      name = *p.Name();
    } else {
      return Error(from + " names no character: use --as NAME");
    }
    if (ManejadorDatos::EsNombreReservado(name)) return Error("'" + name + "' is a reserved name: use --as NAME");
    if (auto why = ManejadorDatos::ProblemaDeNombre(name)) return Error(*why);
    // The names the app's save question takes, and no others.
    if (auto why = NombrePersonaje::Rechazo(name)) return Error(*why);
    if (Store().HasKey(name) && !Flag("--force"))
      return Error("a character named '" + Printable(name) + "' is already stored: use --force to replace it");
    if (fondo) {
      const std::string ruta =
          (std::filesystem::path(dataDir_) / (NombreArchivoSeguro(name) + "_LoadedFondo.JPG")).string();
      if (tav::Status w = tav::files::WriteFileAtomic(ruta, *fondo); !w) return Error(w.error());
    }
    auto s = ManejadorDatos::Instance().guardar(p, name);
    if (!s) return Error(s.error());
    out_ << "imported '" << Printable(name) << "'\n";
    return 0;
  }

  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> args_;
  std::vector<std::string> flags_;
  std::optional<std::string> as_;
  std::string dataDir_;
};

}  // namespace

const char* CliCommandsHelp() { return kCommandsHelp; }

// Only the first argument that is not --data-dir or its folder decides. "--data-dir /x prefs list"
// skips two arguments and finds "prefs", giving true; "--force prefs list" gives false.
bool IsCliCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--data-dir") {
      ++i;
      continue;
    }
    return a == "prefs" || a == "character";
  }
  return false;
}

int RunCliCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return Cli(out, err).Run(args);
}

int RunCliCommand(int argc, char** argv) {
  // Skips the program name in argv[0], so argc must be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunCliCommand(args, std::cout, std::cerr);
}
