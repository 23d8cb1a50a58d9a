#include "serveur/GestionModeExclusifServeur.h"

#include "serveur/OrdresModeExclusif.h"

namespace korvo {

namespace {
template <class I>
bool TrouverExtension(TRef<I>& resultat) {
  resultat = nullptr;
  TRef<IInterface> extension;
  if (!TSingletonDictionnaireExtensions::GetExtension(I::IID, extension) || !extension) return false;
  resultat = Supports<I>(extension);
  return static_cast<bool>(resultat);
}
}  // namespace

bool TrouverManipulationEtatModeExclusif(TRef<IManipulationEtatModeExclusif>& manipulation) {
  return TrouverExtension(manipulation);
}

bool TrouverGestionModeExclusifServeur(TRef<IGestionModeExclusifServeur>& gestion) { return TrouverExtension(gestion); }

void TGestionModeExclusifServeur::NotifierChangementModeExclusif(IInterlocuteur* interlocuteur, bool modeExclusif,
                                                                 bool modificationsValidees, TypeActionExclusive action,
                                                                 int32_t identClientDemandeur,
                                                                 uint32_t identUtilisateurDemandeur,
                                                                 TypeGenreProcess genreProcess,
                                                                 int32_t identConnexion) {
  auto ordre = CreerProprio<TNotifierChangementModeExclusif>(interlocuteur);
  ordre->FGenreProcess = genreProcess;
  ordre->FIdentConnexion = static_cast<uint32_t>(identConnexion);
  ordre->FModeExclusif = modeExclusif;
  ordre->FModificationsValidees = modificationsValidees;
  ordre->FAction = action;
  ordre->FIdentClientDemandeur = static_cast<uint32_t>(identClientDemandeur);
  ordre->FIdentUtilisateurDemandeur = identUtilisateurDemandeur;
  ordre->Envoyer(true, kOptionTousLogues);
}

void TGestionModeExclusifServeur::NotifierChangementVerrouModeExclusif(IInterlocuteur* interlocuteur,
                                                                       bool verrouModeExclusif,
                                                                       TypeGenreProcess genreProcess,
                                                                       int32_t identConnexion) {
  auto ordre = CreerProprio<TNotifierChangementVerrouModeExclusif>(interlocuteur);
  ordre->FGenreProcess = genreProcess;
  ordre->FIdentConnexion = static_cast<uint32_t>(identConnexion);
  ordre->FVerrouModeExclusif = verrouModeExclusif;
  ordre->Envoyer(true, kOptionTousLogues);
}

}  // namespace korvo
