// TXiProtectionModeleCours: the users and user groups that protect a course model (one per model and person).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeProtectionModeleCours {
  uint32_t Ident = 0;
  uint32_t NumeroModeleCours = 0;
  TypeAdministre Administre;
  friend bool operator==(const TypeProtectionModeleCours&, const TypeProtectionModeleCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeProtectionModeleCours, (), (Ident, NumeroModeleCours, Administre))

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiModeleCours;

class TXiProtectionModeleCours_Base : public TXiClientServeur<TypeProtectionModeleCours> {
  KORVO_CLASSE(TXiProtectionModeleCours_Base, TXiClientServeur<TypeProtectionModeleCours>)
 public:
  TXiProtectionModeleCours_Base(TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                TXiCopieUtilisateur* AXiCopieUtilisateur, TXiModeleCours* AXiModeleCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiModeleCours* XiModeleCours = nullptr;
  TIndex* IndexModeleAdministre = nullptr;  // unique
  TIndex* IndexGenreNumeroAdministre = nullptr;
  TIndex* IndexNumeroModeleCours = nullptr;
  TIndex* IndexAdministre = nullptr;
};

class TXiProtectionModeleCours : public TXiProtectionModeleCours_Base {
  KORVO_CLASSE(TXiProtectionModeleCours, TXiProtectionModeleCours_Base)
 public:
  using TXiProtectionModeleCours_Base::TXiProtectionModeleCours_Base;
  ~TXiProtectionModeleCours() override;
  // The protection of the model by that person, 0 when none.
  uint32_t Chercher(uint32_t AModele, const TypeAdministre& AAdministre);
  // The protections of a model.
  std::vector<uint32_t> ChercherNumeros(uint32_t AModele);
};

}  // namespace korvo
