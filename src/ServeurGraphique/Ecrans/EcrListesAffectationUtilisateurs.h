// TFicheListesAffectationUtilisateurs: the assignment display of the controller administration form: on the left
// the plannings the connected user administers (shown only to the super user and to potential administrators), on
// the right the users by profile of the one planning selected; a change of the left selection refreshes the frame,
// the selection kept across refreshes. Refreshes only once it knows the connected user. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

class QLabel;

namespace korvo {

class TContenuServeurDonnees;
class TFrameSelec;
class TPanneauAffectationUtilisateurs;

class TFicheListesAffectationUtilisateurs : public TKvSkinFrame,
                                            public INecessiteIUtilisateurConnecte,
                                            public IActualisable {
 public:
  explicit TFicheListesAffectationUtilisateurs(QWidget* AOwner = nullptr);
  ~TFicheListesAffectationUtilisateurs() override;

  QLabel* TitrePlannings() const { return FTitrePlannings; }
  TFrameSelec* ListePlannings() const { return FListe; }
  // Nil while the list is hidden.
  TContenuServeurDonnees* ContenuPlannings() const { return FContenu; }
  TPanneauAffectationUtilisateurs* Panneau() const { return FPanneau; }
  void SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) override;
  void Actualiser() override;

 private:
  class THote;
  void LibererContenu();

  THote* FHote = nullptr;
  QWidget* FGauche = nullptr;
  QLabel* FTitrePlannings = nullptr;
  TFrameSelec* FListe = nullptr;
  TContenuServeurDonnees* FContenu = nullptr;
  TPanneauAffectationUtilisateurs* FPanneau = nullptr;
  IUtilisateurConnecte* FUtilisateur = nullptr;
  std::vector<uint32_t> FSelection;
  bool FActualisation = false;
};

// The frame's class "TFicheListesAffectationUtilisateurs", registered at the first call.
TypeClasseFrame ClasseFicheListesAffectationUtilisateurs();

}  // namespace korvo
