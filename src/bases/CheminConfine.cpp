#include "bases/CheminConfine.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/Type_GestionFichiersExternes.h"

namespace korvo {

namespace fs = std::filesystem;

bool NormaliserCheminRelatif(std::string_view relatif, std::string& normalise) {
  normalise.clear();
  if (relatif.empty() || relatif.front() == '/' || relatif.front() == '\\') return false;
  // A drive letter ("C:") is absolute too.
  if (relatif.size() >= 2 && relatif[1] == ':') return false;
  if (relatif.find('\0') != std::string_view::npos) return false;
  size_t debut = 0;
  while (debut <= relatif.size()) {
    size_t fin = relatif.find_first_of("/\\", debut);
    if (fin == std::string_view::npos) fin = relatif.size();
    const std::string_view composant = relatif.substr(debut, fin - debut);
    if (composant == "..") return false;
    if (!composant.empty() && composant != ".") {
      if (!normalise.empty()) normalise += '/';
      normalise += composant;
    }
    debut = fin + 1;
  }
  return !normalise.empty();
}

namespace {

bool Dans(const fs::path& racine, const fs::path& chemin) {
  auto r = racine.begin();
  auto c = chemin.begin();
  for (; r != racine.end(); ++r, ++c) {
    if (r->empty()) continue;  // the empty last component of a root ending with "/"
    if (c == chemin.end() || *r != *c) return false;
  }
  return true;
}

}  // namespace

bool EssayerCheminConfine(const std::string& racine, std::string_view relatif, std::string& chemin) {
  chemin.clear();
  std::string normalise;
  if (racine.empty() || !NormaliserCheminRelatif(relatif, normalise)) return false;
  std::error_code erreur;
  const fs::path racineResolue = fs::canonical(racine, erreur);
  if (erreur) return false;
  const fs::path complet = racineResolue / normalise;
  // The existing part of the path with its links resolved, the rest appended as it stands.
  const fs::path resolu = fs::weakly_canonical(complet, erreur);
  if (erreur || !Dans(racineResolue, resolu) || resolu == racineResolue) return false;
  chemin = complet.string();
  return true;
}

std::string CheminConfine(const std::string& racine, std::string_view relatif) {
  std::string chemin;
  if (!EssayerCheminConfine(racine, relatif, chemin))
    throw EResultat(TRef<IResultat>(CreerRef<TResultatFichierExterne>(
        CRFEX_ErreurIndetermine, Format(CheminConfine_RS_CheminRefuse, {std::string(relatif)}))));
  return chemin;
}

}  // namespace korvo
