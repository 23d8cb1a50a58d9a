// TXiMatiereCursus: the subjects a curriculum or a module brings (a subject once per curriculum or module), their
// nature, label and ECTS credits.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "planning/schema/Type_GenresReferences.h"
#include "planning/schema/Type_NatureApport.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeMatiereCursus {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  TypeGenreApport GenreApport = ApportCursus;
  uint32_t NumeroElement = 0;  // the curriculum or the module, by GenreApport
  TypeNatureApport Nature = NA_Obligatoire;
  uint32_t NumeroLibelle = 0;  // 0 = none
  double ECTS = 0;
  friend bool operator==(const TypeMatiereCursus&, const TypeMatiereCursus&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMatiereCursus, (),
                      (Ident, NumeroMatiere, GenreApport, NumeroElement, Nature, NumeroLibelle, ECTS))

class TXiCursus;
class TXiLibelleMatiereCursus;
class TXiMatiere;
class TXiModule;

class TXiMatiereCursus_Base : public TXiClientServeur<TypeMatiereCursus> {
  KORVO_CLASSE(TXiMatiereCursus_Base, TXiClientServeur<TypeMatiereCursus>)
 public:
  TXiMatiereCursus_Base(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus, TXiMatiere* AXiMatiere,
                        TXiModule* AXiModule);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCursus* XiCursus = nullptr;
  TXiLibelleMatiereCursus* XiLibelleMatiereCursus = nullptr;
  TXiMatiere* XiMatiere = nullptr;
  TXiModule* XiModule = nullptr;
  TIndex* IndexGenreElementMatiere = nullptr;  // unique
  TIndex* IndexNumeroMatiere = nullptr;
  TIndex* IndexNumeroLibelle = nullptr;
};

class TXiMatiereCursus : public TXiMatiereCursus_Base {
  KORVO_CLASSE(TXiMatiereCursus, TXiMatiereCursus_Base)
 public:
  using TXiMatiereCursus_Base::TXiMatiereCursus_Base;
  ~TXiMatiereCursus() override;
  uint32_t TrouverMatiereCursus(TypeGenreApport AGenre, uint32_t AElement, uint32_t AMatiere);
  // The subjects of a curriculum or a module, by subject.
  std::vector<uint32_t> ChercherParGenreApportEtNumeroElement(TypeGenreApport AGenre, uint32_t AElement);
  std::vector<uint32_t> ChercherParNumeroMatiere(uint32_t AMatiere);
  int32_t NombreParNumeroMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ChercherParNumeroLibelle(uint32_t ALibelle);
};

}  // namespace korvo
