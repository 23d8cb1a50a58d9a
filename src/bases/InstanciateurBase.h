// IInstanciateurBase and TCustomInstanciateurBase: the makers of stored bases (the stored base and its in-memory
// base for a rank) and the publication of the served base; IInterlocuteurPublication, the side of the network
// layer that a published base is registered with.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/I_PersonnalisationNetBase.h"
#include "bases/NetBase.h"
#include "serialisation/ContexteSerialisation.h"
#include "tables/BaseXi.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

KORVO_RS(InstanciateurBase, PublierDeuxBases, "Impossible de publier deux bases");

// Where the invocable services of a published base are reached from the network.
class IInterlocuteurPublication : public virtual IInterface {
  KORVO_INTERFACE(IInterlocuteurPublication, "{0E57C3A9-4B21-4D8F-A6C3-19F2E8B7D540}")
 public:
  // Registers the proxy list of a base's invocable services (nil unregisters the previous one).
  virtual void InscrireListeProxies(TListeProxiesServicesInvocables* liste) = 0;
  // The context in which received orders are read (nil when no base is published).
  virtual void SetContexteSerialisation(IContexteSerialisation* contexte) = 0;
};

class IInstanciateurBase : public virtual IInterface {
  KORVO_INTERFACE(IInstanciateurBase, "{2F8A6D13-95C4-4E7B-B0D2-7C1E4A9F6385}")
 public:
  // The stored base of a rank and its in-memory base (either may be left nil).
  virtual void CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi, TProprio<TNetBase>& netBase) = 0;
  virtual TNetBase* GetBasePubliee() = 0;
  // Nothing when the base is already published; "Impossible de publier deux bases" when another one is; nil
  // unpublishes.
  virtual void PublierBase(TNetBase* base) = 0;

 protected:
  ~IInstanciateurBase() = default;
};

// The base of instanciators. Defaults: the base's own formatter classes and serialisation context, the opening mode
// GOF_LectureEcriture, no publication interlocutor, no parameters file, a TNetSessionDeTravail, no patchers, no
// reading object, no verifier. The verifier is attached as the objects are built.
class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IInstanciateurBase,
                                 public virtual IPersonnalisationNetBase {
  KORVO_CLASSE(TCustomInstanciateurBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInstanciateurBase, IPersonnalisationNetBase)
 public:
  // With `inscrireProxies`, publishing registers the base's proxy list with the publication interlocutor.
  explicit TCustomInstanciateurBase(bool inscrireProxies = false)
      : TObjetInterfacable(true), FInscrireProxies(inscrireProxies) {}

  // ---- IInstanciateurBase ----
  // Builds the stored base (CreerNetBase) and the in-memory base (CreerBaseXi), hands the hooks to the stored
  // base and runs InitialiserBaseCreee.
  void CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi, TProprio<TNetBase>& netBase) override;
  TNetBase* GetBasePubliee() override { return FBasePubliee; }
  void PublierBase(TNetBase* base) override;

  // ---- IPersonnalisationNetBase ----
  void InitialiserBaseCreee(TNetBase*) override {}
  void PublierBaseSiPrincipale(TNetBase*) override {}
  // Unpublishes the base when it is the published one.
  void DepublierBase(TNetBase* base) override;
  void FermetureBase(TNetBase*, bool) override {}
  std::unique_ptr<TListeNetFormatterClass> CreerListeFormatterClass() override { return nullptr; }
  std::vector<TypeModeOuvertureFichier> GetModesOuvertureFichier() override { return {GOF_LectureEcriture}; }
  bool Finaliser(TNetBase*) override { return true; }
  TRef<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override { return nullptr; }
  std::unique_ptr<TFichierNetBase> CreerFichierParametres(TNetBase*) override { return nullptr; }
  // A TNetSessionDeTravail.
  std::unique_ptr<TNetSessionDeTravail> CreerSessionDeTravail(TNetBase* base, IControleBase* controle) override;
  std::vector<std::unique_ptr<TListePatcheursNetBase>> GetPatcheurs(TNetBase*) override { return {}; }
  TRef<IObjetLectureNetBase> CreerObjetLecture(TNetBase*) override { return nullptr; }
  TRef<IVerificateurNetBase> CreerVerificateur(TBaseXi*) override { return nullptr; }

  // The network side a published base is registered with (nil: none).
  virtual TRef<IInterlocuteurPublication> GetInterlocuteurPublication() { return nullptr; }

 protected:
  virtual TProprio<TNetBase> CreerNetBase(int32_t rang) = 0;
  virtual std::unique_ptr<TBaseXi> CreerBaseXi(int32_t rang) { return nullptr; }
  // The proxy list of a base's invocable services (that of its in-memory base when it is transactional).
  virtual TListeProxiesServicesInvocables* ListeProxiesDe(TNetBase* base);

 private:
  TNetBase* FBasePubliee = nullptr;
  bool FInscrireProxies;
};

// Given by the list of loaded bases to whoever reads a base file beside the served one.
class IFournisseurInstanciateurBaseAuxiliaire : public virtual IInterface {
  KORVO_INTERFACE(IFournisseurInstanciateurBaseAuxiliaire, "{9D3E5B27-1C8A-4F6E-B2D4-08A7C5E1F963}")
 public:
  // A fresh instanciator of auxiliary bases (nil when none is set).
  virtual TRef<IInstanciateurBase> CreerInstanciateurBaseAuxiliaire() = 0;

 protected:
  ~IFournisseurInstanciateurBaseAuxiliaire() = default;
};

}  // namespace korvo
