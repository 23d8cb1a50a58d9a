#include "ServeurGraphique/Demarrage/MinuterieDemarrage.h"

#include "platform/BoucleEvenements.h"

namespace korvo {

uint64_t TMinuterieBoucle::Programmer(std::chrono::milliseconds intervalle, std::function<void()> tache) {
  return plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(intervalle, std::move(tache), true);
}

void TMinuterieBoucle::Annuler(uint64_t id) { plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(id); }

}  // namespace korvo
