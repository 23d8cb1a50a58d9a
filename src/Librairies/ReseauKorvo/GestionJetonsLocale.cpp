#include "Librairies/ReseauKorvo/GestionJetonsLocale.h"

#include "platform/ThreadPrincipal.h"

namespace korvo {

void TGestionJetonsLocale::PrendreJeton(uint32_t identConnexion, TypeGenreJeton genre, TSuite suite) {
  plateforme::VerifierThreadPrincipal("TGestionJetonsLocale::PrendreJeton");
  if (genre >= kNombreGenresJeton) {
    suite(LoginRefuse, 0);
    return;
  }
  if (FDetenteurs.contains(identConnexion)) {
    suite(LoginDejaConnecte, 0);
    return;
  }
  if (FLimites[genre] != 0 && FNombres[genre] >= FLimites[genre]) {
    suite(LimiteJetonsAtteinte, 0);
    return;
  }
  FDetenteurs.emplace(identConnexion, genre);
  ++FNombres[genre];
  if (FSurChangement) FSurChangement(FNombres);
  suite(LoginOk, identConnexion);
}

void TGestionJetonsLocale::RendreJeton(uint32_t identConnexion) {
  plateforme::VerifierThreadPrincipal("TGestionJetonsLocale::RendreJeton");
  const auto it = FDetenteurs.find(identConnexion);
  if (it == FDetenteurs.end()) return;
  --FNombres[it->second];
  FDetenteurs.erase(it);
  if (FSurChangement) FSurChangement(FNombres);
}

}  // namespace korvo
