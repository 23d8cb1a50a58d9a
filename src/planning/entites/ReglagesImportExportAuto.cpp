#include "planning/entites/ReglagesImportExportAuto.h"

#include <algorithm>

#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

bool AvecCaractereDeControle(std::string_view ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
}
bool EstSeparateur(char c) { return c == '/' || c == '\\'; }
bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool EstRepertoireAutoValide(std::string_view ARepertoire) {
  if (ARepertoire.empty()) return true;
  if (AvecCaractereDeControle(ARepertoire)) return false;
  const bool absolu =
      ARepertoire.front() == '/' || ARepertoire.starts_with("\\\\") ||
      (ARepertoire.size() >= 3 && EstLettre(ARepertoire[0]) && ARepertoire[1] == ':' && EstSeparateur(ARepertoire[2]));
  if (!absolu) return false;
  size_t debut = 0;
  while (debut <= ARepertoire.size()) {
    size_t fin = debut;
    while (fin < ARepertoire.size() && !EstSeparateur(ARepertoire[fin])) ++fin;
    if (ARepertoire.substr(debut, fin - debut) == "..") return false;
    debut = fin + 1;
  }
  return true;
}

bool EstNomFichierAutoValide(std::string_view ANom) {
  if (ANom.empty()) return true;
  if (ANom == "." || ANom == ".." || AvecCaractereDeControle(ANom)) return false;
  return std::none_of(ANom.begin(), ANom.end(), EstSeparateur);
}

void VerifierRepertoireAuto(const std::string& ARepertoire) {
  if (!EstRepertoireAutoValide(ARepertoire)) DeclencherContexteIncorrect();
}
void VerifierNomFichierAuto(const std::string& ANom) {
  if (!EstNomFichierAutoValide(ANom)) DeclencherContexteIncorrect();
}

}  // namespace korvo
