#include "planning/evaluation/ContraintesIndispo.h"

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"

namespace korvo {

bool TContrainteIndispo::Appliquer() {
  FIndisposParPlace = std::make_unique<TInfosParPlace>(FContexte->GrilleEval(), FContexte->Recycleur());
  FIndispos.clear();
  ChargerIndispos();
  return !FIndispos.empty();
}

void TContrainteIndispo::AjouterIndispo(const TypeIndispo& AIndispo) {
  const TypeGrille& g = FContexte->GrilleEval();
  if (g.EstVide() || AIndispo.CoordFin.Jour < g.FCoordDebut.Jour || AIndispo.CoordDebut.Jour > g.FCoordFin.Jour) return;
  // Moved back by D - 1 slots: every start whose lesson would meet the range.
  TypeCoordGrille c{
      AIndispo.CoordDebut.Jour,
      std::max<TypeHoraire>(AIndispo.CoordDebut.Horaire + 1 - FContexte->DureeEvaluee(), g.FCoordDebut.Horaire)};
  if (c.Comparer(g.FCoordDebut) < 0) c = g.FCoordDebut;
  TypeCoordGrille fin = AIndispo.CoordFin;
  if (fin.Comparer(g.FCoordFin) > 0) fin = g.FCoordFin;
  const auto position = static_cast<intptr_t>(FIndispos.size());
  bool reference = false;
  while (c.Comparer(fin) <= 0) {
    if (g.Contient(c)) {
      FIndisposParPlace->AjouterReferenceSurDomaine(c, position, AIndispo.Diag.Domaine);
      reference = true;
    }
    if (c.Horaire >= g.FCoordFin.Horaire) {
      ++c.Jour;
      c.Horaire = g.FCoordDebut.Horaire;
    } else {
      ++c.Horaire;
    }
  }
  if (reference) FIndispos.push_back(AIndispo);
}

void TContrainteIndispo::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ADiagCible.DomaineDiag().EstVide() || !FIndisposParPlace) return;
  for (TInfoPlace* i = FIndisposParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante)
    if (i->Concerne(ADiagCible.DomaineDiag())) ADiagCible.Ajouter(FIndispos[static_cast<size_t>(i->Reference)].Diag);
}

void TContrainteIndispo::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) {
  if (!FIndisposParPlace) return;
  auto& valeur = static_cast<TValeurPlaceCours&>(AValeurCible);
  const TypeCoordGrille finCours{ACoord.Jour, ACoord.Horaire + FContexte->DureeEvaluee() - 1};
  for (TInfoPlace* i = FIndisposParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante) {
    const TypeIndispo& indispo = FIndispos[static_cast<size_t>(i->Reference)];
    const int32_t v = FContexte->GrilleMaster().CasesCommunes(ACoord, finCours, indispo.CoordDebut, indispo.CoordFin);
    if (v <= 0) continue;
    switch (indispo.Diag.Symptome) {
      case _DIndispoCours:
        valeur.AjouterValeur(v, GVP_IndisposDuresCours, indispo.Diag.Domaine);
        break;
      case _DIndispoRessource:
        valeur.AjouterValeur(v, GVP_IndisposDuresRessource, indispo.Diag.Domaine);
        break;
      case _DVoeuCours:
        valeur.AjouterValeur(v, GVP_VoeuxCours, indispo.Diag.Domaine);
        break;
      case _DVoeuRessource:
        valeur.AjouterValeur(v, GVP_VoeuxRessource, indispo.Diag.Domaine);
        break;
      default:
        break;
    }
  }
}

void TContrainteIndispoZK::ChargerIndispos() {
  auto& contexte = static_cast<TContexteEvalCours&>(*FContexte);
  TContexteMasterZK& master = contexte.MasterZK();
  TBaseXiZK& base = master.Base();
  const TypeDomaine& E = FContexte->DomaineEvalue();
  const auto ajouter = [&](TypeGenreDisponibilite AGenre, int32_t ADebut, int32_t AFin, TypeSymptome AVoeu,
                           TypeSymptome AIndispo, const TypeDomaine& ASemaines) {
    TypeIndispo indispo;
    indispo.CoordDebut = master.PlaceEnCoord(static_cast<uint32_t>(ADebut));
    indispo.CoordFin = master.PlaceEnCoord(static_cast<uint32_t>(AFin));
    indispo.Diag.InitPourRessource(AGenre == GRVoeu ? AVoeu : AIndispo, FRessource, ASemaines);
    AjouterIndispo(indispo);
  };
  if (!FRessource) {
    TRequetesCours& requetes = *RequetesZK(base)->Cours;
    for (uint32_t n : requetes.DisponibilitesDeCours(requetes.CoursPere(FContexte->CoursEvalue()))) {
      TypeDisponibiliteCours d;
      base.XiDisponibiliteCours->LireArticleExistant(n, d);
      const TypeDomaine w = d.DomaineDisponibilite * E;
      if (!w.EstVide()) ajouter(d.Genre, d.PlaceDebut, d.PlaceFin, _DVoeuCours, _DIndispoCours, w);
    }
    return;
  }
  auto* ressource = static_cast<TRessourceEvalueeZK*>(FRessource);
  TypeDomaine domaine = E;
  if (ressource->EstGroupeSalles()) domaine.EnleverDomaine(ressource->FDomainePresenceParEcho);
  const TypeDomaine horsPresence = contexte.ContenuCoursEvalue().DomainePotentiel - ressource->DomainePresence;
  for (uint32_t n : base.XiDisponibiliteRessource->DisponibilitesSurDomaine(ressource->FNumero, domaine)) {
    TypeDisponibiliteRessource d;
    base.XiDisponibiliteRessource->LireArticleExistant(n, d);
    const TypeDomaine w = d.DomaineDisponibilite * E;
    if (!w.EstVide()) ajouter(d.Genre, d.PlaceDebut, d.PlaceFin, _DVoeuRessource, _DIndispoRessource, w - horsPresence);
  }
}

TypeListeContraintes TMetaContrainteIndispo::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  AjouterContrainte(liste, std::make_unique<TContrainteIndispoZK>(&AContexte, nullptr));
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees())
    AjouterContrainte(liste, std::make_unique<TContrainteIndispoZK>(&AContexte, r));
  return liste;
}

}  // namespace korvo
