#include "CommunProduits/ArchivagesEtSauvegardes/TacheSauvegarde.h"

#include <algorithm>
#include <chrono>

#include "platform/BoucleEvenements.h"

namespace korvo {

TTacheSauvegarde::TTacheSauvegarde(TGestionnaireInvocateursMultiples* AGestionnaire, bool AGereParService)
    : TCustomTachePlanifiee(AGestionnaire, AGereParService, false) {}

TTacheSauvegarde::~TTacheSauvegarde() { ArreterReessai(); }

void TTacheSauvegarde::SetActive(bool AActive) {
  if (!AActive) ArreterReessai();
  TCustomTachePlanifiee::SetActive(AActive);
}

void TTacheSauvegarde::Executer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  Sauvegarder();
}

void TTacheSauvegarde::Verrouiller(bool AVerrouiller) {
  const bool avant = EstVerrouillee();
  if (AVerrouiller)
    ++FVerrous;
  else if (FVerrous > 0)
    --FVerrous;
  if (avant != EstVerrouillee()) SurChangementVerrou();
}

bool TTacheSauvegarde::PeutSauvegarder() { return !EstVerrouillee(); }

void TTacheSauvegarde::TraiterErreurs(IErreur*) {}

void TTacheSauvegarde::SurChangementVerrou() {}

void TTacheSauvegarde::ArreterReessai() {
  if (FMinuterieReessai != 0) {
    plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterieReessai);
    FMinuterieReessai = 0;
  }
}

void TTacheSauvegarde::SurReessai() {
  try {
    Sauvegarder();
  } catch (const Exception& e) {
    TraiterException(e);
  }
}

void TTacheSauvegarde::Sauvegarder() {
  if (!PeutSauvegarder()) {
    if (!GetGereParService() && FMinuterieReessai == 0)
      FMinuterieReessai = plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(
          std::chrono::milliseconds(IntervalleReessai), [this] { SurReessai(); });
    return;
  }
  ArreterReessai();
  ++FCompteur;
  TRef<IErreur> agregat;
  // A copy: an object may leave the list while it saves.
  const std::vector<TRef<ISauvegardable>> sauvegardables = FSauvegardables;
  for (const TRef<ISauvegardable>& s : sauvegardables) {
    TRef<IErreur> e;
    try {
      s->Sauvegarder(e);
    } catch (const Exception& ex) {
      s->SignalerErreur(ex.Message());
      throw;
    }
    if (!e) continue;
    if (!agregat) agregat = CreerRef<TErreur>(LireChaine(TacheSauvegarde_RS_ErreurSauvegarde));
    agregat->AjouterResultat(e.get());
  }
  if (agregat) TraiterErreurs(agregat.get());
}

void TTacheSauvegarde::ExecuterEnAttente() {
  if (!EstVerrouillee()) return;
  Verrouiller(false);
  if (GetGereParService()) {
    TRef<IErreur> e;
    ExecuterSiEcheance(e);
  } else if (FMinuterieReessai != 0) {
    TRef<IErreur> e;
    Executer(e);
  }
  Verrouiller(true);
}

bool TTacheSauvegarde::AjouterSauvegardable(ISauvegardable* ASauvegardable) {
  if (!ASauvegardable) return false;
  if (std::any_of(FSauvegardables.begin(), FSauvegardables.end(),
                  [&](const TRef<ISauvegardable>& s) { return s.get() == ASauvegardable; }))
    return false;
  FSauvegardables.emplace_back(ASauvegardable);
  return true;
}

bool TTacheSauvegarde::EnleverSauvegardable(ISauvegardable* ASauvegardable) {
  auto it = std::find_if(FSauvegardables.begin(), FSauvegardables.end(),
                         [&](const TRef<ISauvegardable>& s) { return s.get() == ASauvegardable; });
  if (it == FSauvegardables.end()) return false;
  FSauvegardables.erase(it);
  return true;
}

}  // namespace korvo
