// TServiceDonnee: the base of the services whose articles carry time slots (resources, courses, partitions). It
// registers no proxy of its own and gives them the shared routines: the availability records of courses and
// resources (an interval added and merged with the owner's records, weeks removed, records copied or deleted), the
// deletion of a course relation with its booking-request links, and the colours of a class's partitions. Main
// thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/services/ServiceZK.h"
#include "serialisation/Valeurs/I_Disponibilites.h"

namespace korvo {

// The colours of the parts of the class's partitions: alternately teal and purple for the named partitions that
// hold a part, in table order; yellow for the unnamed one (whose following named partition starts again at teal);
// a named partition without part keeps its colour.
void ColorerPartitionsDeClasse(TBaseXiZK& ABase, uint32_t AClasse);
// The colour each partition of the class must have by that rule, in the order they are walked (the named ones,
// then the unnamed ones, each in table order); a named partition without part is not listed.
std::vector<std::pair<uint32_t, TColor>> CouleursPartitionsDeClasse(TBaseXiZK& ABase, uint32_t AClasse);

class TServiceDonnee : public TServiceZK {
  KORVO_CLASSE(TServiceDonnee, TServiceZK)
 public:
  using TServiceZK::TServiceZK;

  // Adds the weeks over the places [APlaceDebut, APlaceFin] for the owner, in a nested transaction: records of the
  // genre that overlap are cut so that each place range carries one week set, and those that touch with the same
  // weeks are joined. Marking availability takes the wishes of those weeks off the places; a wish is not added
  // where availability is marked. Nothing for a missing owner.
  [[nodiscard]] TRef<IResultat> AjouterDisponibiliteCours(uint32_t ACours, int32_t APlaceDebut, int32_t APlaceFin,
                                                          TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine);
  [[nodiscard]] TRef<IResultat> AjouterDisponibiliteRessource(uint32_t ARessource, int32_t APlaceDebut,
                                                              int32_t APlaceFin, TypeGenreDisponibilite AGenre,
                                                              const TypeDomaine& ADomaine);
  // Takes the weeks off the owner's records of the genre over the places, in the caller's transaction.
  [[nodiscard]] TRef<IResultat> EnleverDisponibiliteCours(uint32_t ACours, int32_t APlaceDebut, int32_t APlaceFin,
                                                          TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine);
  [[nodiscard]] TRef<IResultat> EnleverDisponibiliteRessource(uint32_t ARessource, int32_t APlaceDebut,
                                                              int32_t APlaceFin, TypeGenreDisponibilite AGenre,
                                                              const TypeDomaine& ADomaine);
  // Every record of the source created again for the destination, beside its own (no merging).
  [[nodiscard]] TRef<IResultat> CopierDisponibilitesCours(uint32_t ASource, uint32_t ADestination);
  [[nodiscard]] TRef<IResultat> CopierDisponibilitesRessource(uint32_t ASource, uint32_t ADestination);
  [[nodiscard]] TRef<IResultat> SupprimerDisponibilitesCours(uint32_t ACours);
  [[nodiscard]] TRef<IResultat> SupprimerDisponibilitesRessource(uint32_t ARessource);
  [[nodiscard]] TRef<IResultat> SupprimerDisponibilitesCoursDuGenre(uint32_t ACours, TypeGenreDisponibilite AGenre);
  // The booking-request links naming the relation, then the relation, in a nested transaction.
  void SupprimerRelationCours(uint32_t ARelation);
  // The same in the caller's transaction, for a caller that rolls back as a whole.
  void SupprimerRelationCoursEtLiens(uint32_t ARelation);
  void MettreAJourCouleursParties(uint32_t AClasse) { ColorerPartitionsDeClasse(*BaseZK(), AClasse); }

 protected:
  void DefinirProxies() override {}
};

}  // namespace korvo
