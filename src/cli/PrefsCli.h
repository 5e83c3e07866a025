#pragma once
// The command line of the tavrelo binary for users and support, run before
// the app starts:
//
//   tavrelo prefs list                      keys with their kind and size
//   tavrelo prefs get KEY                   the stored value
//   tavrelo prefs set KEY VALUE [--int | --raw]  store a string (or an integer)
//   tavrelo prefs delete KEY
//   tavrelo character list                  the saved names, one a line, in saving order
//   tavrelo character export NAME FILE      the stored document as it is ("-": stdout)
//   tavrelo character import FILE [--as NAME] [--force]
//   tavrelo character delete NAME           the document and the name, together
//
// Every command takes --data-dir DIR (default $TAVRELO_DATA_DIR, else
// $XDG_DATA_HOME/tavrelo, else ~/.local/share/tavrelo). A failure prints one
// line starting "tavrelo: " on the error stream and exits 1; a usage
// mistake exits 2.
//
// `prefs set` keeps the fixed keys in their kinds ("Monedas" and
// "anuncios__disponibles" take --int, the others text) and refuses a value
// for "personajes", "fotosPersonajes" or "itemsCompra" that is not a
// document of the right type; any other key names a character, and its
// value must be a character document unless --raw is given. `prefs delete`
// of a character removes its name from the list in the same transaction.
// `character import` refuses a file over 4 MB before reading it, validates
// the document, refuses an empty or reserved name and one XML cannot carry,
// asks for --force before replacing a stored character, stores it in the
// app's own form and adds the name to the list.
#include <iosfwd>
#include <string>
#include <vector>

// True when argv names one of the commands above (the first argument that
// is not --data-dir DIR is "prefs" or "character").
bool IsCliCommand(int argc, char** argv);
// Runs it on stdout/stderr and returns the process exit code.
int RunCliCommand(int argc, char** argv);
// The commands as help lines, one per command ("  prefs list   keys ...").
const char* CliCommandsHelp();
// The same with the arguments after the program name and chosen streams.
int RunCliCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
