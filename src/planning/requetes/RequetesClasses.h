// TRequetesClasses: classes and their parts (TDs and options), the groups that contain a resource, the names of a
// partition's parts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tables/BaseXi.h"

namespace korvo {

class TXiPartition;
class TXiRelationFamille;
class TXiRelationRessourceEleve;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

// Main thread only, as the base that owns it. Sets come out ascending without repeats.
class TRequetesClasses : public TRequetesXi {
  KORVO_CLASSE(TRequetesClasses, TRequetesXi)
 public:
  TRequetesClasses(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                   TXiRelationRessourcePartition* AXiRelationRessourcePartition, TXiRelationFamille* AXiRelationFamille,
                   TXiRelationRessources* AXiRelationRessources)
      : XiRessource(AXiRessource),
        XiPartition(AXiPartition),
        XiRelationRessourceEleve(AXiRelationRessourceEleve),
        XiRelationRessourcePartition(AXiRelationRessourcePartition),
        XiRelationFamille(AXiRelationFamille),
        XiRelationRessources(AXiRelationRessources) {}

  // The TDs and options of a class; empty unless the resource is an existing class.
  std::vector<uint32_t> ListeTDsEtOptionsDeClasse(uint32_t AClasse) const;
  // Its TDs only.
  std::vector<uint32_t> PartiesDeClasse(uint32_t AClasse) const;
  // The relations to its TDs and options; raises EExceptionArticleInexistant for a missing resource.
  std::vector<uint32_t> RelationsTDsEtOptionsDeClasse(uint32_t AClasse) const;
  // The groups that contain the resource.
  std::vector<uint32_t> GroupesDeRessource(uint32_t ARessource) const;
  // Whether the group contains the resource; false when either is missing.
  bool EstComposanteDeGroupe(uint32_t ARessource, uint32_t AGroupe) const;
  // Whether an existing part of the partition has exactly this name.
  bool ExisteNomDansPartition(std::string_view ANom, uint32_t APartition) const;

  TXiRessource* const XiRessource;
  TXiPartition* const XiPartition;
  TXiRelationRessourceEleve* const XiRelationRessourceEleve;
  TXiRelationRessourcePartition* const XiRelationRessourcePartition;
  TXiRelationFamille* const XiRelationFamille;
  TXiRelationRessources* const XiRelationRessources;

 private:
  // The relations from the class to its parts (TD only when ATDSeuls), as relation or part numbers, in index order.
  std::vector<uint32_t> ParcoursParties(uint32_t AClasse, bool ATDSeuls, bool ARelations) const;
};

}  // namespace korvo
