// TXiPartition: the partitions of classes (a name once per class; the unnamed one holds the class's options).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

KORVO_RS(Chaines_ZK, Options1, "Options");

struct TypePartition {
  uint32_t Ident = 0;
  std::string Nom;  // empty: the class's partition of options
  uint32_t NumeroClasse = 0;
  TColor CouleurParties = 0;
  friend bool operator==(const TypePartition&, const TypePartition&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePartition, (), (Ident, Nom, NumeroClasse, CouleurParties))

class TXiRessource;

class TXiPartition_Base : public TXiClientServeur<TypePartition> {
  KORVO_CLASSE(TXiPartition_Base, TXiClientServeur<TypePartition>)
 public:
  explicit TXiPartition_Base(TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiRessource* XiRessource = nullptr;
  TIndex* IndexClasseNom = nullptr;  // unique
};

class TXiPartition : public TXiPartition_Base {
  KORVO_CLASSE(TXiPartition, TXiPartition_Base)
 public:
  using TXiPartition_Base::TXiPartition_Base;
  ~TXiPartition() override;
  uint32_t ChercherParClasseEtNom(uint32_t AClasse, const std::string& ANom);
  // The partitions of a class, in name order.
  std::vector<uint32_t> ChercherParNumeroClasse(uint32_t AClasse);
  // The name, "Options" (translated) for the unnamed partition, empty when N names none.
  std::string GetNom(uint32_t ANumero) const;
  // The class's partitions in name order: for Option the unnamed one, for TD the named ones, none otherwise.
  void ListePartitionsDeClasseParGenre(uint32_t AClasse, TypeGenreRessource AGenre, std::vector<uint32_t>& AListe);
};

}  // namespace korvo
