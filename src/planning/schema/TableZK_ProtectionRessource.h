// TXiProtectionRessource: the user groups and users that administer a resource (one per resource and person).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeProtectionRessource {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  TypeAdministre Administre;  // not a declared reference
  friend bool operator==(const TypeProtectionRessource&, const TypeProtectionRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeProtectionRessource, (), (Ident, GenreRessource, NumeroRessource, Administre))

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiRessource;

class TXiProtectionRessource_Base : public TXiClientServeur<TypeProtectionRessource> {
  KORVO_CLASSE(TXiProtectionRessource_Base, TXiClientServeur<TypeProtectionRessource>)
 public:
  TXiProtectionRessource_Base(TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                              TXiCopieUtilisateur* AXiCopieUtilisateur, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessourceAdministre = nullptr;  // unique
  TIndex* IndexGenreNumeroAdministre = nullptr;
  TIndex* IndexNumeroRessource = nullptr;
  TIndex* IndexGenreNumeroRessource = nullptr;
  TIndex* IndexAdministre = nullptr;
};

class TXiProtectionRessource : public TXiProtectionRessource_Base {
  KORVO_CLASSE(TXiProtectionRessource, TXiProtectionRessource_Base)
 public:
  using TXiProtectionRessource_Base::TXiProtectionRessource_Base;
  ~TXiProtectionRessource() override;
  // The protections given to that person, in index order.
  std::vector<uint32_t> ListeDeAdministre(const TypeAdministre& AAdministre);
};

}  // namespace korvo
