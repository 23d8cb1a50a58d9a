#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

#include <atomic>

namespace korvo {

namespace {
std::atomic<TTraducteurChaines> gTraducteur{nullptr};
}

std::string LireChaine(const TChaineRessource& chaine) {
  if (TTraducteurChaines traducteur = gTraducteur.load(std::memory_order_acquire)) {
    std::string traduction;
    if (traducteur(chaine, traduction)) return traduction;
  }
  return chaine.Texte;
}

void InstallerTraducteurChaines(TTraducteurChaines traducteur) {
  gTraducteur.store(traducteur, std::memory_order_release);
}

}  // namespace korvo
