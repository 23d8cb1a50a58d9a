#include "planning/requetes/RequetesVisuFamille.h"

#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_SousFamille.h"

namespace korvo {

std::string TRequetesVisuFamille::NomFamille(uint32_t AFamille) const {
  const TypeFamille* f = XiFamille->Contenu(AFamille);
  return f ? f->Nom : std::string();
}

std::string TRequetesVisuFamille::NomSousFamille(uint32_t ASousFamille) const {
  const TypeSousFamille* f = XiSousFamille->Contenu(ASousFamille);
  return f ? f->Nom : std::string();
}

}  // namespace korvo
