// TXiSousFamille: the sub-families of each family (a name once per family); the sub-families "T1", "T2", "T3",
// "A1" and "A2" of the family "CFA" are protected while the CFA option is on.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeSousFamille {
  uint32_t Ident = 0;
  uint32_t NumeroFamille = 0;
  std::string Nom;
  friend bool operator==(const TypeSousFamille&, const TypeSousFamille&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSousFamille, (), (Ident, NumeroFamille, Nom))

class TParametresConfiguration;
class TXiFamille;

class TXiSousFamille_Base : public TXiClientServeur<TypeSousFamille> {
  KORVO_CLASSE(TXiSousFamille_Base, TXiClientServeur<TypeSousFamille>)
 public:
  TXiSousFamille_Base(TParametresConfiguration* AParametresConfiguration, TXiFamille* AXiFamille);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresConfiguration* ParametresConfiguration = nullptr;
  TXiFamille* XiFamille = nullptr;
  TIndex* IndexFamilleNom = nullptr;  // unique
  TIndex* IndexNom = nullptr;
};

class TXiSousFamille : public TXiSousFamille_Base {
  KORVO_CLASSE(TXiSousFamille, TXiSousFamille_Base)
 public:
  using TXiSousFamille_Base::TXiSousFamille_Base;
  ~TXiSousFamille() override;
  uint32_t ChercherParFamilleEtNom(uint32_t AFamille, const std::string& ANom);
  // The sub-families of a family, in name order.
  std::vector<uint32_t> ListeDeFamille(uint32_t AFamille);
  bool EstModifiable(uint32_t ANumero) override { return !EstProtegee(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstProtegee(ANumero); }

 private:
  bool EstProtegee(uint32_t ANumero);
};

}  // namespace korvo
