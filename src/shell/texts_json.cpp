/*
 * Turns the three language tables into one indented JSON text; the ordered type keeps insertion
 * order, where plain nlohmann::json would sort keys as strings, "10" before "2".
 */
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "shell/text_data.h"
#include "shell/texts.h"

namespace shell {
namespace {

nlohmann::ordered_json tableJson(std::span<const TextEntry> entries) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const TextEntry& e : entries) j[std::to_string(e.key)] = e.text;
  return j;
}

}  // namespace

std::string textTablesJson() {
  nlohmann::ordered_json j;
  j["ESP"] = tableJson(textsEsp());
  j["ENG"] = tableJson(textsEng());
  j["PRT"] = tableJson(textsPor());
  return j.dump(2);
}

}  // namespace shell
