#include "Librairies/ReseauKorvo/KvServeurDonnees.h"

#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"

namespace korvo {

TKvServeurDonnees::TKvServeurDonnees(bool libererAZero) : TKvServeur(libererAZero) {
  SetPort(kPortTcpParDefaut);
  TKvServeur::SetPortUdp(kPortTcpParDefaut);
  Login().SetSourceUtilisateurs(TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>()));
}

bool TKvServeurDonnees::UtilisateurEstConnecte(uint32_t identUtilisateur) {
  for (const TypeClientIP& client : CoteTcp().Clients())
    if (client.IdentUtilisateur == identUtilisateur &&
        (client.Statut == AutoriseModif || client.Statut == AutoriseModifRestreinte ||
         client.Statut == AutoriseConsult))
      return true;
  return false;
}

void TKvServeurDonnees::ReinitialiserParametresPublication() {
  SetPort(GetPortParDefaut());
  TKvServeur::SetAdresseEcoute({});
}

void TKvServeurDonnees::SignalerDemandeBase(uint32_t identConnexion, uint8_t genre, const std::string& nomBase) {
  const bool connue = CoteTcp().ModifierClient(identConnexion, [&](TypeClientIP& client) {
    client.GenreBaseDemandee = genre <= GBD_BaseSauvegarde ? static_cast<TypeGenreBaseDemandee>(genre) : GBD_Nul;
    client.StrBaseDemandee = nomBase;
  });
  if (connue && genre < 2 && FSurDemandeBase) FSurDemandeBase(identConnexion, genre, nomBase);
}

}  // namespace korvo
