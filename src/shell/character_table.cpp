/*
 * Swaps in a newly built fighter table, dropping changes made to the old one.
 */
#include "shell/character_table.h"

#include "roster/roster.h"
#include "shell/globals.h"

namespace shell {

void cargarDatosDeLuchadores() { global().character = roster::buildCharacterTable(); }

}  // namespace shell
