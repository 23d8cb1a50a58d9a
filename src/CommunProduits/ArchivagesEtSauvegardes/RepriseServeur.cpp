#include "CommunProduits/ArchivagesEtSauvegardes/RepriseServeur.h"

#include <exception>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/ErreursActivationDesactivationServeur.h"
#include "bases/I_Serveur.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {

namespace {

// Repeats the attempt while its activation error asks to; any other exception is shown and ends it.
template <class F>
bool AvecReprise(TContexteActivationDesactivation& AContexte, F&& ATentative) {
  for (;;) {
    try {
      ATentative();
      return true;
    } catch (EErreurActivationDesactivationServeur& e) {
      if (!e.GererErreur(AContexte)) return false;
    } catch (const std::exception& e) {
      JournaliserEchec("Application", "Mise en service", e.what());
      AfficherMessageSimple(true, e.what(), {}, GenreMessageInformation, BoutonFermer);
      return false;
    }
  }
}

}  // namespace

bool DesactiverServeurAvecReprise(IServeur* AServeur, bool AForcer) {
  if (!AServeur) return false;
  TContexteDesactivation contexte(0, !AForcer, MDA_ArretFonctionServeur);
  return AvecReprise(contexte, [&] { AServeur->Desactiver(contexte); });
}

bool ActiverServeurAvecReprise(IServeur* AServeur, int32_t /*AArgument*/) {
  bool active = false;
  if (AServeur) {
    TContexteActivation contexte(0, true, true);
    active = AvecReprise(contexte, [&] { AServeur->Activer(contexte); });
  }
  if (!active)
    if (TRef<IMachineAEtatsServeurZK> machine = GetMachineAEtatsServeurZK()) machine->SetEtat(EHS_ServeurInactif);
  return active;
}

}  // namespace korvo
