#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObservateurExtensions.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

TObservateurExtensions& Observateur() {
  static TObservateurExtensions observateur;
  return observateur;
}

void Signaler(bool ajout, const TGUID& guid) {
  if (Observateur()) Observateur()(ajout, guid);
}

// The GUIDs a removal of the process-wide registry took out, while it runs.
std::vector<TGUID>* RetireesEnCours = nullptr;

}  // namespace

void DefinirObservateurExtensions(TObservateurExtensions observateur) { Observateur() = std::move(observateur); }

TDictionnaireExtensions::~TDictionnaireExtensions() { ViderExtensions(); }

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  if (FExtensions.contains(AGuid)) throw EListError(DictionnaireExtensions_RS_DoublonsNonAutorises);
  FExtensions.emplace(AGuid, TRef<IInterface>(AInterface));
}

void TDictionnaireExtensions::AjouterExtensions(std::span<const TGUID> AGuids, IInterface* AInterface) {
  for (const TGUID& guid : AGuids) AjouterExtension(guid, AInterface);
}

bool TDictionnaireExtensions::GetExtension(const TGUID& AGuid, TRef<IInterface>& AInterface) const {
  const auto it = FExtensions.find(AGuid);
  AInterface = it == FExtensions.end() ? nullptr : it->second;
  return static_cast<bool>(AInterface);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid, bool) {
  const auto it = FExtensions.find(AGuid);
  if (it == FExtensions.end()) return;
  // The references leave the table first and are released once it is consistent, since an implementation
  // freed here may use the registry from its destructor.
  std::vector<TRef<IInterface>> liberees;
  liberees.push_back(std::move(it->second));
  if (RetireesEnCours) RetireesEnCours->push_back(AGuid);
  FExtensions.erase(it);
  IInterface* const implementation = liberees.front().get();
  if (!implementation) return;
  for (auto i = FExtensions.begin(); i != FExtensions.end();) {
    if (i->second.get() == implementation) {
      liberees.push_back(std::move(i->second));
      if (RetireesEnCours) RetireesEnCours->push_back(i->first);
      i = FExtensions.erase(i);
    } else {
      ++i;
    }
  }
}

void TDictionnaireExtensions::ViderExtensions() {
  std::unordered_map<TGUID, TRef<IInterface>> liberees;
  liberees.swap(FExtensions);
}

std::string TDictionnaireExtensions::FormatterExtensions() const {
  std::string texte;
  for (const auto& [guid, implementation] : FExtensions) {
    if (!texte.empty()) texte += ", ";
    const auto* objet = dynamic_cast<const TObjet*>(implementation.get());
    texte += '"';
    texte += objet ? std::string(objet->NomClasse()) : std::string();
    texte += '"';
  }
  return texte;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  plateforme::VerifierThreadPrincipal();
  Instance().AjouterExtension(AGuid, AInterface);
  Signaler(true, AGuid);
}

void TSingletonDictionnaireExtensions::AjouterExtensions(std::span<const TGUID> AGuids, IInterface* AInterface) {
  plateforme::VerifierThreadPrincipal();
  for (const TGUID& guid : AGuids) {
    Instance().AjouterExtension(guid, AInterface);
    Signaler(true, guid);
  }
}

bool TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid, TRef<IInterface>& AInterface) {
  AInterface = nullptr;
  if (!plateforme::EstThreadPrincipal()) return false;
  return Instance().GetExtension(AGuid, AInterface);
}

TRef<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  TRef<IInterface> resultat;
  GetExtension(AGuid, resultat);
  return resultat;
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid, bool AVerifierNonReferencee) {
  plateforme::VerifierThreadPrincipal();
  std::vector<TGUID> retirees;
  RetireesEnCours = Observateur() ? &retirees : nullptr;
  try {
    Instance().SupprimerExtension(AGuid, AVerifierNonReferencee);
  } catch (...) {
    RetireesEnCours = nullptr;
    throw;
  }
  RetireesEnCours = nullptr;
  for (const TGUID& guid : retirees) Signaler(false, guid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() {
  plateforme::VerifierThreadPrincipal();
  Instance().ViderExtensions();
}

std::string TSingletonDictionnaireExtensions::FormatterExtensions() { return Instance().FormatterExtensions(); }

}  // namespace korvo
