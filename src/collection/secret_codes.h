#pragma once
// The secret codes typed into the code overlay: gold, or every saga, fighter or stage at once.
// Nothing remembers a code: each one works again every time it is entered.
#include <array>
#include <string>
#include <string_view>

namespace collection {

// What an accepted code does.
enum class SecretCodeEffect { Gold, Achievement, AllSagas, AllFighters, AllStages };

struct SecretCode {
  const char* code;  // upper case
  SecretCodeEffect effect;
  int gold;  // for SecretCodeEffect::Gold
};

inline constexpr int kSecretCodeCount = 8;
// In the order they are compared.
extern const std::array<SecretCode, kSecretCodeCount> kSecretCodes;

// Trimmed of white space at both ends and upper-cased (ASCII letters only; other bytes stay).
std::string normalizeSecretCode(std::string_view text);

// Applies the code's effect and returns true when the text is one of the codes; otherwise shows
// the snackbar "Código incorrecto" and returns false. Any text is safe to pass.
bool validateSecretCode(std::string_view text);

}  // namespace collection
