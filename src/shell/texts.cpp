#include "shell/texts.h"

#include <map>
#include <span>
#include <utility>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/log.h"
#include "shell/globals.h"
#include "shell/text_data.h"

namespace shell {
namespace {

constexpr const char* kNotFound = "__NOT_FOUND__";
constexpr const char* kSection = "Config";
constexpr const char* kKey = "LANG";

bool knownLanguage(const std::string& code) { return code == "ESP" || code == "ENG" || code == "PRT"; }

std::string configPath() { return platform::engine().dataPath(kConfigFile); }

// A fresh table replaces the current one in one step.
void makeCurrent(std::span<const TextEntry> entries) {
  std::map<int, std::string> table;
  for (const TextEntry& e : entries) table.emplace(e.key, e.text);
  global().map_text = std::move(table);
}

}  // namespace

std::string get_text(int key) {
  const auto& table = global().map_text;
  if (!table) return kTextNotFound;
  auto it = table->find(key);
  return it == table->end() ? kTextNotFound : it->second;
}

void init_langs_list(const std::string& code) {
  if (code == "ESP") text_init_esp();
  else if (code == "ENG") text_init_eng();
  else if (code == "PRT") text_init_por();
}

void text_init_esp() { makeCurrent(textsEsp()); }
void text_init_eng() { makeCurrent(textsEng()); }
void text_init_por() { makeCurrent(textsPor()); }

bool checkLangInIni() {
  const std::string path = configPath();
  std::string value = kNotFound;
  std::string fault;
  std::string why;
  if (auto ini = platform::IniFile::load(path, &why)) {
    value = ini->readString(kSection, kKey, kNotFound);
    // Taken literally, a damaged file or an unknown code would leave every text at the fallback
    // with no selector to fix it; both read as no language, so the selector asks again.
    if (ini->malformedLines() > 0)
      fault = "config.ini is damaged (" + std::to_string(ini->malformedLines()) +
              " unreadable lines); the language will be asked again";
    else if (value != kNotFound && !knownLanguage(value))
      fault = "config.ini holds an unknown language \"" + value + "\"; the language will be asked again";
  } else if (platform::pathKind(path) != platform::PathKind::None) {
    // A named pipe or an endless device is not read at all: the game must start.
    fault = "config.ini cannot be read (" + why + "); the language will be asked again";
  }
  platform::debugLog(value);
  if (!fault.empty()) {
    platform::debugLog(fault);
    return false;
  }
  if (value == kNotFound) return false;
  global().LANG = value;
  init_langs_list(value);
  return true;
}

void saveLanguage(const std::string& code) {
  const std::string path = configPath();
  platform::IniFile ini;
  if (auto old = platform::IniFile::load(path)) ini = std::move(*old);
  ini.writeString(kSection, kKey, code);
  platform::makeDirectories(platform::engine().dataDir());
  if (!ini.save(path)) platform::debugLog("config.ini could not be written: " + path);
  global().LANG = code;
}

void loadLanguage() {
  auto ini = platform::IniFile::load(configPath());
  global().LANG = ini && ini->has(kSection, kKey) ? ini->readString(kSection, kKey, "") : std::string("es");
}

void init_text_enum() {}

void translate(const std::string& /*text*/, const std::string& /*language*/) {}

}  // namespace shell
