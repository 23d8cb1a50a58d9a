// TRequetesRessources: the structure of resources: parent resources, components of groups, classes and multiple
// rooms, the relations a resource takes part in, colours and external identifiers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/I_RequetesPlanning.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresConfiguration;
class TRequetesClasses;
class TRequetesSalles;
class TXiRelationFamille;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;

// Main thread only, as the base that owns it. Sets come out ascending without repeats.
class TRequetesRessources : public TRequetesXi, public IRequetesRessources {
  KORVO_CLASSE(TRequetesRessources, TRequetesXi)
 public:
  TRequetesRessources(TParametresConfiguration* AParametresConfiguration, TRequetesClasses* ARequetesClasses,
                      TRequetesSalles* ARequetesSalles, TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                      TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources,
                      TXiRessource* AXiRessource)
      : ParametresConfiguration(AParametresConfiguration),
        RequetesClasses(ARequetesClasses),
        RequetesSalles(ARequetesSalles),
        XiRelationRessourcePartition(AXiRelationRessourcePartition),
        XiRelationFamille(AXiRelationFamille),
        XiRelationRessources(AXiRelationRessources),
        XiRessource(AXiRessource) {}

  // 0 for a missing resource; the class of a TD's or option's partition (0 when in none); the multiple room of a
  // room, else the room; any other resource itself.
  uint32_t RessourceMere(uint32_t ARessource) const;
  // The same without the rooms' rule: a room is its own result.
  uint32_t RessourceMereHorsSalle(uint32_t ARessource) const;
  // The components of a group, the parts of a class, the rooms related to a room; empty otherwise.
  std::vector<uint32_t> ListeComposantes(uint32_t ARessource) const;
  int32_t NombreComposantes(uint32_t ARessource) const;
  // The resources a group is related to (never the group itself); empty when the group is missing.
  std::vector<uint32_t> ListeComposantesDeGroupe(uint32_t AGroupe) const override;
  // These four raise EExceptionArticleInexistant for a missing resource.
  std::vector<uint32_t> RelationsDeGroupe(uint32_t AGroupe) const;
  std::vector<uint32_t> RelationsPremiereRessource(uint32_t ARessource) const;
  std::vector<uint32_t> RelationsDeRessource(uint32_t ARessource) const;
  // The relations to the components of a class, a group or a multiple room; empty otherwise.
  std::vector<uint32_t> RelationsDeComposition(uint32_t ARessource) const;
  // The colour of a group, class, TD or option; 0 for a teacher, a room or a missing resource.
  TColor CouleurDeRessource(uint32_t ARessource) const;
  // The first resource of that genre with that external identifier; 0 when none.
  uint32_t RessourceDIdentifiant(TypeGenreRessource AGenre, std::string_view AIdentifiant) const;

  TParametresConfiguration* const ParametresConfiguration;
  TRequetesClasses* const RequetesClasses;
  TRequetesSalles* const RequetesSalles;
  TXiRelationRessourcePartition* const XiRelationRessourcePartition;
  TXiRelationFamille* const XiRelationFamille;
  TXiRelationRessources* const XiRelationRessources;
  TXiRessource* const XiRessource;

 private:
  // The relations whose first resource is the resource (forward index on its genre and number), in index order.
  std::vector<uint32_t> RelationsDepuis(TypeGenreRessource AGenre, uint32_t ARessource, bool ASaufElleMeme) const;
};

}  // namespace korvo
