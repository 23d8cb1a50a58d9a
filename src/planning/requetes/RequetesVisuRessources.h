// TRequetesVisuRessources: the combined label of a resource's class or group, partition and part with their colours,
// a resource's name and long name, and whether a resource's components are extracted; it holds the references below
// (set once, not owned).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "planning/requetes/ParametresAffichage.h"
#include "tables/BaseXi.h"

namespace korvo {

class TRequetesClasses;
class TRequetesRessources;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TXiPartition;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;
class TXiSite;

// Main thread only, as the base that owns it.
class TRequetesVisuRessources : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuRessources, TRequetesVisu)
 public:
  TRequetesVisuRessources(TXiPartition* AXiPartition, TXiRelationRessources* AXiRelationRessources,
                          TXiRessource* AXiRessource, TXiSite* AXiSite,
                          TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                          TRequetesRessources* ARequetesRessources, TRequetesClasses* ARequetesClasses,
                          TRequetesVisuClasse* ARequetesVisuClasse, TRequetesVisuGroupe* ARequetesVisuGroupe)
      : XiPartition(AXiPartition),
        XiRelationRessources(AXiRelationRessources),
        XiRessource(AXiRessource),
        XiSite(AXiSite),
        XiRelationRessourcePartition(AXiRelationRessourcePartition),
        RequetesRessources(ARequetesRessources),
        RequetesClasses(ARequetesClasses),
        RequetesVisuClasse(ARequetesVisuClasse),
        RequetesVisuGroupe(ARequetesVisuGroupe) {}

  // The label of a group (its text under AParametresGroupe without brackets, its colour), a class (its text under
  // AParametres, its colour) or a part (its class's text and colour under PAI_Diplome, then the part shown without
  // its class and with PAI_SansChevrons; "<partition> " under PAI_Partition, then the part shown without it; the
  // part's colour); the separator is " - ". Other genres and missing resources: the texts empty and CouleurPromo 0.
  // A colour the case does not give is left as the caller gave it.
  void NomEtCouleurPromo(uint32_t ARessource, TypeParametresAffichage AParametres, TypeNomEtCouleurPromo& ALibelle,
                         TypeParametresAffichage AParametresGroupe) const;
  // Empty for a missing resource.
  std::string NomRessource(uint32_t ARessource) const;
  std::string LibelleLongRessource(uint32_t ARessource) const;
  // False for a missing resource, a TD or an option. A class under AParClasse: whether one of its partitions is in
  // APartitions. Otherwise whether the relation to one of its components is marked extracted.
  bool EstExtraitDansComposantes(uint32_t ARessource, bool AParClasse, std::span<const uint32_t> APartitions) const;

  // The existing resources by the name of their site (empty without one), name and code.
  std::vector<uint32_t> TrierRessourcesParSite(const std::vector<uint32_t>& ARessources) const;
  // The groups in TrierGroupes's order (AMasqueGroupes), then the classes, TDs and options in
  // TrierClassesEtParties's order (AModes); other genres are left out.
  std::vector<uint32_t> TrierRessources(const std::vector<uint32_t>& ARessources, uint16_t AModes,
                                        uint32_t AMasqueGroupes) const;

  TXiPartition* const XiPartition;
  TXiRelationRessources* const XiRelationRessources;
  TXiRessource* const XiRessource;
  TXiSite* const XiSite;
  TXiRelationRessourcePartition* const XiRelationRessourcePartition;
  TRequetesRessources* const RequetesRessources;
  TRequetesClasses* const RequetesClasses;
  TRequetesVisuClasse* const RequetesVisuClasse;
  TRequetesVisuGroupe* const RequetesVisuGroupe;
};

}  // namespace korvo
