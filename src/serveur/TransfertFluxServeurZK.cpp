#include "serveur/TransfertFluxServeurZK.h"

#include "bases/GestionFlux.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "planning/stockage/GestionExploitationFluxNetBaseZK.h"

namespace korvo {

bool PeutRemplacerBaseServie(const TGestionEtatModeExclusifServeur::TypeEtatModeExclusif* etat) {
  return etat && etat->ModeExclusif && etat->Statut == AutoriseModif;
}

TTransfertFluxServeurZK::TTransfertFluxServeurZK(TKvServeurDonnees& serveur, IListeNetBases& liste,
                                                 TGestionEtatModeExclusifServeur& etat,
                                                 std::filesystem::path dossierSpool)
    : FGestionnaire(CreerRef<TGestionnaireTransfertFluxServeur>(&serveur, std::move(dossierSpool))) {
  IListeNetBases* bases = &liste;
  auto baseCourante = [bases]() { return bases->NetBaseDuRang(RangBaseCourante()); };
  FGestionnaire->AjouterGestionFlux(Creer<TGestionProductionFluxNetBase>(baseCourante).release());
  TGestionExploitationFluxNetBase::TDependances dependances;
  dependances.Base = baseCourante;
  TGestionEtatModeExclusifServeur* modeExclusif = &etat;
  dependances.Autorise = [modeExclusif](uint32_t connexion) {
    return PeutRemplacerBaseServie(modeExclusif->EtatClient(connexion));
  };
  TKvServeurDonnees* reseau = &serveur;
  dependances.Deconnecter = [reseau](uint32_t connexion) {
    reseau->Deconnecter(connexion, MDA_DeconnexionParAdministrateur);
  };
  dependances.ModeExclusif = &etat;
  FGestionnaire->AjouterGestionFlux(Creer<TGestionExploitationFluxNetBaseZK>(std::move(dependances)).release());
  // The file of the connection's own user, never another's.
  auto fichierUtilisateur = [bases, modeExclusif](uint32_t connexion, uint8_t produit, bool impression) {
    const TGestionEtatModeExclusifServeur::TypeEtatModeExclusif* client = modeExclusif->EtatClient(connexion);
    TNetBase* base = bases->NetBaseDuRang(RangBaseCourante());
    return client && base ? base->CheminFichierUtilisateur(client->IdentUtilisateur, produit, impression)
                          : std::string();
  };
  FGestionnaire->AjouterGestionFlux(
      Creer<TGestionFluxParametresUtilisateur>(std::move(fichierUtilisateur),
                                               static_cast<IManipulationEtatModeExclusif*>(&etat))
          .release());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxServeur::IID, FGestionnaire.get());
}

TTransfertFluxServeurZK::~TTransfertFluxServeurZK() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
}

}  // namespace korvo
