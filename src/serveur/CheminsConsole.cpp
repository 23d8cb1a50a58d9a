#include "serveur/CheminsConsole.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/CheminConfine.h"
#include "bases/GestionnaireRepertoire.h"

namespace korvo {

namespace fs = std::filesystem;

bool DecomposerCheminConsole(std::string_view chemin, std::string& cle, std::string& reste) {
  if (chemin.size() < 2 || chemin.front() != '|') return false;
  const size_t fin = chemin.find('|', 1);
  if (fin == std::string_view::npos || fin == 1) return false;
  cle = std::string(chemin.substr(1, fin - 1));
  reste = std::string(chemin.substr(fin + 1));
  return true;
}

bool EssayerResoudreCheminConsole(IGestionnaireRepertoire& repertoires, std::string_view chemin, std::string& absolu) {
  std::string cle, reste;
  if (!DecomposerCheminConsole(chemin, cle, reste)) return false;
  const std::string racine = repertoires.GetRepertoire(cle);
  std::error_code ec;
  if (racine.empty() || !fs::is_directory(racine, ec)) return false;
  if (reste.empty()) {
    absolu = racine;
    return true;
  }
  // An absolute rest is refused by the confinement itself (as is "..").
  return EssayerCheminConfine(racine, reste, absolu);
}

std::string ResoudreCheminConsole(IGestionnaireRepertoire& repertoires, std::string_view chemin) {
  std::string absolu;
  if (!EssayerResoudreCheminConsole(repertoires, chemin, absolu))
    throw Exception(Format(CheminsConsole_RS_CheminRefuse, {std::string(chemin)}));
  return absolu;
}

std::string CheminConsole(IGestionnaireRepertoire& repertoires, const std::string& absolu) {
  // The manager's own relative form, "%KEY%/rest", in the console's notation.
  const std::string relatif = repertoires.CheminAbsoluVersRelatif(absolu);
  const size_t fin = relatif.size() > 1 && relatif.front() == '%' ? relatif.find('%', 1) : std::string::npos;
  if (fin == std::string::npos) return absolu;
  std::string reste = relatif.substr(fin + 1);
  if (!reste.empty() && reste.front() == '/') reste.erase(0, 1);
  return "|" + relatif.substr(1, fin - 1) + "|" + reste;
}

bool EstNomFichierConsole(std::string_view nom) {
  if (nom.empty() || nom == "." || nom == ".." || nom.size() > 255) return false;
  for (const char c : nom)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace korvo
