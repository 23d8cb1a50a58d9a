#include "serialisation/AppelServiceInvocable.h"

#include <utility>

#include "platform/OctetsRecycles.h"
#include "serialisation/SerialisateursParametres.h"

namespace korvo {

namespace {

// A byte vector held by the plain dynamic-array serialiser: its value changes hands by a move, which leaves the
// same bytes to the caller as a copy would.
bool EstVecteurOctets(const TInfoParametreServiceInvocable& p) {
  if (p.FType != InfoType<std::vector<uint8_t>>() || !p.FSerialisateur) return false;
  auto* tableau = dynamic_cast<TSerialisateurParametreTableauDynamique*>(p.FSerialisateur.get());
  return tableau && tableau->Classe() == TSerialisateurParametreTableauDynamique::ClasseStatique();
}

}  // namespace

TAppelServiceInvocable::TAppelServiceInvocable(const TInfoMethodeServiceInvocable& methode) : FMethode(methode) {
  try {
    for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
      FConteneurs.push_back(methode.GetIEmeInfoParametre(i)->CreerConteneurEx());
      FPile.push_back(FConteneurs.back()->FAdresseValeur);
      FEmpruntes.push_back(false);
    }
  } catch (...) {
    for (size_t i = 0; i < FConteneurs.size(); ++i)
      methode.GetIEmeInfoParametre(static_cast<int32_t>(i))->DetruireConteneurEx(FConteneurs[i], true);
    throw;
  }
}

TAppelServiceInvocable::~TAppelServiceInvocable() {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    // Large bytes of its own are kept for the next calls.
    if (!FEmpruntes[i] && EstVecteurOctets(*p))
      RendreOctets(*static_cast<std::vector<uint8_t>*>(FConteneurs[i]->FAdresseValeur));
    p->DetruireConteneurEx(FConteneurs[i], !FEmpruntes[i]);
  }
}

void TAppelServiceInvocable::CapturerEntrees(TypeCadreAppel pile) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (!p->FModes.Contient(mpEntrant)) continue;
    p->CopierMemoireEx(TInfoParametreServiceInvocable::GetAdresseValeurSurPile(pile, static_cast<int32_t>(i)),
                       FConteneurs[i]->FAdresseValeur, false);
    FEmpruntes[i] = true;
  }
}

void TAppelServiceInvocable::LireAutresParametres() {
  const auto taille = static_cast<int32_t>(FPile.size());
  for (size_t i = 0; i < FConteneurs.size(); ++i)
    FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i))
        ->LireAutresParametresSurPileEx(Pile(), taille, FConteneurs[i]);
}

void TAppelServiceInvocable::EcrireEntrees(IFormatter* formateur) {
  LireAutresParametres();
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpEntrant)) p->ConteneurVersFormateurEx(FConteneurs[i], formateur, false);
  }
}

void TAppelServiceInvocable::LireEntrees(IFormatter* formateur) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (!p->FModes.Contient(mpEntrant)) continue;
    // The inputs before this one are already read.
    p->LireAutresParametresSurPileEx(Pile(), static_cast<int32_t>(FPile.size()), FConteneurs[i]);
    p->FormateurVersConteneurEx(FConteneurs[i], formateur, false);
  }
}

void TAppelServiceInvocable::EcrireSorties(IFormatter* formateur) {
  LireAutresParametres();
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (p->FModes.Contient(mpSortant)) p->ConteneurVersFormateurEx(FConteneurs[i], formateur, p->RetourSurPlace());
  }
}

void TAppelServiceInvocable::LireSorties(IFormatter* formateur) {
  LireAutresParametres();
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (!p->FModes.Contient(mpSortant)) continue;
    p->FormateurVersConteneurEx(FConteneurs[i], formateur, p->RetourSurPlace());
    // Read in place, the value is still the caller's; otherwise it is a new one.
    FEmpruntes[i] = p->RetourSurPlace() && FEmpruntes[i];
  }
}

void TAppelServiceInvocable::RestituerSorties(TypeCadreAppel pile) {
  for (size_t i = 0; i < FConteneurs.size(); ++i) {
    const TInfoParametreServiceInvocable* p = FMethode.GetIEmeInfoParametre(static_cast<int32_t>(i));
    if (!p->FModes.Contient(mpSortant) || p->RetourSurPlace()) continue;
    // The caller's variable takes the value over: objects it held before are its own business, and the
    // container lets go of the value without freeing it.
    void* destination = TInfoParametreServiceInvocable::GetAdresseValeurSurPile(pile, static_cast<int32_t>(i));
    if (EstVecteurOctets(*p)) {
      // The caller's former storage is kept for the next large value.
      auto& valeur = *static_cast<std::vector<uint8_t>*>(FConteneurs[i]->FAdresseValeur);
      static_cast<std::vector<uint8_t>*>(destination)->swap(valeur);
      RendreOctets(valeur);
    } else
      p->CopierMemoireEx(FConteneurs[i]->FAdresseValeur, destination, false);
    p->ReinitialiserMemoireEx(FConteneurs[i]->FAdresseValeur, false);
  }
}

}  // namespace korvo
