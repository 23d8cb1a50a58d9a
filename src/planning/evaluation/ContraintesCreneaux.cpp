#include "planning/evaluation/ContraintesCreneaux.h"

#include <optional>

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo {

namespace {
const TParametresDemiPension& Parametres(TContexteEval& AContexte) {
  return *static_cast<TContexteEvalCours&>(AContexte).MasterZK().Base().ParametresDemiPension;
}
// The minimal spacing for the resource's kind: the teachers', the classes' (classes and parts), else none.
TypeHoraire EspacementDuGenre(const TParametresDemiPension& AParametres, TypeGenreRessource AGenre) {
  const uint32_t e = AGenre == Professeur        ? AParametres.GetEspacementMinimumProfesseur()
                     : EstClasseOuPartie(AGenre) ? AParametres.GetEspacementMinimumClasse()
                                                 : 0;
  return static_cast<TypeHoraire>(std::min<uint32_t>(e, INT32_MAX));
}
}  // namespace

// ---- Spacing ----

void TContrainteEspacementCours::Initialiser() {
  FEspacement =
      EspacementDuGenre(Parametres(*FContexte), static_cast<TRessourceEvalueeZK*>(FRessource)->FContenu.Genre);
}

void TContrainteEspacementCours::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const TypeGrille& eval = FContexte->GrilleEval();
  const int32_t J = ACousinage.CoordCousin.Jour;
  const TypeHoraire hc = ACousinage.CoordCousin.Horaire, dc = ACousinage.DureeCousin;
  const TypeHoraire D = FContexte->DureeEvaluee();
  for (TypeHoraire k = 0; k < FEspacement; ++k) {
    if (hc - k - D >= eval.FCoordDebut.Horaire) AjouterGenantCousinage({J, hc - k - D}, ACousinage);
    if (hc + dc + k <= eval.FCoordFin.Horaire) AjouterGenantCousinage({J, hc + dc + k}, ACousinage);
  }
}

void TContrainteEspacementCours::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ADiagCible.DomaineDiag().EstVide() || !FGenantsParPlace) return;
  for (const TInfoPlace* i = FGenantsParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante)
    if (i->Concerne(ADiagCible.DomaineDiag())) ADiagCible.AjouterCousinageMemeJour(_DEspacementCours, *CousinageDe(*i));
}

TypeListeContraintes TMetaContrainteEspacementCours::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  const TParametresDemiPension& parametres = Parametres(AContexte);
  if (parametres.GetEspacementMinimumProfesseur() == 0 && parametres.GetEspacementMinimumClasse() == 0) return liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    if (EspacementDuGenre(parametres, ressource->FContenu.Genre) > 0)
      AjouterContrainte(liste, std::make_unique<TContrainteEspacementCours>(&AContexte, ressource));
  }
  return liste;
}

// ---- Room-group peaks ----

TContraintePicOccupation::TContraintePicOccupation(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource)
    : TContrainteCousins(AContexte, ARessource, true),
      FCumulsAux(2, nullptr, false),
      FOccupationSynchrone(FCumulsAux.GetOrCreateCumul(0)) {
  FCumulsAux.GetOrCreateCumul(1);
}

TContraintePicOccupation::~TContraintePicOccupation() = default;

void TContraintePicOccupation::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const TypeGrille& master = FContexte->GrilleMaster();
  if (!FOccupation) FOccupation = std::make_unique<TCumulParPlace>(master, FRessource, true, FContexte->Recycleur());
  for (const TypeCoordGrille& c :
       TIterateurGrille(master.PlageTouchee(ACousinage.CoordCousin, ACousinage.DureeCousin, 1)))
    FOccupation->IncrementerCumul(c, &ACousinage, 1, ACousinage.DomaineCousinageMemeJour);
}

void TContraintePicOccupation::ContribuerCousinageSynchrone(TCousinage& ACousinage) {
  FOccupationSynchrone->Incrementer(ACousinage.RessourceCousine, ACousinage.DomaineCousinageMemeJour, 1);
}

void TContraintePicOccupation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const int32_t T = static_cast<TRessourceEvalueeZK*>(FRessource)->FContenu.NombreSalles;
  const TypeDomaine& diag = ADiagCible.DomaineDiag();
  TCumul& travail = *FCumulsAux.GetCumul(1);
  std::optional<TypeElementDiagnostic> enAttente;
  const auto ajouterEnAttente = [&] {
    if (enAttente) ADiagCible.Ajouter(*enAttente);
    enAttente.reset();
  };
  const TypeHoraire dernier = FContexte->GrilleMaster().FCoordFin.Horaire;
  for (TypeHoraire k = 0; k < FContexte->DureeEvaluee() && ACoord.Horaire + k <= dernier; ++k) {
    travail.SetCumul(*FOccupationSynchrone);
    if (const TCumul* fixes = FOccupation ? FOccupation->GetCumul({ACoord.Jour, ACoord.Horaire + k}) : nullptr)
      travail.Cumuler(nullptr, fixes->CumulParSemaine, diag);
    if (travail.CumulMax > T) {
      const TypeDomaine depasse = travail.DomaineDepassantSeuil(T, diag);
      if (!depasse.EstVide() && (!enAttente || depasse != enAttente->Domaine)) {
        ajouterEnAttente();
        enAttente.emplace();
        enAttente->InitPourRessource(_DGroupeSature, FRessource, depasse);
      }
    } else {
      ajouterEnAttente();
    }
  }
  ajouterEnAttente();
}

TypeListeContraintes TMetaContraintePicOccupation::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    if (r->GetCategorie() == TypeCategorieCousinage::cParOccurrences && ressource->EstGroupeSalles())
      AjouterContrainte(liste, std::make_unique<TContraintePicOccupation>(&AContexte, ressource));
  }
  return liste;
}

}  // namespace korvo
