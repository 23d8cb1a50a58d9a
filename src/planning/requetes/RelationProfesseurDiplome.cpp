#include "planning/requetes/RelationProfesseurDiplome.h"

#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"

namespace korvo {

std::vector<uint32_t> TRelationProfesseurDiplome::ListeDiplome(uint32_t ANumeroProfesseur) {
  TXiRelationProfesseurDiplome& table = *BaseZKEnCours().XiRelationProfesseurDiplome;
  TypeRelationProfesseurDiplome cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  std::vector<uint32_t> diplomes;
  for (const uint32_t n : table.IndexProfesseurDiplome->ChercherNumeros(cle, 1).Items())
    diplomes.push_back(table.Contenu(n)->NumeroDiplome);
  return EnEnsemble(diplomes);
}

std::vector<uint32_t> TRelationProfesseurDiplome::ListeProfesseur(uint32_t ANumeroDiplome) {
  std::vector<uint32_t> professeurs =
      BaseZKEnCours().XiRelationProfesseurDiplome->ListeProfesseursDeDiplome(ANumeroDiplome);
  return EnEnsemble(professeurs);
}

uint32_t TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(uint32_t ANumeroProfesseur,
                                                                        uint32_t ANumeroDiplome) {
  TypeRelationProfesseurDiplome cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  cle.NumeroDiplome = ANumeroDiplome;
  return BaseZKEnCours().XiRelationProfesseurDiplome->IndexProfesseurDiplome->ChercherPremier(cle, 2);
}

}  // namespace korvo
