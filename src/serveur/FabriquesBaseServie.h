// The factories through which the subsystems that are not part of the data server's runtime give a served planning
// base their objects: one interface per subsystem, registered in the extension registry by that subsystem. The served
// base's instanciator asks each at its step; without one registered, the step makes nothing. Main thread only.
#pragma once

#include <memory>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IVerificateurNetBase;
class TBaseXiZK;
class TListePatcheursNetBase;
class TListeProxiesServicesInvocables;
class TNetBase;

// Skinned controls and dialogs: the progress windows of the base's automatic tasks.
class IFabriqueProgressionBaseServie : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueProgressionBaseServie, "{5E0B7A26-93C1-4D48-A6F2-1B8D3E940C57}")
 public:
  // The progress instanciator handed to the automatic tasks (nil: none).
  virtual TRef<IInterface> CreerInstanciateurProgression() = 0;

 protected:
  ~IFabriqueProgressionBaseServie() = default;
};

// Base verification and repair: the verifier of a served base and the repairs made after reading its file.
class IFabriqueVerificationBaseServie : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueVerificationBaseServie, "{A83C1F57-2E64-4B90-8D1A-C5F7092E6B34}")
 public:
  // The verifier of the planning base (verifiable kind 4, its selection flag cleared); nil: none.
  virtual TRef<IVerificateurNetBase> CreerVerificateur(TBaseXiZK& baseXi) = 0;
  // The repairs made right after the planning base's file is read; `rapportSeul`: broken references are only
  // reported (a base opened to be looked at). Nil: none.
  virtual std::unique_ptr<TListePatcheursNetBase> CreerPatcheurs(TBaseXiZK& baseXi, bool rapportSeul) = 0;

 protected:
  ~IFabriqueVerificationBaseServie() = default;
};

// Backups, archives and scheduled tasks: the base's two automatic closing tasks and its automatic tasks, each given
// to the planning base (owned there).
class IFabriqueTachesBaseServie : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueTachesBaseServie, "{2B6E94D1-7C3A-4F05-9E8B-D1406A5C73F2}")
 public:
  virtual void CreerTachesClotureAutomatique(TNetBase* netBase, TBaseXiZK& baseXi) = 0;
  // `progression`: what the skinned-controls factory gave (nil without it).
  virtual void CreerTachesAuto(TNetBase* netBase, TBaseXiZK& baseXi, TRef<IInterface> progression) = 0;

 protected:
  ~IFabriqueTachesBaseServie() = default;
};

// Web-client service: the web-client data-entry service and the tests service of a served base.
class IFabriqueServiceClientWeb : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueServiceClientWeb, "{C6D1280F-4A97-4E3B-B5C2-7F9E31D84A60}")
 public:
  virtual void CreerServiceSaisieWeb(TListeProxiesServicesInvocables* liste, TNetBase* netBase, TBaseXiZK& baseXi) = 0;
  // Creates the tests service in the base's local services (it registers its proxy there).
  virtual void CreerServiceTests(TListeProxiesServicesInvocables* liste, TNetBase* netBase, TBaseXiZK& baseXi) = 0;

 protected:
  ~IFabriqueServiceClientWeb() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetFabriqueProgressionBaseServie, IFabriqueProgressionBaseServie)
KORVO_ACCESSEUR_EXTENSION(GetFabriqueVerificationBaseServie, IFabriqueVerificationBaseServie)
KORVO_ACCESSEUR_EXTENSION(GetFabriqueTachesBaseServie, IFabriqueTachesBaseServie)
KORVO_ACCESSEUR_EXTENSION(GetFabriqueServiceClientWeb, IFabriqueServiceClientWeb)

}  // namespace korvo
