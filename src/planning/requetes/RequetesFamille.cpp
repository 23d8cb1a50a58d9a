#include "planning/requetes/RequetesFamille.h"

#include "planning/schema/TableZK_SousFamille.h"

namespace korvo {

uint32_t TRequetesFamille::FamilleDeSousFamille(uint32_t ASousFamille) const {
  const TypeSousFamille* sousFamille = XiSousFamille->Contenu(ASousFamille);
  return sousFamille ? sousFamille->NumeroFamille : 0;
}

}  // namespace korvo
