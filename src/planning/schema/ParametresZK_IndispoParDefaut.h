// TParametresIndispoParDefaut: the places of the week a new teacher or a new class starts unavailable and wished
// on (grid places of the week, ascending, each once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "planning/schema/ParametresEnregistrement.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

struct TypeParametresIndispoParDefaut {
  std::vector<int32_t> IndispoParDefautProfesseur;
  std::vector<int32_t> VoeuParDefautProfesseur;
  std::vector<int32_t> IndispoParDefautClasse;
  std::vector<int32_t> VoeuParDefautClasse;
  friend bool operator==(const TypeParametresIndispoParDefaut&, const TypeParametresIndispoParDefaut&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresIndispoParDefaut, (),
                      (IndispoParDefautProfesseur, VoeuParDefautProfesseur, IndispoParDefautClasse,
                       VoeuParDefautClasse))

class TParametresIndispoParDefaut : public TParametresEnregistrement<TypeParametresIndispoParDefaut> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresIndispoParDefaut>;
  KORVO_CLASSE(TParametresIndispoParDefaut, TEnregistrement)
 public:
  TParametresIndispoParDefaut();
  ~TParametresIndispoParDefaut() override;
  // The places of teachers (ProfesseurEx) and of classes (ClasseEx); empty for every other kind.
  std::vector<int32_t> GetIndispoParDefaut(TypeGenreRessourceEx AGenre) const;
  std::vector<int32_t> GetVoeuParDefaut(TypeGenreRessourceEx AGenre) const;

  // Each list is stored ascending, each place once.
  void SetIndispoParDefautProfesseur(std::vector<int32_t> APlaces);
  void SetVoeuParDefautProfesseur(std::vector<int32_t> APlaces);
  void SetIndispoParDefautClasse(std::vector<int32_t> APlaces);
  void SetVoeuParDefautClasse(std::vector<int32_t> APlaces);

  // No default place.
  void Reinitialiser() override { RemplacerValeurs({}); }

 protected:
  // Read lists are put back in order, without repeats.
  void ApresLecture() override;
};

}  // namespace korvo
