#include "planning/schema/DossiersParametres.h"

#include <filesystem>

#include "bases/GestionnaireRepertoire.h"
#include "tables/ParametresBase.h"

namespace korvo {

std::string DossierParametresDansRacine(TParametresBase* parametres, const std::string& racine,
                                        std::string_view prefixe) {
  IPersistanceParametresBase* persistance = parametres ? parametres->GetPersistance() : nullptr;
  if (!persistance || racine.empty()) return {};
  const std::string nom = std::filesystem::path(persistance->NomBase()).stem().string();
  if (nom.empty()) return {};
  return (std::filesystem::path(racine) / (std::string(prefixe) + nom)).string();
}

std::string DossierParametresDeBase(TParametresBase* parametres, std::string_view cle, std::string_view prefixe) {
  if (!parametres || !parametres->GetPersistance()) return {};
  TRef<IGestionnaireRepertoire> gestionnaire = GetGestionnaireRepertoire();
  if (!gestionnaire) return {};
  return DossierParametresDansRacine(parametres, gestionnaire->GetRepertoire(std::string(cle)), prefixe);
}

}  // namespace korvo
