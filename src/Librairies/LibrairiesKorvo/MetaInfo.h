// The meta-information registry: one extensible meta-information object per registered interface (by GUID
// and name) and per class (on first request, chained to its parent), found again by name or GUID.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IMetaInfoClasse;

class IMetaInfo : public virtual IInterfaceExtensible {
  KORVO_INTERFACE(IMetaInfo, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}")
 public:
  virtual std::string GetNom() = 0;
};

class IMetaInfoClasse : public virtual IMetaInfo {
  KORVO_INTERFACE(IMetaInfoClasse, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}")
 public:
  virtual TClasse GetClasse() = 0;
  // Nil for the root class.
  virtual TRef<IMetaInfoClasse> GetMetaInfoParente() = 0;
};

class IAvecMetaInfoClasse : public virtual IInterface {
  KORVO_INTERFACE(IAvecMetaInfoClasse, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
 public:
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

class IGuidMetaInfo : public virtual IInterface {
  KORVO_INTERFACE(IGuidMetaInfo, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}")
 public:
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& guid) = 0;
  virtual bool GetGuidAffecte() = 0;
  virtual void SetGuidAffecte(bool affecte) = 0;
};

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IGuidMetaInfo,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  KORVO_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
  KORVO_INTERFACES(TObjetInterfacableExtensible, IGuidMetaInfo, IAvecMetaInfoClasse, IMetaInfo)
 public:
  TMetaInfo(const TGUID& guid, bool guidAffecte, std::string nom);
  std::string GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& guid) override { FGuid = guid; }
  bool GetGuidAffecte() override { return FGuidAffecte; }
  void SetGuidAffecte(bool affecte) override { FGuidAffecte = affecte; }
  // The meta-information of this object's own class.
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;
  // An extension attached (an alias, an instanciator) changes what a name read may answer: the registry's
  // generation moves on.
  bool AttacherExtension(const TGUID& guid, IAvecConteneur* extension) override;

 private:
  TGUID FGuid;
  bool FGuidAffecte;
  std::string FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  KORVO_CLASSE(TMetaInfoClasse, TMetaInfo)
  KORVO_INTERFACES(TMetaInfo, IMetaInfoClasse)
 public:
  TMetaInfoClasse(std::string nom, TClasse classe, TRef<IMetaInfoClasse> parente);
  std::string GetNom() override { return TMetaInfo::GetNom(); }
  TClasse GetClasse() override { return FClasse; }
  TRef<IMetaInfoClasse> GetMetaInfoParente() override { return FParente; }

 private:
  TClasse FClasse;
  TRef<IMetaInfoClasse> FParente;
};

// The registry's two tables.
class TListeMetaInfo : public TObjet {
  KORVO_CLASSE(TListeMetaInfo, TObjet)
 public:
  TRef<IMetaInfo> GetMetaInfo(const TGUID& guid, std::string_view nom, const std::vector<std::string_view>& alias);
  TRef<IMetaInfoClasse> GetMetaInfoClasse(TClasse classe);
  TRef<IMetaInfo> GetMetaInfoParNom(std::string_view nom);
  TGUID GetGuidMetaInfo(IMetaInfo* metaInfo);
  // The meta-information registered under the GUID, nil when none (no registration).
  TRef<IMetaInfo> ChercherParGuid(const TGUID& guid) const;

 private:
  std::vector<TRef<IMetaInfo>>& ListeDuNom(std::string_view nom);
  std::unordered_map<std::string, std::vector<TRef<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, TRef<IMetaInfo>> FAssocGuidInterface;
};

// The holder of the one registry and of its lock. Every operation may be called on any thread: each takes the
// registry's lock (recursive) for its own duration; callers that resolve a name and create its object take it
// around the whole sequence with EntrerSectionCritique / SortirSectionCritique.
class TSingletonMetaInfo : public TClasseFinalisable {
 public:
  // The meta-information of an interface: the one registered under the GUID, else a new one registered under
  // the GUID, the name and each alias (the name and aliases are ignored when the GUID is known).
  static TRef<IMetaInfo> GetMetaInfo(const TGUID& guid, std::string_view nom,
                                     const std::vector<std::string_view>& alias = {});
  // The meta-information of a class, created on first request with its parents'; nil for a nil class.
  static TRef<IMetaInfoClasse> GetMetaInfoClasse(TClasse classe);
  // The meta-information registered under the name (any case) when exactly one has it, else nil.
  static TRef<IMetaInfo> GetMetaInfoParNom(std::string_view nom);
  // The GUID of a meta-information, giving it a new one when it has none.
  static TGUID GetGuidMetaInfo(IMetaInfo* metaInfo);
  // Changes whenever what a name resolves to may change: a meta-information registered, an extension attached to
  // one, the registry finalised. A memo of names read is valid while it stays the same.
  static uint64_t Generation();

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();

  static void Finaliser();

 private:
  static TListeMetaInfo& Liste();
};

// Holds the registry's lock for a scope.
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// Registers an interface that travels through the formatters under its GUID and name:
// RegistrerInterface<IFoo>() in the initialisation function of the unit that declares IFoo.
template <class I>
TRef<IMetaInfo> RegistrerInterface(const std::vector<std::string_view>& alias = {}) {
  return TSingletonMetaInfo::GetMetaInfo(I::IID, I::NomInterface, alias);
}

// The extension of a meta-information registered under the interface I, nil when absent.
template <class I>
TRef<I> ExtensionMetaInfo(IInterface* metaInfo) {
  return Supports<I>(metaInfo);
}

// Upper-case form of a registered name (the registry's key).
std::string NomMetaInfoMajuscules(std::string_view nom);

}  // namespace korvo
