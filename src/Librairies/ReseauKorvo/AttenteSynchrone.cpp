#include "Librairies/ReseauKorvo/AttenteSynchrone.h"

#include <atomic>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/OrdreReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {
std::atomic<int64_t> gDelaiMs{kDelaiAttenteSynchrone.count()};
int gProfondeur = 0;
}  // namespace

void TAttenteSynchrone::Attendre(const std::function<bool()>& fini, const std::string& quoi) {
  plateforme::VerifierThreadPrincipal("TAttenteSynchrone::Attendre");
  if (fini()) return;
  if (gProfondeur >= kImbricationMaxAttentes)
    throw EExceptionReseau(Format(AttenteSynchrone_RS_TropImbriquees, {kImbricationMaxAttentes}));
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const std::chrono::milliseconds delai = Delai();
  const auto limite = std::chrono::steady_clock::now() + delai;
  // The timer keeps the loop from waiting past the limit when nothing else comes.
  bool echu = false;
  const auto minuterie = boucle.ProgrammerMinuterie(
      delai, [&echu] { echu = true; }, false);
  ++gProfondeur;
  struct TSortie {
    plateforme::TBoucleEvenements& Boucle;
    plateforme::TBoucleEvenements::TIdMinuterie Minuterie;
    ~TSortie() {
      --gProfondeur;
      Boucle.AnnulerMinuterie(Minuterie);
    }
  } sortie{boucle, minuterie};
  while (!fini()) {
    if (echu || std::chrono::steady_clock::now() >= limite)
      throw EExceptionReseauDelaiDepasse(
          Format(AttenteSynchrone_RS_DelaiDepasse, {quoi, static_cast<int32_t>((delai.count() + 999) / 1000)}));
    boucle.AttendreUnMessage();
  }
}

int TAttenteSynchrone::Profondeur() { return gProfondeur; }

std::chrono::milliseconds TAttenteSynchrone::Delai() { return std::chrono::milliseconds(gDelaiMs.load()); }

void TAttenteSynchrone::SetDelai(std::chrono::milliseconds delai) { gDelaiMs.store(delai.count()); }

}  // namespace korvo
