#include "Librairies/ReseauKorvo/VersionProduit.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

TypeNetVersion VersionProduit() { return TypeNetVersion(TypeVersion::Create({11, 0, 5, 0}, kNomProduit)); }

bool VersionClientAcceptee(const TypeNetVersion& client, const TypeNetVersion& serveur) {
  if (client.NoVersion != serveur.NoVersion || client.NoSousVersion != serveur.NoSousVersion ||
      client.NoRelease != serveur.NoRelease)
    return false;
  const std::string produit = serveur.NomApplication.Texte();
  return produit.empty() || EgalesSansCasse(client.NomApplication.Texte(), produit);
}

}  // namespace korvo
