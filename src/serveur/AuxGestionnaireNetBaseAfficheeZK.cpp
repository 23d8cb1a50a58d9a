#include "serveur/AuxGestionnaireNetBaseAfficheeZK.h"

namespace korvo {

TRef<IInterface> TAuxGestionParametresCreationBaseZK::CreerParametres() {
  return TRef<IInterface>(
      static_cast<IParametrageCreationBase*>(korvo::Creer<TSupParametrageCreationBase>().release()));
}

bool TAuxGestionParametresCreationBaseZK::EditerParametres(IInterface* parametres) {
  TRef<IParametrageCreationBase> parametrage = Supports<IParametrageCreationBase>(parametres);
  auto* grille = dynamic_cast<TSupParametrageCreationBase*>(parametrage.get());
  if (!grille || !FEditeur) return false;
  TFicheParametresAutorisations fiche;
  fiche.Afficher(*grille, grille->ModeConversion);
  FEditeur(fiche);
  if (!fiche.ResultatOK()) return false;
  const TSupParametrageCreationBase& edites = fiche.Parametres();
  grille->PremierLundi = edites.PremierLundi;
  grille->JoursOuvres = edites.JoursOuvres;
  grille->PlacesParHeure = edites.PlacesParHeure;
  grille->HeuresParJour = edites.HeuresParJour;
  return true;
}

}  // namespace korvo
