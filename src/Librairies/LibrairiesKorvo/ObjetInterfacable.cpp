#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

#include <vector>

namespace korvo {

void TDestructeurObjet::operator()(TObjet* objet) const {
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet))
    interfacable->Liberer();
  else
    delete objet;
}

// ---- TObjetInterfacable ----

TObjetInterfacable::~TObjetInterfacable() {
  for (TSignalDestruction* s = FSignaux; s != nullptr; s = s->Precedent) s->Detruit = true;
  FConteneur = nullptr;  // dropped without being released
}

bool TObjetInterfacable::ChercherInterface(const TGUID& iid, void** sortie) {
  *sortie = nullptr;
  if (iid == IInterface::IID) {
    _AddRef();
    *sortie = static_cast<IInterface*>(this);
    return true;
  }
  if (iid == IAvecConteneur::IID) {
    _AddRef();
    *sortie = static_cast<IAvecConteneur*>(this);
    return true;
  }
  return false;
}

int32_t TObjetInterfacable::QueryInterface(const TGUID& iid, void** objet) {
  if (FDelegationRequetes && FConteneur) return FConteneur->QueryInterface(iid, objet);
  *objet = nullptr;
  return ChercherInterface(iid, objet) ? S_OK : E_NOINTERFACE;
}

int32_t TObjetInterfacable::_AddRef() {
  if (FConteneur) return FConteneur->_AddRef();
  // Taking a reference needs one already held (or the owner's): no ordering with other threads is needed.
  return FCompte.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TObjetInterfacable::Detruire() {
  FEnDestruction = true;
  FLibererAZero.store(false, std::memory_order_relaxed);
  delete this;
}

void TObjetInterfacable::DetruireSiLibereAZero() {
  if (FConstruit && FLibererAZero.exchange(false, std::memory_order_acq_rel)) Detruire();
}

int32_t TObjetInterfacable::_Release() {
  if (!FConteneur) {
    // The release that reaches zero sees every write made under the references released before it.
    const int32_t resultat = FCompte.fetch_sub(1, std::memory_order_acq_rel) - 1;
    try {
      if (resultat == 0) DetruireSiLibereAZero();
    } catch (...) {
    }
    return resultat;
  }
  int32_t resultat = -1;
  TSignalDestruction signal{false, FSignaux};
  FSignaux = &signal;
  try {
    resultat = FConteneur->_Release();
    if (signal.Detruit) return resultat;  // destroyed during the call (by its container): touch nothing
    FSignaux = signal.Precedent;
    if (resultat == 0) DetruireSiLibereAZero();
  } catch (...) {
    if (!signal.Detruit) FSignaux = signal.Precedent;
  }
  return resultat;
}

TRef<IInterface> TObjetInterfacable::GetConteneur() { return TRef<IInterface>(FConteneur); }

bool TObjetInterfacable::SetConteneur(IInterface* conteneur, bool delegationRequetes) {
  if (FConteneur) return false;
  FConteneur = conteneur;
  const int32_t compte = FCompte.exchange(0, std::memory_order_acq_rel);
  if (conteneur)
    for (int32_t i = 0; i < compte; ++i) conteneur->_AddRef();
  FDelegationRequetes = delegationRequetes;
  return true;
}

void TObjetInterfacable::Liberer() {
  if (FConteneur || !FConstruit) {
    FLibererAZero.store(true, std::memory_order_release);
    return;
  }
  // A reference of our own for the time of the call: whichever release reaches zero, ours or another thread's,
  // frees the object, and only once.
  FCompte.fetch_add(1, std::memory_order_relaxed);
  FLibererAZero.store(true, std::memory_order_release);
  _Release();
}

TRef<IInterface> ConteneurRacine(IInterface* objet) {
  TRef<IInterface> courant(objet);
  for (;;) {
    TRef<IAvecConteneur> avecConteneur = Supports<IAvecConteneur>(courant);
    if (!avecConteneur) return courant;
    TRef<IInterface> conteneur = avecConteneur->GetConteneur();
    if (!conteneur) return courant;
    courant = conteneur;
  }
}

// ---- TObjetInterfacableExtensible ----

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (!FExtensions) return;
  // Each extension was made to count on this object; one release through it brings the shared count back to
  // zero, at which point the extension frees itself.
  std::vector<TExtension> extensions;
  extensions.reserve(FExtensions->size());
  for (auto& [guid, extension] : *FExtensions) extensions.push_back(extension);
  for (TExtension& extension : extensions) {
    _AddRef();
    extension.Inconnu->_Release();
  }
  FExtensions.reset();
}

bool TObjetInterfacableExtensible::AttacherExtension(const TGUID& guid, IAvecConteneur* extension) {
  if (!FExtensions) FExtensions = std::make_unique<std::unordered_map<TGUID, TExtension>>();
  if (!extension || FExtensions->contains(guid)) return false;
  void* interface = nullptr;
  if (extension->QueryInterface(guid, &interface) != S_OK) return false;
  // The reference taken by the query now counts on the extension; once the container is set it is
  // released on this object.
  TRef<IInterface> reference = TRef<IInterface>::Adopter(static_cast<IInterface*>(extension));
  if (extension->SetConteneur(Inconnu(), true))
    FExtensions->emplace(guid, TExtension{interface, static_cast<IInterface*>(extension)});
  return true;
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& iid, void** sortie) {
  if (iid == IInterfaceExtensible::IID) {
    _AddRef();
    *sortie = static_cast<IInterfaceExtensible*>(this);
    return true;
  }
  if (TObjetInterfacable::ChercherInterface(iid, sortie)) return true;
  if (!FExtensions) return false;
  auto it = FExtensions->find(iid);
  if (it == FExtensions->end()) return false;
  it->second.Inconnu->_AddRef();
  *sortie = it->second.Interface;
  return true;
}

// ---- TReferencementMutuelDInterfaces and TLienInterfaces ----

TRef<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& guid) {
  if (ILienInterfaces* lien = LienExistant(guid)) return TRef<ILienInterfaces>(lien);
  return TRef<ILienInterfaces>(CreerRef<TLienInterfaces>(this, guid));
}

ILienInterfaces* TReferencementMutuelDInterfaces::LienExistant(const TGUID& guid) const {
  auto it = FAssociations.find(guid);
  return it == FAssociations.end() ? nullptr : it->second;
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& guid, ILienInterfaces* lien) {
  if (lien)
    FAssociations[guid] = lien;
  else
    FAssociations.erase(guid);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* proprietaire, const TGUID& guid)
    : TObjetInterfacable(true), FProprietaire(proprietaire), FGuid(guid) {
  FProprietaire->SetLienInterfaces(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
  FProprietaire->SetLienInterfaces(FGuid, nullptr);
  if (FProprietaire->GetNombreLiens() == 0) delete FProprietaire;
}

TRef<IInterface> TLienInterfaces::GetInterfaceDuLien(const TGUID& guid) {
  if (ILienInterfaces* lien = FProprietaire->LienExistant(guid)) return lien->GetInterfaceLiee();
  return {};
}

void TLienInterfaces::SetInterfaceDuLien(const TGUID& guid, IInterface* interface) {
  if (ILienInterfaces* lien = FProprietaire->LienExistant(guid)) lien->SetInterfaceLiee(interface);
}

// ---- TClasseFinalisable ----

void TListeFinalisation::FinaliserTout() {
  int reinscriptions = 0;
  while (!FFinaliseurs.empty()) {
    TFinaliseur finaliseur = FFinaliseurs.back();
    FFinaliseurs.pop_back();
    const size_t apresRetrait = FFinaliseurs.size();
    try {
      finaliseur();
    } catch (...) {
    }
    if (FFinaliseurs.size() > apresRetrait && ++reinscriptions > 100) break;
  }
  FFinaliseurs.clear();
}

namespace {
TListeFinalisation& ListeProcessus() {
  static TListeFinalisation liste;
  return liste;
}
}  // namespace

void TClasseFinalisable::InscrireFinalisation(TFinaliseur finaliseur) { ListeProcessus().Inscrire(finaliseur); }
void TClasseFinalisable::FinaliserTout() { ListeProcessus().FinaliserTout(); }
size_t TClasseFinalisable::NombreInscrits() { return ListeProcessus().Nombre(); }

}  // namespace korvo
