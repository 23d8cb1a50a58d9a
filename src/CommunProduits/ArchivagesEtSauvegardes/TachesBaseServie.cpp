#include "CommunProduits/ArchivagesEtSauvegardes/TachesBaseServie.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"

namespace korvo {

TSauvegardeAutomatiqueBase::TSauvegardeAutomatiqueBase(TBaseXi& baseXi, TNetBase* netBase,
                                                       TParametresCPSauvegarde* parametres, IServeur* serveur,
                                                       IControleurEtatApplication* controleur)
    : FTache(Creer<TTacheSauvegardeZK>(nullptr, serveur, netBase, &baseXi, parametres)),
      FSauvegarde(Creer<TSauvegardeBaseCP>(FTache.get())),
      FControleur(controleur) {
  if (FControleur) FControleur->AjouterControle(FTache.get());
  Abonner(netBase ? netBase->InvocateurEvenementNetBase() : nullptr);
}

TSauvegardeAutomatiqueBase::~TSauvegardeAutomatiqueBase() {
  if (FControleur) FControleur->RetirerControle(FTache.get());
  FSauvegarde.reset();
  FTache.reset();
}

void TSauvegardeAutomatiqueBase::SurEvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement == evt_FinLectureBase)
    FTache->AppliquerParametres();
  else if (evenement == evt_DestructionBase)
    FTache->OublierBase();
}

void TFabriqueTachesBaseServie::CreerTachesClotureAutomatique(TNetBase*, TBaseXiZK&) {}

void TFabriqueTachesBaseServie::CreerTachesAuto(TNetBase* netBase, TBaseXiZK& baseXi, TRef<IInterface>) {
  // The published base only (rank 0): the others are opened beside it and never served.
  if (!baseXi.ParametresSauvegarde || !netBase || netBase->GetRang() != 0) return;
  InstallerDansBase<TSauvegardeAutomatiqueBase>(baseXi, netBase, baseXi.ParametresSauvegarde,
                                                GetInterfaceServeur().get(), GetControleurEtatApplication().get());
}

}  // namespace korvo
