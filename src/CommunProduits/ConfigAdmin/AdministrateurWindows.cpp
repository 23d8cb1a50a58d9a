#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"

#include <unistd.h>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "platform/JournalSysteme.h"

namespace korvo {

bool EstAdministrateurWindows() { return geteuid() == 0; }

bool ExigerAdministrateurWindows() {
  if (EstAdministrateurWindows()) return true;
  const std::string message = LireChaine(AdministrateurWindows_RS_DroitsRequis);
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement, message);
  AfficherMessageSimple(true, message, {}, GenreMessageInformation, BoutonFermer);
  return false;
}

}  // namespace korvo
