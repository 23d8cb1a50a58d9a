// The extension registry: components registered per interface GUID and found through one accessor per
// interface (GetExtensionInterface / KORVO_ACCESSEUR_EXTENSION).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(DictionnaireExtensions, DoublonsNonAutorises, "Doublons non autorisés");
KORVO_RS(DictionnaireExtensions, InterfaceNonSupportee, "Interface non supportée");

// The interface-cast error: an object asked for an interface it does not implement.
KORVO_EXCEPTION(EIntfCastError, Exception);

// GUID -> implementation (counted). One implementation may be registered under several GUIDs.
class TDictionnaireExtensions : public TObjet {
  KORVO_CLASSE(TDictionnaireExtensions, TObjet)
 public:
  TDictionnaireExtensions() = default;
  ~TDictionnaireExtensions() override;
  TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
  TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;

  // EListError "Doublons non autorisés" when the GUID is present; the table is then unchanged.
  void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  // The same implementation under each GUID in order; a duplicate stops there (earlier GUIDs stay).
  void AjouterExtensions(std::span<const TGUID> AGuids, IInterface* AInterface);
  void AjouterExtensions(std::initializer_list<TGUID> AGuids, IInterface* AInterface) {
    AjouterExtensions(std::span<const TGUID>(AGuids.begin(), AGuids.size()), AInterface);
  }
  // The implementation registered under the GUID, nil when none; true when found.
  bool GetExtension(const TGUID& AGuid, TRef<IInterface>& AInterface) const;
  // Removes the GUID and every other GUID of the same implementation. Unknown GUIDs are ignored.
  void SupprimerExtension(const TGUID& AGuid, bool AVerifierNonReferencee = false);
  void ViderExtensions();
  // "TFoo", "TBar", ... : the class of each registered implementation, once per GUID.
  std::string FormatterExtensions() const;
  int NombreExtensions() const { return static_cast<int>(FExtensions.size()); }

 private:
  std::unordered_map<TGUID, TRef<IInterface>> FExtensions;
};

// The process-wide registry, created on first use and finalised at process end. Additions and removals are
// main-thread only; lookups off the main thread answer nil.
class TSingletonDictionnaireExtensions : public TSingleton<TDictionnaireExtensions> {
 public:
  static void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  static void AjouterExtensions(std::span<const TGUID> AGuids, IInterface* AInterface);
  static void AjouterExtensions(std::initializer_list<TGUID> AGuids, IInterface* AInterface) {
    AjouterExtensions(std::span<const TGUID>(AGuids.begin(), AGuids.size()), AInterface);
  }
  static bool GetExtension(const TGUID& AGuid, TRef<IInterface>& AInterface);
  static TRef<IInterface> GetExtension(const TGUID& AGuid);
  static void SupprimerExtension(const TGUID& AGuid, bool AVerifierNonReferencee = false);
  static void ViderExtensions();
  static std::string FormatterExtensions();
};

// The accessor of a shared interface: nil when nothing is registered or off the main thread; EIntfCastError
// when the registered object does not implement it.
template <class I>
TRef<I> GetExtensionInterface() {
  const TRef<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(I::IID);
  if (!extension) return {};
  TRef<I> resultat = Supports<I>(extension);
  if (!resultat) throw EIntfCastError(DictionnaireExtensions_RS_InterfaceNonSupportee);
  return resultat;
}

// Declares an interface's accessor beside the interface: KORVO_ACCESSEUR_EXTENSION(GetInformationApplication,
// IInformationApplication).
#define KORVO_ACCESSEUR_EXTENSION(Nom, Interface) \
  inline ::korvo::TRef<Interface> Nom() { return ::korvo::GetExtensionInterface<Interface>(); }

}  // namespace korvo
