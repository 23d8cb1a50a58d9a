#include "planning/evaluation/ValPlaces.h"

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/EvaluationCours.h"
#include "planning/placement/CalSemaines.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"

namespace korvo {

namespace {

const TypeValPlace cValPlaceVide{};

bool EstVoeu(TypeDiagnostic ACause) { return DiagnosticsVoeux.Contient(ACause); }

}  // namespace

TValPlaces::TValPlaces(int32_t ANombrePlaces) : FTable(static_cast<size_t>(ANombrePlaces > 0 ? ANombrePlaces : 0)) {}

void TValPlaces::Init() {
  std::fill(FTable.begin(), FTable.end(), TypeValPlace{});
  FDomaineEvaluation = DomaineAnneeComplete;
}

const TypeValPlace& TValPlaces::Element(int32_t APlace) const {
  return APlace >= 0 && APlace < Nombre() ? FTable[static_cast<size_t>(APlace)] : cValPlaceVide;
}

TypeValPlace* TValPlaces::Ecriture(int32_t APlace) {
  return APlace >= 0 && APlace < Nombre() ? &FTable[static_cast<size_t>(APlace)] : nullptr;
}

int32_t TValPlaces::ValeurPlace(int32_t APlace, int32_t ASemaine) const {
  return ASemaine >= 1 && ASemaine <= 52 ? Element(APlace).ValInt[static_cast<size_t>(ASemaine - 1)] : 0;
}

TypeDiagnostics TValPlaces::DiagnosticsALaPlace(int32_t APlace, const TypeDomaine& ADomaine) const {
  const TypeValPlace& e = Element(APlace);
  TypeDiagnostics resultat;
  PourChaqueSemaine(ADomaine, [&](int32_t w) { resultat = resultat + e.Diagnostics[static_cast<size_t>(w - 1)]; });
  return resultat;
}

void TValPlaces::Interdire(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause,
                           TypeGenreDiagnostic AGenre, TDiagnostics* ADiagnostics, uint32_t ANumeroRessource,
                           uint32_t ANumeroRelationCours) {
  if (TypeValPlace* e = Ecriture(APlace)) {
    if (ACause != DAucune && !EstVoeu(ACause)) e->Impossible.AjouterDomaine(ADomaine);
    PourChaqueSemaine(ADomaine, [&](int32_t w) { e->Diagnostics[static_cast<size_t>(w - 1)].Ajouter(ACause); });
  }
  if (ADiagnostics) ADiagnostics->Ajouter(APlace, ADomaine, ACause, AGenre, ANumeroRessource, ANumeroRelationCours);
}

void TValPlaces::IntegrerNouvelleValeur(int32_t APlace, const TypeIntegerParSemaine& AValeurs,
                                        const TypeDomaine& ADomaine) {
  TypeValPlace* e = Ecriture(APlace);
  if (!e) return;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const size_t i = static_cast<size_t>(w - 1);
    TMethodesMathematique::IncrementerSansDebordement(e->ValInt[i], AValeurs[i]);
  });
}

void TValPlaces::SetMeilleurDomaine(int32_t APlace, int32_t ANbSemainesRequises, const TypeDomaine& AMeilleurDomaine,
                                    const TypeDomaine& ADomaineImpossible,
                                    TypeCategorieSymptome ACategorieMeilleurDomaine) {
  TypeValPlace* e = Ecriture(APlace);
  if (!e) return;
  e->MeilleurDomaine = AMeilleurDomaine * FDomaineEvaluation;
  e->Impossible = ADomaineImpossible * FDomaineEvaluation;
  e->PlacePossible = !e->MeilleurDomaine.EstVide() && e->MeilleurDomaine.EstDisjoint(e->Impossible) &&
                     e->MeilleurDomaine.NombreSemaines() >= ANbSemainesRequises;
  e->CategorieMeilleurDomaine = ACategorieMeilleurDomaine;
}

void TValPlaces::RemplirDepuisEvaluation(TEvaluationCours& AEvaluation, TDiagnostics* ADiagnostics,
                                         bool APourPlacementManuel, const TypePonderationsCalculateur& APonderations) {
  using G = TypeGenrePonderationCalculateur;
  TValeurPlaceCours::DeclarerCoefs(APonderations[G::VoeuCours], APonderations[G::VoeuRessource], 500,
                                   APonderations[G::RegroupementMatiere]);
  TContexteEvalCours& contexte = AEvaluation.ContexteCours();
  TXiRelationCours& relations = *contexte.MasterZK().Base().XiRelationCours;
  const TypeDomaine e = contexte.DomaineEvalue();
  TDiagnosticPlaceCours diagnostic(e, APourPlacementManuel);
  std::unique_ptr<TValeurPlace> valeur = AEvaluation.CreerValeurPlace();
  auto& valeurCours = static_cast<TValeurPlaceCours&>(*valeur);
  const TContexteMaster& master = *contexte.ContexteMaster();
  const TypeGrille& grille = master.GrilleMaster();
  TypeCoordGrille coord = grille.FCoordDebut;
  if (grille.EstVide()) return;
  do {
    const int32_t p = static_cast<int32_t>(master.CoordEnPlace(coord));
    if (!AEvaluation.GetDiagnosticPlace(coord, diagnostic, false)) {
      Interdire(p, e, DHorsGrille, DiagnoPourCours, ADiagnostics, 0, 0);
      continue;
    }
    for (int32_t i = 0; i < diagnostic.NombreElements(); ++i) {
      const TypeElementDiagnostic& element = diagnostic.Element(i);
      const TypeDiagnostic cause = DiagnosticDeSymptome(element.Symptome);
      if (element.EstSymptomeCours()) {
        Interdire(p, element.Domaine, cause, DiagnoPourCours, ADiagnostics, 0, 0);
        continue;
      }
      for (uint32_t relation : element.Ressource->RelationsAssociees) {
        const TypeRelationCours* r = relations.Contenu(relation);
        Interdire(p, element.Domaine, cause, DiagnoPourRessource, ADiagnostics, r ? r->NumeroRessource : 0, relation);
      }
    }
    AEvaluation.GetValeurPlace(coord, valeurCours, false);
    IntegrerNouvelleValeur(p, valeurCours.EstimerAncienneValeur(e), e);
  } while (grille.Suivante(coord));
}

std::unique_ptr<TEvaluationCours> CreerEvaluationPlacement(
    TBaseXiZK& ABase, uint32_t ACours, int32_t ANbJours, int32_t ANbHoraires, bool APourPlacementManuel,
    bool AProtegerFilsVerrouilles, const TypePonderationsCalculateur& APonderations,
    const TypeDomaine& ADomaineSelfGenantFixe, uint32_t ANumeroCoursCopie, const std::vector<TClasse>& AExclues,
    TypeHoraire ADuree, const TypeDomaine& ADomaine) {
  std::unique_ptr<TEvaluateurCours> evaluateur =
      TEvaluateurCours::CreateComplet(AExclues, APourPlacementManuel, AProtegerFilsVerrouilles);
  auto master = std::make_unique<TContexteMasterZK>(ABase, ANbJours, ANbHoraires, ADomaine);
  master->ActiverValeursPlaces(APonderations);
  if (ANumeroCoursCopie != 0 && ABase.XiCours->ArticleExiste(ANumeroCoursCopie)) {
    TypeDomaine w = ADomaine;
    const TypeCours* cours = ABase.XiCours->Contenu(ACours);
    if (cours && cours->Fractionnement == Superposable && cours->NumeroCoursCopie == ANumeroCoursCopie)
      w.EnleverDomaine(ADomaineSelfGenantFixe);
    master->Deposer({ANumeroCoursCopie}, w);
  }
  std::unique_ptr<TEvaluation> evaluation =
      evaluateur->CreerEvaluation(ACours, std::move(master), ADuree, ADomaineSelfGenantFixe);
  return std::unique_ptr<TEvaluationCours>(static_cast<TEvaluationCours*>(evaluation.release()));
}

}  // namespace korvo
