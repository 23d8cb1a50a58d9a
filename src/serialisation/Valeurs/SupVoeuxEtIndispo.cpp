#include "serialisation/Valeurs/SupVoeuxEtIndispo.h"

#include <algorithm>

namespace korvo {

namespace {

// The places of a record within the week.
void BornerPlaces(int32_t ADebut, int32_t AFin, int32_t ADernierePlace, int32_t& ADe, int32_t& AA) {
  ADe = std::max(ADebut, 0);
  AA = std::min(AFin, ADernierePlace);
}

// Hatched when some week of ADomaine is covered, solid when all are.
void Colorer(bool& AHachure, bool& APleine, const TypeDomaine& ASemaines, const TypeDomaine& ADomaine) {
  const bool rencontre = !(ASemaines * ADomaine).EstVide();
  AHachure = AHachure || rencontre;
  APleine = APleine || (rencontre && (ADomaine - ASemaines).EstVide());
}

}  // namespace

TVoeuxEtIndispoCours::TVoeuxEtIndispoCours(const IParametresTemps* AParametresTemps,
                                           const IRequetesCours* ARequetesCours,
                                           const IXiDisponibiliteCours* AXiDisponibiliteCours)
    : TVoeuxEtIndispo(AParametresTemps), FRequetesCours(ARequetesCours), FXiDisponibiliteCours(AXiDisponibiliteCours) {}

void TVoeuxEtIndispoCours::Assign(const TSelectionPlace& AVoeuxEtIndispo) {
  TVoeuxEtIndispo::Assign(AVoeuxEtIndispo);
  if (const auto* source = dynamic_cast<const TVoeuxEtIndispoCours*>(&AVoeuxEtIndispo)) {
    FRequetesCours = source->FRequetesCours;
    FXiDisponibiliteCours = source->FXiDisponibiliteCours;
  }
}

std::unique_ptr<TSelectionPlace> TVoeuxEtIndispoCours::Cloner() const {
  auto clone = std::make_unique<TVoeuxEtIndispoCours>(FParametresTemps, FRequetesCours, FXiDisponibiliteCours);
  clone->Assign(*this);
  return clone;
}

void TVoeuxEtIndispoCours::RemplirVoeuxIndispoCours(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine) {
  (void)ADomaine;
  bool premier = true;
  for (uint32_t cours : ACours) {
    TypeCacheCouleurDynArray tableau(FTableauSelectionPlace.size());
    for (uint32_t numero : FRequetesCours->DisponibilitesCours(cours)) {
      TypeDisponibiliteCours dispo;
      FXiDisponibiliteCours->LireArticleExistant(numero, dispo);
      int32_t de, a;
      BornerPlaces(dispo.PlaceDebut, dispo.PlaceFin, DernierePlace(), de, a);
      for (int32_t p = de; p <= a; ++p) {
        TypeCacheCouleur& c = tableau[static_cast<size_t>(p)];
        if (dispo.Genre == GRDisponibilite)
          c.Couleur1Hachure = c.Couleur1Pleine = true;
        else
          c.Couleur2Hachure = c.Couleur2Pleine = true;
      }
    }
    AppliquerTableau(tableau, premier);
    premier = false;
  }
  FDomaine = DomaineAnneeComplete;
}

TVoeuxEtIndispoRessource::TVoeuxEtIndispoRessource(const IParametresTemps* AParametresTemps,
                                                   const IRequetesRessources* ARequetesRessources,
                                                   const IXiDisponibiliteRessource* AXiDisponibiliteRessource)
    : TVoeuxEtIndispo(AParametresTemps),
      FRequetesRessources(ARequetesRessources),
      FXiDisponibiliteRessource(AXiDisponibiliteRessource) {}

void TVoeuxEtIndispoRessource::Assign(const TSelectionPlace& AVoeuxEtIndispo) {
  TVoeuxEtIndispo::Assign(AVoeuxEtIndispo);
  if (const auto* source = dynamic_cast<const TVoeuxEtIndispoRessource*>(&AVoeuxEtIndispo)) {
    FRequetesRessources = source->FRequetesRessources;
    FXiDisponibiliteRessource = source->FXiDisponibiliteRessource;
  }
}

std::unique_ptr<TSelectionPlace> TVoeuxEtIndispoRessource::Cloner() const {
  auto clone =
      std::make_unique<TVoeuxEtIndispoRessource>(FParametresTemps, FRequetesRessources, FXiDisponibiliteRessource);
  clone->Assign(*this);
  return clone;
}

void TVoeuxEtIndispoRessource::RemplirVoeuxIndispoRessources(const std::vector<TypeRessourceEx>& ARessources,
                                                             const TypeDomaine& ADomaine) {
  bool premier = true;
  for (const TypeRessourceEx& ressource : ARessources) {
    if (ressource.Numero == 0) break;
    TypeCacheCouleurDynArray tableau(FTableauSelectionPlace.size());
    switch (ressource.Genre) {
      case GroupeEx: {
        const std::vector<uint32_t> membres = FRequetesRessources->ListeComposantesDeGroupe(ressource.Numero);
        for (int32_t p = 0; p <= DernierePlace(); ++p) {
          TypeDomaine disponibilites, voeux;
          FXiDisponibiliteRessource->DomainesDeLaPlace(membres, p, ADomaine, disponibilites, voeux);
          TypeCacheCouleur& c = tableau[static_cast<size_t>(p)];
          Colorer(c.Couleur1Hachure, c.Couleur1Pleine, disponibilites, ADomaine);
          Colorer(c.Couleur2Hachure, c.Couleur2Pleine, voeux, ADomaine);
        }
        break;
      }
      case ProfesseurEx:
      case ClasseEx:
      case PartieEx:
      case SalleEx:
        for (uint32_t numero : FXiDisponibiliteRessource->DisponibilitesSurDomaine(ressource.Numero, ADomaine)) {
          TypeDisponibiliteRessource dispo;
          FXiDisponibiliteRessource->LireArticleExistant(numero, dispo);
          int32_t de, a;
          BornerPlaces(dispo.PlaceDebut, dispo.PlaceFin, DernierePlace(), de, a);
          for (int32_t p = de; p <= a; ++p) {
            TypeCacheCouleur& c = tableau[static_cast<size_t>(p)];
            if (dispo.Genre == GRDisponibilite)
              Colorer(c.Couleur1Hachure, c.Couleur1Pleine, dispo.DomaineDisponibilite, ADomaine);
            else
              Colorer(c.Couleur2Hachure, c.Couleur2Pleine, dispo.DomaineDisponibilite, ADomaine);
          }
        }
        break;
      default:
        FDomaine = ADomaine;
        return;
    }
    AppliquerTableau(tableau, premier);
    premier = false;
  }
  FDomaine = ADomaine;
}

}  // namespace korvo
