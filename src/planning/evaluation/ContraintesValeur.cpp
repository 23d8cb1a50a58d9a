#include "planning/evaluation/ContraintesValeur.h"

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/placement/CalSemaines.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"

namespace korvo {

namespace {
bool ValeursEvaluees(TContexteEval& AContexte) { return AContexte.ContexteMaster()->EvaluerValeursPlaces(); }
}  // namespace

// ---- Attraction of parts ----

TContrainteSuperposerTD::TContrainteSuperposerTD(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource)
    : TContrainte(AContexte),
      FRessource(ARessource),
      FNumeroRelation(ARessource->RelationsAssociees.empty() ? 0 : ARessource->RelationsAssociees.front()),
      FCumulCousinsAttracteurs(
          std::make_unique<TIntegerParSemaineParPlace>(AContexte->GrilleEval(), AContexte->Recycleur())) {}

TContrainteSuperposerTD::~TContrainteSuperposerTD() = default;

bool TContrainteSuperposerTD::Appliquer() {
  TContexteEvalCours& contexte = ContexteEvalCours(*FContexte);
  TContexteMasterZK& master = contexte.MasterZK();
  TBaseXiZK& base = master.Base();
  const TypeDomaine& E = FContexte->DomaineEvalue();
  const uint32_t partition = base.XiRelationRessourcePartition->GetPartitionDeRessource(FRessource->FNumero);
  if (partition == 0) return false;
  bool placement = false;
  for (uint32_t partie : base.XiRelationRessourcePartition->ListeRessourcesDePartition(partition)) {
    if (partie == FRessource->FNumero) continue;
    for (uint32_t numeroRelation : base.XiRelationCours->RelationsDeRessourceSurDomaine(partie, E)) {
      if (numeroRelation == FNumeroRelation) continue;
      const TypeRelationCours* rel = base.XiRelationCours->Contenu(numeroRelation);
      if (!rel || rel->NumeroCours == FContexte->CoursEvalue()) continue;
      const TypeCours* cours = base.XiCours->Contenu(rel->NumeroCours);
      if (!cours || cours->ParenteCours == CoursPere || cours->Duree != FContexte->DureeEvaluee()) continue;
      const TypeDomaine w = rel->DomaineRelation * FRessource->DomainePresence * E;
      TypeDomaine nonPlace;
      for (const TypeNumeroEtDomaine& p : master.GetPlacements(rel->NumeroCours, w, nonPlace)) {
        FCumulCousinsAttracteurs->Add(master.PlaceEnCoord(p.Numero), p.Domaine, 1);
        placement = true;
      }
    }
  }
  return placement;
}

void TContrainteSuperposerTD::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) {
  static_cast<TValeurPlaceCours&>(AValeurCible)
      .AjouterValeurs(FCumulCousinsAttracteurs->GetVals(ACoord), GVP_NbTDMemeDuree, FContexte->DomaineEvalue());
}

TypeListeContraintes TMetaContrainteSuperposerTD::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  if (!ValeursEvaluees(AContexte)) return liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    if (ressource->FContenu.Genre == TD)
      AjouterContrainte(liste, std::make_unique<TContrainteSuperposerTD>(&AContexte, ressource));
  }
  return liste;
}

// ---- Resource day quality ----

TContrainteValeurPlace::TContrainteValeurPlace(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource)
    : TContrainteCousins(AContexte, ARessource, false) {
  TBaseXiZK& base = ContexteEvalCours(*AContexte).MasterZK().Base();
  FEvalRess = std::make_unique<TEvalRess>(*base.ParametresTemps, *base.ParametresDemiPension, AContexte->Recycleur());
  FEvalRess->Initialiser(ARessource->FContenu.Genre);
  const TypeDomaine& E = AContexte->DomaineEvalue();
  for (uint32_t n : base.XiDisponibiliteRessource->DisponibilitesSurDomaine(ARessource->FNumero, E)) {
    TypeDisponibiliteRessource d;
    base.XiDisponibiliteRessource->LireArticleExistant(n, d);
    const TypeDomaine w = d.DomaineDisponibilite * E;
    if (d.Genre == GRDisponibilite && !w.EstVide()) FEvalRess->AjouterIndisponibilite(d.PlaceDebut, d.PlaceFin, w);
  }
}

TContrainteValeurPlace::~TContrainteValeurPlace() = default;

void TContrainteValeurPlace::ContribuerCousinageFixe(TCousinage& ACousinage) {
  FEvalRess->AjouterCousin(static_cast<int32_t>(FContexte->ContexteMaster()->CoordEnPlace(ACousinage.CoordCousin)),
                           ACousinage.DureeCousin, ACousinage.DomaineCousinageTousJours);
}

void TContrainteValeurPlace::CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) {
  const auto place = static_cast<int32_t>(FContexte->ContexteMaster()->CoordEnPlace(ACoord));
  const TypePonderationsCalculateur& ponderations = ContexteEvalCours(*FContexte).MasterZK().PonderationsCalculateur;
  TypeIntegerParSemaine valeurs{};
  FEvalRess->ValeursDeLaPlace(place, FContexte->DomaineEvalue(), ponderations, FContexte->DureeEvaluee(), valeurs);
  static_cast<TValeurPlaceCours&>(AValeurCible)
      .AjouterValeurs(valeurs, GVP_AncienneValeurEvalRess, FContexte->DomaineEvalue());
}

TypeListeContraintes TMetaContrainteValeurPlace::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  if (!ValeursEvaluees(AContexte)) return liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    const TypeGenreRessource genre = ressource->FContenu.Genre;
    if (genre == Professeur || genre == TypeGenreRessource::Classe || genre == TD || genre == Option)
      AjouterContrainte(liste, std::make_unique<TContrainteValeurPlace>(&AContexte, ressource));
  }
  return liste;
}

}  // namespace korvo
