// TXiDisponibiliteCours: the wished (GRVoeu) and allowed (GRDisponibilite) place ranges of courses over weeks.
#pragma once

#include <cstdint>
#include <vector>

#include "serialisation/Valeurs/I_Disponibilites.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiCours;

class TXiDisponibiliteCours_Base : public TXiClientServeur<TypeDisponibiliteCours> {
  KORVO_CLASSE(TXiDisponibiliteCours_Base, TXiClientServeur<TypeDisponibiliteCours>)
 public:
  explicit TXiDisponibiliteCours_Base(TXiCours* AXiCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCours* XiCours = nullptr;
  TIndex* IndexNumeroCours = nullptr;       // non-unique
  TIndex* IndexNumeroCoursGenre = nullptr;  // non-unique
};

class TXiDisponibiliteCours : public TXiDisponibiliteCours_Base, public IXiDisponibiliteCours {
  KORVO_CLASSE(TXiDisponibiliteCours, TXiDisponibiliteCours_Base)
 public:
  using TXiDisponibiliteCours_Base::TXiDisponibiliteCours_Base;
  ~TXiDisponibiliteCours() override;
  std::vector<uint32_t> ChercherParNumeroCours(uint32_t ACours);
  std::vector<uint32_t> ChercherParNumeroCoursEtGenre(uint32_t ACours, TypeGenreDisponibilite AGenre);
  void LireArticleExistant(uint32_t ANumero, TypeDisponibiliteCours& AArticle) const override {
    TXiDisponibiliteCours_Base::LireArticleExistant(ANumero, AArticle);
  }
};

}  // namespace korvo
