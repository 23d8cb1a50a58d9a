// TConstructeurPlanning: builds the articles of a planning base one call each (resources, their links, partitions,
// students and their stays, subjects, courses and their resources), through the tables' checked creation.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// The colour of the parts of a class's partition of options.
inline constexpr TColor kCouleurPartitionOptions = 0xFFFF;

// Main thread only, as the base it fills. Each call raises what the table's creation raises.
class TConstructeurPlanning {
 public:
  // Creates a subject, the default weighting and the default typology that courses need.
  explicit TConstructeurPlanning(TBaseXiZK& ABase);

  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom, TColor ACouleur = 0, int32_t ANombreSalles = 0,
                     int32_t AEffectif = 0);
  // The link from the first resource to the second (class to part, group to component, multiple room to room).
  uint32_t Lien(uint32_t ARessource1, uint32_t ARessource2);
  // An unnamed partition is the class's partition of options (the one a class is created with).
  uint32_t Partition(uint32_t AClasse, const std::string& ANom);
  // Puts the part in the partition; with ALier, links the partition's class to it as well.
  uint32_t Partie(uint32_t APartition, uint32_t APartie, bool ALier = true);
  uint32_t Eleve(const std::string& ANom, const std::string& AEmail = {});
  // A stay of the student in the resource; a date of 0 is no bound.
  uint32_t Sejour(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree = {}, TDateTime ASortie = {});
  uint32_t Matiere(const std::string& ALibelle);
  uint32_t Cours(TypeEtatCours AEtat, int32_t APlace, int32_t ADuree, const TypeDomaine& ADomaine,
                 TypeParenteCours AParente = CoursSimple, uint32_t AMatiere = 0);
  // The resource takes part in the course over the weeks.
  uint32_t Affecter(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine = DomaineAnneeComplete);
  uint32_t Parente(uint32_t APere, uint32_t AFils);

  TBaseXiZK& Base;
  uint32_t MatiereParDefaut = 0;
};

}  // namespace korvo
