#include "Librairies/ReseauKorvo/AttenteSynchrone.h"

#include <atomic>
#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/OrdreReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {
std::atomic<int64_t> gDelaiMs{kDelaiAttenteSynchrone.count()};
int gProfondeur = 0;
TCrochetAttenteSynchrone gCrochet;
constexpr std::chrono::milliseconds kTourCrochet{100};
}  // namespace

TCrochetAttenteSynchrone TAttenteSynchrone::DefinirCrochet(TCrochetAttenteSynchrone crochet) {
  return std::exchange(gCrochet, std::move(crochet));
}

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
  // With a hook, the loop turns at least every 100 ms so that it sees the time pass.
  const TCrochetAttenteSynchrone crochet = gCrochet;
  const auto tours = crochet.Tour ? boucle.ProgrammerMinuterie(
                                        kTourCrochet, [] {}, true)
                                  : decltype(minuterie){};
  ++gProfondeur;
  const bool externe = gProfondeur == 1;
  struct TSortie {
    plateforme::TBoucleEvenements& Boucle;
    plateforme::TBoucleEvenements::TIdMinuterie Minuterie, Tours;
    const TCrochetAttenteSynchrone& Crochet;
    bool Externe;
    ~TSortie() {
      --gProfondeur;
      Boucle.AnnulerMinuterie(Minuterie);
      if (Crochet.Tour) Boucle.AnnulerMinuterie(Tours);
      if (Externe && Crochet.Fin) Crochet.Fin();
    }
  } sortie{boucle, minuterie, tours, crochet, externe};
  if (externe && crochet.Debut) crochet.Debut();
  while (!fini()) {
    if (echu || std::chrono::steady_clock::now() >= limite)
      throw EExceptionReseauDelaiDepasse(
          Format(AttenteSynchrone_RS_DelaiDepasse, {quoi, static_cast<int32_t>((delai.count() + 999) / 1000)}));
    boucle.AttendreUnMessage();
    if (crochet.Tour) crochet.Tour();
  }
}

int TAttenteSynchrone::Profondeur() { return gProfondeur; }

std::chrono::milliseconds TAttenteSynchrone::Delai() { return std::chrono::milliseconds(gDelaiMs.load()); }

void TAttenteSynchrone::SetDelai(std::chrono::milliseconds delai) { gDelaiMs.store(delai.count()); }

}  // namespace korvo
