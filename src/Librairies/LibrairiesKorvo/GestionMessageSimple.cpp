#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

#include "platform/ThreadPrincipal.h"

namespace korvo {

TPileGestionMessageSimple::TPileGestionMessageSimple(IGestionMessageSimple* gestionnaire) : TObjetInterfacable(true) {
  if (gestionnaire) FPile.emplace_back(gestionnaire);
}

void TPileGestionMessageSimple::Empiler(IGestionMessageSimple* gestionnaire) { FPile.emplace_back(gestionnaire); }

void TPileGestionMessageSimple::Depiler() {
  if (!FPile.empty()) FPile.pop_back();
}

int32_t TPileGestionMessageSimple::AfficherMessage(bool afficher, const std::string& message, const std::string& titre,
                                                   uint8_t genre, TypeBoutonsMessage boutons, TObjet* controle,
                                                   bool adapterLargeur, bool libererALaFermeture) {
  if (FPile.empty() || !FPile.back()) return mrYes;
  TRef<IGestionMessageSimple> sommet = FPile.back();  // the handler may pop itself while shown
  return sommet->AfficherMessage(afficher, message, titre, genre, boutons, controle, adapterLargeur,
                                 libererALaFermeture);
}

int32_t TPileGestionMessageSimple::AfficherMessageAvecDelai(const std::string& message, const std::string& titre,
                                                            int32_t delai, uint8_t genre, TypeBoutonsMessage boutons,
                                                            bool libererALaFermeture) {
  if (FPile.empty() || !FPile.back()) return 0;
  TRef<IGestionMessageSimple> sommet = FPile.back();
  return sommet->AfficherMessageAvecDelai(message, titre, delai, genre, boutons, libererALaFermeture);
}

TRef<IPileGestionMessageSimple> GetPileGestionMessageSimple() {
  if (!plateforme::EstThreadPrincipal()) return {};
  return GetExtensionInterface<IPileGestionMessageSimple>();
}

int32_t AfficherMessageSimple(bool afficher, const std::string& message, const std::string& titre, uint8_t genre,
                              TypeBoutonsMessage boutons, TObjet* controle, bool adapterLargeur,
                              bool libererALaFermeture) {
  TRef<IPileGestionMessageSimple> pile = GetPileGestionMessageSimple();
  if (!pile) return mrYes;
  return pile->AfficherMessage(afficher, message, titre, genre, boutons, controle, adapterLargeur, libererALaFermeture);
}

int32_t AfficherConfirmation(const std::string& message, const std::string& titre) {
  return AfficherMessageSimple(true, message, titre, GenreMessageConfirmation, BoutonOui | BoutonNon, nullptr, false,
                               true);
}

int32_t AfficherMessageSimpleAvecDelai(const std::string& message, const std::string& titre, int32_t delai,
                                       uint8_t genre, TypeBoutonsMessage boutons, bool libererALaFermeture) {
  TRef<IPileGestionMessageSimple> pile = GetPileGestionMessageSimple();
  if (!pile) return mrYes;
  return pile->AfficherMessageAvecDelai(message, titre, delai, genre, boutons, libererALaFermeture);
}

}  // namespace korvo
