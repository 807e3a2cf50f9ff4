#include "shell/character_table.h"

#include "roster/roster.h"
#include "shell/globals.h"

namespace roster {

void cargarDatosDeLuchadores() { shell::global().character = buildCharacterTable(); }

}  // namespace roster
