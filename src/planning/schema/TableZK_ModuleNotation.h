// TXiModuleNotation: the grading modules of each resource (name and position unique per resource), weighted, with
// their ECTS points and threshold.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeModuleNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroRessource = 0;
  uint16_t Coefficient = 0;  // grade form
  uint32_t Ordre = 0;        // among the modules of its resource
  int32_t NombrePointsECTS = 0;
  uint16_t MoyenneSeuilECTS = 0;  // grade form
  friend bool operator==(const TypeModuleNotation&, const TypeModuleNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeModuleNotation, (),
                      (Ident, Libelle, NumeroRessource, Coefficient, Ordre, NombrePointsECTS, MoyenneSeuilECTS))

class TParametresNotation;
class TXiRessource;

class TXiModuleNotation_Base : public TXiClientServeur<TypeModuleNotation> {
  KORVO_CLASSE(TXiModuleNotation_Base, TXiClientServeur<TypeModuleNotation>)
 public:
  TXiModuleNotation_Base(TParametresNotation* AParametresNotation, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresNotation* ParametresNotation = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessourceOrdre = nullptr;    // unique
  TIndex* IndexRessourceLibelle = nullptr;  // unique
};

class TXiModuleNotation : public TXiModuleNotation_Base {
  KORVO_CLASSE(TXiModuleNotation, TXiModuleNotation_Base)
 public:
  using TXiModuleNotation_Base::TXiModuleNotation_Base;
  // Coefficient 1.00; the ECTS threshold is half the grading scale.
  void InitialiserArticle(TypeModuleNotation& article) override;
  uint32_t TrouverParLibelle(uint32_t ARessource, const std::string& ALibelle);
  // The modules of a resource, by name.
  std::vector<uint32_t> ChercherParNumeroRessource(uint32_t ARessource);
  std::string GetLibelle(uint32_t ANumero) const;
  uint32_t GetRessource(uint32_t ANumero) const;
};

}  // namespace korvo
