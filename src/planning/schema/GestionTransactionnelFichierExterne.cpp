#include "planning/schema/GestionTransactionnelFichierExterne.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "bases/CheminConfine.h"
#include "bases/GestionFlux.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// The confined path of a file of the genre (its root created when `creerRacine`); empty when there is none.
std::string Chemin(TXiFichierExterne* table, uint32_t genre, std::string_view relatif, bool creerRacine) {
  const std::string racine = table ? table->GetRepertoireRacine(genre) : std::string();
  if (racine.empty()) return {};
  std::error_code erreur;
  if (creerRacine) fs::create_directories(racine, erreur);
  if (!fs::is_directory(racine, erreur)) return {};
  std::string chemin;
  return EssayerCheminConfine(racine, relatif, chemin) ? chemin : std::string();
}

}  // namespace

bool TGestionTransactionnelFichierExterne::CreerFichierPhysique(std::string_view nomFichierRelatif, uint32_t genre,
                                                                const std::vector<uint8_t>& contenu) {
  try {
    const std::string chemin = Chemin(FTableFichierExterne, genre, nomFichierRelatif, true);
    if (chemin.empty()) return false;
    std::error_code erreur;
    fs::create_directories(fs::path(chemin).parent_path(), erreur);
    if (erreur) return false;
    return plateforme::RemplacerFichierAtomique(
        chemin, std::string_view(reinterpret_cast<const char*>(contenu.data()), contenu.size()), nullptr, 0640, 0750);
  } catch (const std::exception&) {
    return false;
  }
}

int32_t TGestionTransactionnelFichierExterneServeur::Commit(const uint8_t* octets, size_t taille) {
  TypePartieFichiersExternes partie;
  LirePartieFichiersExternes(octets, taille, partie);
  int32_t nombre = 0;
  for (const auto& s : partie.Suppressions) {
    const std::string chemin = Chemin(FTableFichierExterne, s.Genre, s.CheminRelatif, false);
    std::error_code erreur;
    if (chemin.empty() || !fs::is_regular_file(fs::symlink_status(chemin, erreur))) continue;
    if (fs::remove(chemin, erreur) && !fs::exists(fs::symlink_status(chemin, erreur))) ++nombre;
  }
  for (const auto& c : partie.Creations)
    if (CreerFichierPhysique(c.CheminRelatif, c.Genre, c.Contenu)) ++nombre;
  return nombre;
}

}  // namespace korvo
