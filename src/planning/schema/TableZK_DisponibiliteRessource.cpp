#include "planning/schema/TableZK_DisponibiliteRessource.h"

#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiDisponibiliteRessource_Base::TXiDisponibiliteRessource_Base(TXiRessource* AXiRessource)
    : XiRessource(AXiRessource) {}

TXiDisponibiliteRessource::~TXiDisponibiliteRessource() = default;

void TXiDisponibiliteRessource_Base::ApresConstruction() {
  TXiClientServeur<TypeDisponibiliteRessource>::ApresConstruction();
  IndexNumeroRessource = CreerIndex({"NumeroRessource"}, false);
  IndexNumeroRessourceGenre = CreerIndex({"NumeroRessource", "Genre"}, false);
}

void TXiDisponibiliteRessource_Base::DeclarerReferencements() {
  TXiClientServeur<TypeDisponibiliteRessource>::DeclarerReferencements();
  DeclarerReference("NumeroRessource", XiRessource, false);
}

std::vector<uint32_t> TXiDisponibiliteRessource::ListeDeRessource(uint32_t ARessource) const {
  TypeDisponibiliteRessource cle;
  cle.NumeroRessource = ARessource;
  // The index merges its pending entries on a search: a change of the index, not of the table.
  return const_cast<TIndex*>(IndexNumeroRessourceGenre)->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiDisponibiliteRessource::DisponibilitesSurDomaine(uint32_t ARessource,
                                                                          const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> r;
  for (uint32_t n : ListeDeRessource(ARessource))
    if (!(Contenu(n)->DomaineDisponibilite * ADomaine).EstVide()) r.push_back(n);
  return r;
}

void TXiDisponibiliteRessource::CumulerDomainesSurPlace(uint32_t ARessource, int32_t APlace,
                                                        const TypeDomaine& ADomaine, TypeDomaine& ADisponibilites,
                                                        TypeDomaine& AVoeux) const {
  for (uint32_t n : DisponibilitesSurDomaine(ARessource, ADomaine)) {
    const TypeDisponibiliteRessource* d = Contenu(n);
    if (d->PlaceDebut > APlace || APlace > d->PlaceFin) continue;
    if (d->Genre == GRVoeu)
      AVoeux = AVoeux + d->DomaineDisponibilite;
    else if (d->Genre == GRDisponibilite)
      ADisponibilites = ADisponibilites + d->DomaineDisponibilite;
  }
}

void TXiDisponibiliteRessource::CumulerDomainesDeRessourcesSurPlace(const std::vector<uint32_t>& ARessources,
                                                                    int32_t APlace, const TypeDomaine& ADomaine,
                                                                    TypeDomaine& ADisponibilites,
                                                                    TypeDomaine& AVoeux) const {
  ADisponibilites.Vider();
  AVoeux.Vider();
  for (uint32_t r : ARessources) CumulerDomainesSurPlace(r, APlace, ADomaine, ADisponibilites, AVoeux);
}

}  // namespace korvo
