#pragma once
// The text table of the current language and the language stored in "config.ini".
#include <string>

namespace shell {

inline constexpr const char* kTextNotFound = "[Texto no encontrado]";
inline constexpr const char* kConfigFile = "config.ini";

// The key's text in the current table; the fallback when no table is loaded or the key is absent.
std::string get_text(int key);

// Loads the table of "ESP", "ENG" or "PRT" (exact case); any other code leaves things as they are.
void init_langs_list(const std::string& code);
void text_init_esp();
void text_init_eng();
void text_init_por();

// True when "config.ini" holds one of the three codes: then `LANG` is set and its table loaded.
// A missing, unreadable or damaged file, or any other value, reads as no language.
bool checkLangInIni();
// Writes the code to "config.ini" (atomically) and sets `LANG`; loads no table.
void saveLanguage(const std::string& code);
// Sets `LANG` from "config.ini", or to "es" when the file or the key is missing. Unused.
void loadLanguage();

// They do nothing: the title screen calls the first as it starts, and nothing calls the second.
void init_text_enum();
void translate(const std::string& text, const std::string& language);

// The three tables as one JSON object {"ESP": {"0": ...}, "ENG": ..., "PRT": ...}, for --dump-table.
std::string textTablesJson();

}  // namespace shell
