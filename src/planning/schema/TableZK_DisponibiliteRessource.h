// TXiDisponibiliteRessource: the preferred (GRVoeu) and available (GRDisponibilite) place ranges of resources
// over weeks, and their accumulation on one place.
#pragma once

#include <cstdint>
#include <vector>

#include "serialisation/Valeurs/I_Disponibilites.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRessource;

class TXiDisponibiliteRessource_Base : public TXiClientServeur<TypeDisponibiliteRessource> {
  KORVO_CLASSE(TXiDisponibiliteRessource_Base, TXiClientServeur<TypeDisponibiliteRessource>)
 public:
  explicit TXiDisponibiliteRessource_Base(TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiRessource* XiRessource = nullptr;
  TIndex* IndexNumeroRessource = nullptr;       // non-unique
  TIndex* IndexNumeroRessourceGenre = nullptr;  // non-unique
};

class TXiDisponibiliteRessource : public TXiDisponibiliteRessource_Base, public IXiDisponibiliteRessource {
  KORVO_CLASSE(TXiDisponibiliteRessource, TXiDisponibiliteRessource_Base)
 public:
  using TXiDisponibiliteRessource_Base::TXiDisponibiliteRessource_Base;
  ~TXiDisponibiliteRessource() override;
  // The entries of the resource, in (resource, genre) order.
  std::vector<uint32_t> ListeDeRessource(uint32_t ARessource) const;
  // The same, only those whose weeks meet ADomaine.
  std::vector<uint32_t> DisponibilitesSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const override;
  // Adds the whole weeks of each entry of DisponibilitesSurDomaine whose range holds APlace (PlaceFin included):
  // wishes to AVoeux, availabilities to ADisponibilites; neither is cleared first.
  void CumulerDomainesSurPlace(uint32_t ARessource, int32_t APlace, const TypeDomaine& ADomaine,
                               TypeDomaine& ADisponibilites, TypeDomaine& AVoeux) const;
  // Both cleared, then CumulerDomainesSurPlace for every resource in order.
  void CumulerDomainesDeRessourcesSurPlace(const std::vector<uint32_t>& ARessources, int32_t APlace,
                                           const TypeDomaine& ADomaine, TypeDomaine& ADisponibilites,
                                           TypeDomaine& AVoeux) const;

  void LireArticleExistant(uint32_t ANumero, TypeDisponibiliteRessource& AArticle) const override {
    TXiDisponibiliteRessource_Base::LireArticleExistant(ANumero, AArticle);
  }
  void DomainesDeLaPlace(const std::vector<uint32_t>& ARessources, int32_t APlace, const TypeDomaine& ADomaine,
                         TypeDomaine& ADisponibilites, TypeDomaine& AVoeux) const override {
    CumulerDomainesDeRessourcesSurPlace(ARessources, APlace, ADomaine, ADisponibilites, AVoeux);
  }
};

}  // namespace korvo
