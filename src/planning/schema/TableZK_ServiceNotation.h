// TXiServiceNotation: the grading services (a graded subject or sub-subject) and how each is printed on the
// report card.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

enum TypeGenreService : uint8_t { GS_SousMatiere, GS_Matiere };
BOOST_DESCRIBE_ENUM(TypeGenreService, GS_SousMatiere, GS_Matiere)
// "SousMatiere", "Matiere"; empty for any other value.
inline std::string LibelleGenreService(uint8_t AGenre) {
  if (AGenre == GS_SousMatiere) return "SousMatiere";
  if (AGenre == GS_Matiere) return "Matiere";
  return {};
}

// What the report card shows of a service.
struct TypeOptionsAffichageServicesPourBulletin {
  bool AfficherSousServices = false;
  bool AfficherMoyennesSousServices = false;
  bool AfficherMoyenneMatiere = false;
  bool AppreciationParSousService = false;
  bool AfficherProfService = false;
  bool AfficherProfsSousServices = false;
  bool AfficherMatieresSousServices = false;
  // Every option to AValeur.
  void Init(bool AValeur) {
    AfficherSousServices = AfficherMoyennesSousServices = AfficherMoyenneMatiere = AppreciationParSousService =
        AfficherProfService = AfficherProfsSousServices = AfficherMatieresSousServices = AValeur;
  }
  friend bool operator==(const TypeOptionsAffichageServicesPourBulletin&,
                         const TypeOptionsAffichageServicesPourBulletin&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsAffichageServicesPourBulletin, (),
                      (AfficherSousServices, AfficherMoyennesSousServices, AfficherMoyenneMatiere,
                       AppreciationParSousService, AfficherProfService, AfficherProfsSousServices,
                       AfficherMatieresSousServices))

struct TypeServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  TypeGenreService GenreService = GS_SousMatiere;
  bool Facultatif = false;
  TypeOptionsAffichageServicesPourBulletin OptionsBulletin;
  uint16_t MoyenneEliminatoireECTS = 0;  // grade form, the code -2 for none
  friend bool operator==(const TypeServiceNotation&, const TypeServiceNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeServiceNotation, (),
                      (Ident, NumeroMatiere, GenreService, Facultatif, OptionsBulletin, MoyenneEliminatoireECTS))

class TXiMatiere;

class TXiServiceNotation_Base : public TXiClientServeur<TypeServiceNotation> {
  KORVO_CLASSE(TXiServiceNotation_Base, TXiClientServeur<TypeServiceNotation>)
 public:
  explicit TXiServiceNotation_Base(TXiMatiere* AXiMatiere);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiMatiere* XiMatiere = nullptr;
  TIndex* IndexNumeroMatiere = nullptr;
};

class TXiServiceNotation : public TXiServiceNotation_Base {
  KORVO_CLASSE(TXiServiceNotation, TXiServiceNotation_Base)
 public:
  using TXiServiceNotation_Base::TXiServiceNotation_Base;
  // Every display option but the appraisal per sub-service; no eliminatory average (-2).
  void InitialiserArticle(TypeServiceNotation& article) override;
  std::vector<uint32_t> ChercherParNumeroMatiere(uint32_t AMatiere);
  uint32_t GetMatiere(uint32_t ANumero) const;
};

}  // namespace korvo
