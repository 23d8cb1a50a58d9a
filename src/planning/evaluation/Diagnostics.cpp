#include "planning/evaluation/Diagnostics.h"

#include <algorithm>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

// The class entry of a cause; -1 for the wishes and DAucune.
int32_t EntreeClasse(TypeDiagnostic ACause) {
  if (ACause == DAucune || DiagnosticsVoeux.Contient(ACause)) return -1;
  if (DiagnosticsFeries.Contient(ACause)) return TDiagnostic::EntreeFerie;
  if (DiagnosticsToleres.Contient(ACause)) return TDiagnostic::EntreeTolere;
  return TDiagnostic::EntreeBloquant;
}

}  // namespace

// ---- TDiagnostic ----

TDiagnostic::TDiagnostic(int32_t ANombrePlaces)
    : FNombre(std::max(ANombrePlaces, 0)), FTable(static_cast<size_t>(FNombre) * EntreesParPlace) {}

void TDiagnostic::Initialiser() { std::fill(FTable.begin(), FTable.end(), TypeDomaine()); }

TypeDomaine TDiagnostic::Entree(int32_t APlace, int32_t AEntree) const {
  if (APlace < 0 || APlace >= FNombre) return TypeDomaine();
  return FTable[static_cast<size_t>(APlace) * EntreesParPlace + static_cast<size_t>(AEntree)];
}

void TDiagnostic::Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause) {
  if (ACause == DAucune || ACause >= NombreDiagnostics || APlace < 0 || APlace >= FNombre) return;
  TypeDomaine* ligne = &FTable[static_cast<size_t>(APlace) * EntreesParPlace];
  if (const int32_t classe = EntreeClasse(ACause); classe >= 0) ligne[classe].AjouterDomaine(ADomaine);
  ligne[PremiereEntreeCause + ACause].AjouterDomaine(ADomaine);
}

TypeDomaine TDiagnostic::DomaineProbleme(int32_t APlace) const {
  return DomaineTolere(APlace) + DomaineFerie(APlace) + DomaineBloquant(APlace);
}

TypeDomaine TDiagnostic::DomaineParDiagnostics(int32_t APlace, TypeDiagnostics ACauses,
                                               const TypeDomaine& ADomaine) const {
  TypeDomaine resultat;
  for (int32_t c = 0; c < NombreDiagnostics; ++c)
    if (ACauses.Contient(static_cast<TypeDiagnostic>(c)))
      resultat.AjouterDomaine(DomaineCause(APlace, static_cast<TypeDiagnostic>(c)) * ADomaine);
  return resultat;
}

TypeDiagnostics TDiagnostic::DiagnosticsParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const {
  TypeDiagnostics resultat;
  for (int32_t c = 0; c < NombreDiagnostics; ++c)
    if (!DomaineCause(APlace, static_cast<TypeDiagnostic>(c)).EstDisjoint(ADomaine))
      resultat.Ajouter(static_cast<TypeDiagnostic>(c));
  return resultat;
}

void TDiagnostic::Fusionner(TTableauDomaine& ATableDomaine) const {
  const int32_t n = std::min(FNombre, ATableDomaine.GetCount());
  for (int32_t p = 0; p < n; ++p) ATableDomaine.Ajouter(DomaineProbleme(p), p);
}

// ---- TDiagnostics ----

TDiagnostics::TDiagnostics(TBaseXiZK& ABase, uint32_t ANombrePlaces) : FBase(ABase), FNombrePlaces(ANombrePlaces) {
  for (TypeElementTableDiagno* e : {&FDiagnosticCours, &FCumulDiagnosticsRessources,
                                    &FCumulDiagnosticsRessourcesSansSalle, &FCumulTousDiagnoSurDomaineCours}) {
    FDiagnostics.push_back(std::make_unique<TDiagnostic>(static_cast<int32_t>(ANombrePlaces)));
    e->ODiagnostic = FDiagnostics.back().get();
  }
}

TDiagnostics::~TDiagnostics() = default;

void TDiagnostics::Initialiser(bool ACoursContraintEstUnPere) {
  FCoursContraintEstUnPere = ACoursContraintEstUnPere;
  for (const auto& d : FDiagnostics) d->Initialiser();
  FTableDiagnosticsRessources.clear();
}

void TDiagnostics::SetDomaines(const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel) {
  FDomaineCours = ADomaineCours;
  FDomainePotentiel = ADomainePotentiel;
}

TDiagnostics::TypeCle TDiagnostics::Cle(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const {
  if (ANumeroRessource == 0) ANumeroRessource = FBase.XiRessource->Curseur()->NumeroCourant();
  if (FCoursContraintEstUnPere)
    ANumeroRelationCours = 0;
  else if (ANumeroRelationCours == 0)
    ANumeroRelationCours = FBase.XiRelationCours->Curseur()->NumeroCourant();
  return {ANumeroRessource, ANumeroRelationCours};
}

const TDiagnostic* TDiagnostics::DiagnosticPaire(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const {
  auto it = FTableDiagnosticsRessources.find(Cle(ANumeroRessource, ANumeroRelationCours));
  return it == FTableDiagnosticsRessources.end() ? nullptr : it->second.get();
}

void TDiagnostics::Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause,
                           TypeGenreDiagnostic AGenre, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) {
  if (ADomaine.EstVide()) return;
  if (AGenre == DiagnoPourRessource) {
    const TypeCle cle = Cle(ANumeroRessource, ANumeroRelationCours);
    if (cle.first == 0 || !FBase.XiRessource->ArticleExiste(cle.first)) return;
    FCumulDiagnosticsRessources.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
    std::unique_ptr<TDiagnostic>& paire = FTableDiagnosticsRessources[cle];
    if (!paire) paire = std::make_unique<TDiagnostic>(static_cast<int32_t>(FNombrePlaces));
    paire->Ajouter(APlace, ADomaine, ACause);
    if (FBase.XiRessource->GetGenre(cle.first) != TypeGenreRessource::Salle)
      FCumulDiagnosticsRessourcesSansSalle.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
  } else {
    FDiagnosticCours.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
  }
  FCumulTousDiagnoSurDomaineCours.ODiagnostic->Ajouter(APlace, ADomaine, ACause);
}

TypeDomaine TDiagnostics::FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenreDomaine) const {
  switch (AGenreDomaine) {
    case DHorsDomaineCours:
      return ADomaine - FDomaineCours;
    case DDomaineCours:
      return ADomaine * FDomaineCours;
    case DDomainePotentiel:
      return ADomaine * FDomainePotentiel;
    case DToutDomaine:
      break;
  }
  return ADomaine;
}

TypeDomaine TDiagnostics::DomaineTolereCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineTolere(APlace) + CumulRessources().DomaineTolere(APlace),
                       AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineTolereCoursSeul(int32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineTolere(APlace), AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineFerieCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineFerie(APlace) + CumulRessources().DomaineFerie(APlace), AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineBloquantCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineBloquant(APlace) + CumulRessources().DomaineBloquant(APlace),
                       AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineBloquantCours(int32_t APlace, const TypeDomaine& AFiltreDomaine) const {
  return (DiagnosticCours().DomaineBloquant(APlace) + CumulRessources().DomaineBloquant(APlace)) * AFiltreDomaine;
}

TypeDomaine TDiagnostics::DomaineProblemeCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const {
  return FiltreDomaine(DiagnosticCours().DomaineProbleme(APlace), AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineTolere(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                        TypeGenreDomaine AGenreDomaine) const {
  const TDiagnostic* d = DiagnosticPaire(ANumeroRessource, ANumeroRelationCours);
  return d ? FiltreDomaine(d->DomaineTolere(APlace), AGenreDomaine) : TypeDomaine();
}

TypeDomaine TDiagnostics::DomaineBloquant(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                          TypeGenreDomaine AGenreDomaine) const {
  const TDiagnostic* d = DiagnosticPaire(ANumeroRessource, ANumeroRelationCours);
  return d ? FiltreDomaine(d->DomaineBloquant(APlace), AGenreDomaine) : TypeDomaine();
}

TypeDomaine TDiagnostics::DomaineProbleme(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                          TypeGenreDomaine AGenreDomaine) const {
  const TDiagnostic* d = DiagnosticPaire(ANumeroRessource, ANumeroRelationCours);
  return d ? FiltreDomaine(d->DomaineProbleme(APlace), AGenreDomaine) : TypeDomaine();
}

TypeDomaine TDiagnostics::DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre,
                                               TypeGenreDomaine AGenreDomaine) const {
  // A week is taken once a place free in it is met: the weeks left are those not yet free anywhere.
  TypeDomaine restantes = ADomaineFiltre;
  const int32_t derniere = FBase.ParametresTemps->DernierePlaceSemaine();
  for (int32_t p = 0; p <= derniere && !restantes.EstVide(); ++p) {
    const TypeDomaine occupees = DiagnosticCours().DomaineBloquant(p) + DiagnosticCours().DomaineFerie(p) +
                                 CumulRessourcesSansSalle().DomaineBloquant(p) +
                                 CumulRessourcesSansSalle().DomaineFerie(p);
    restantes.Intersecter(occupees);
  }
  return FiltreDomaine(ADomaineFiltre - restantes, AGenreDomaine);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCours(int32_t APlace, TypeDiagnostics ACauses,
                                                     const TypeDomaine& ADomaine) const {
  return DiagnosticCours().DomaineParDiagnostics(APlace, ACauses, ADomaine);
}

TypeDiagnostics TDiagnostics::DiagnosticsCoursParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const {
  return DiagnosticCours().DiagnosticsParDomaine(APlace, ADomaine);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulSurDomainePlace(int32_t APlace, TypeDiagnostics ACauses,
                                                                    const TypeDomaine& ADomaine) const {
  return CumulTous().DomaineParDiagnostics(APlace, ACauses, ADomaine);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulSurDomainePlaceParDomaine(int32_t APlace,
                                                                        const TypeDomaine& ADomaine) const {
  return CumulTous().DiagnosticsParDomaine(APlace, ADomaine);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsCumulRessources(int32_t APlace, TypeDiagnostics ACauses,
                                                               const TypeDomaine& ADomaine) const {
  return CumulRessources().DomaineParDiagnostics(APlace, ACauses, ADomaine);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const {
  return CumulRessources().DiagnosticsParDomaine(APlace, ADomaine);
}

TypeDomaine TDiagnostics::DomaineParDiagnosticsRessource(int32_t APlace, uint32_t ANumeroRessource,
                                                         uint32_t ANumeroRelationCours, TypeDiagnostics ACauses,
                                                         const TypeDomaine& ADomaine) const {
  const TDiagnostic* d = DiagnosticPaire(ANumeroRessource, ANumeroRelationCours);
  return d ? d->DomaineParDiagnostics(APlace, ACauses, ADomaine) : TypeDomaine();
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceParDomaine(int32_t APlace, uint32_t ANumeroRessource,
                                                             uint32_t ANumeroRelationCours,
                                                             const TypeDomaine& ADomaine) const {
  const TDiagnostic* d = DiagnosticPaire(ANumeroRessource, ANumeroRelationCours);
  return d ? d->DiagnosticsParDomaine(APlace, ADomaine) : TypeDiagnostics();
}

std::vector<TypeElementTableDiagno> TDiagnostics::ElementsRessources() const {
  std::vector<TypeElementTableDiagno> elements;
  for (const auto& [cle, diagnostic] : FTableDiagnosticsRessources)
    elements.push_back({cle.first, cle.second, diagnostic.get()});
  return elements;
}

}  // namespace korvo
