#pragma once
// The global `character`: the roster's fighter table as the running game holds it.
namespace shell {

// Replaces the global `character` with a fresh table; bought unlocks are forgotten until the next load or save.
void cargarDatosDeLuchadores();

}  // namespace shell
