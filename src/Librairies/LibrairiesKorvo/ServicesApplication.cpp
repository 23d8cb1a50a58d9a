#include "Librairies/LibrairiesKorvo/ServicesApplication.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

using TListe = std::vector<TRef<IServiceKorvo>>;
using TListes = std::array<std::array<TListe, 3>, 2>;

TListes* gListes = nullptr;

TListes& Listes() {
  if (!gListes) {
    gListes = new TListes();
    TClasseFinalisable::InscrireFinalisation(&TServicesApplication::Finaliser);
  }
  return *gListes;
}

bool Retirer(TListe& liste, IServiceKorvo* service) {
  auto it = std::find_if(liste.begin(), liste.end(), [&](const TRef<IServiceKorvo>& s) { return s.get() == service; });
  if (it == liste.end()) return false;
  liste.erase(it);
  return true;
}

}  // namespace

bool TServicesApplication::Ajouter(IServiceKorvo* service, TypeGenreService genre, TypePriorite priorite,
                                   bool activer) {
  plateforme::VerifierThreadPrincipal();
  if (!service) return false;
  TRef<IServiceKorvo> garde(service);
  const bool nouveau = !Enlever(service);
  Listes()[static_cast<size_t>(genre)][static_cast<size_t>(priorite)].push_back(garde);
  if (activer) service->SetServiceActif(true);
  return nouveau;
}

bool TServicesApplication::Enlever(IServiceKorvo* service) {
  plateforme::VerifierThreadPrincipal();
  if (!gListes) return false;
  for (auto& genre : *gListes)
    for (auto& liste : genre)
      if (Retirer(liste, service)) return true;
  return false;
}

bool TServicesApplication::EstEnregistre(IServiceKorvo* service) {
  if (!gListes) return false;
  for (auto& genre : *gListes)
    for (auto& liste : genre)
      for (auto& s : liste)
        if (s.get() == service) return true;
  return false;
}

bool TServicesApplication::Invoquer(TypeGenreService genre) {
  plateforme::VerifierThreadPrincipal();
  bool resultat = true;
  if (!gListes) return resultat;
  for (size_t priorite = 0; priorite < 3; ++priorite) {
    const TListe instantane = (*gListes)[static_cast<size_t>(genre)][priorite];
    for (const TRef<IServiceKorvo>& service : instantane)
      if (service->GetServiceActif()) resultat = service->Invoquer() && resultat;
  }
  return resultat;
}

void TServicesApplication::Arreter() {
  plateforme::VerifierThreadPrincipal();
  if (!gListes) return;
  for (auto& genre : *gListes)
    for (auto& liste : genre) {
      const TListe instantane = liste;
      for (const TRef<IServiceKorvo>& service : instantane) service->SetServiceActif(false);
    }
}

void TServicesApplication::Finaliser() { delete std::exchange(gListes, nullptr); }

}  // namespace korvo
