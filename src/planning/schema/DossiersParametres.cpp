#include "planning/schema/DossiersParametres.h"

#include <filesystem>

#include "bases/GestionnaireRepertoire.h"
#include "tables/ParametresBase.h"

namespace korvo {

std::string DossierParametresDeBase(TParametresBase* parametres, std::string_view cle, std::string_view prefixe) {
  IPersistanceParametresBase* persistance = parametres ? parametres->GetPersistance() : nullptr;
  if (!persistance) return {};
  const std::string nom = std::filesystem::path(persistance->NomBase()).stem().string();
  if (nom.empty()) return {};
  TRef<IGestionnaireRepertoire> gestionnaire = GetGestionnaireRepertoire();
  if (!gestionnaire) return {};
  const std::string racine = gestionnaire->GetRepertoire(std::string(cle));
  if (racine.empty()) return {};
  return (std::filesystem::path(racine) / (std::string(prefixe) + nom)).string();
}

}  // namespace korvo
