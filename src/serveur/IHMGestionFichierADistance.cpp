#include "serveur/IHMGestionFichierADistance.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

void TIHMGestionFichierADistance::AfficherErreur(const std::string& message, const std::string&) {
  throw Exception(message);
}

bool TIHMGestionFichierADistance::Choisir(TypeDialogueFichier& dialogue) {
  if (FNomFichier.empty()) return false;
  dialogue.Nom = FNomFichier;
  return true;
}

}  // namespace korvo
