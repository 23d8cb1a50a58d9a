// Application services: IServiceKorvo (a named piece of regular main-thread work with an active flag) and
// TServiceKorvo with its object-list and interface-list forms.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/StockageDonnees.h"

namespace korvo {

class IServiceKorvo : public virtual IInterface {
  KORVO_INTERFACE(IServiceKorvo, "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}")
 public:
  virtual std::string GetNom() = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool actif) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool uneSeuleFois) = 0;
  // Runs the service; false when it was already running (re-entered).
  virtual bool Invoquer() = 0;
};

class IServiceObjets : public virtual IServiceKorvo {
  KORVO_INTERFACE(IServiceObjets, "{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}")
 public:
  virtual bool Ajouter(TObjet* objet) = 0;
  virtual bool Enlever(TObjet* objet) = 0;
  virtual int32_t Chercher(TObjet* objet) = 0;
};

class IServiceInterfaces : public virtual IServiceKorvo {
  KORVO_INTERFACE(IServiceInterfaces, "{F8BCB4C7-9BA5-4079-A002-0A0301413796}")
 public:
  virtual bool Ajouter(IInterface* interface) = 0;
  virtual bool Enlever(IInterface* interface) = 0;
};

// Receives the error (an error result) of a failed run.
using TypeProcSurErreurService = void(const TRef<IInterface>& erreur);

// Not freed at zero: its holder or owner frees it.
class TServiceKorvo : public TObjetInterfacable, public virtual IServiceKorvo {
  KORVO_CLASSE(TServiceKorvo, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceKorvo)
 public:
  // The store holds the items; the service frees it when the store's owner is the service.
  TServiceKorvo(std::string nom, TStockageDonnees* stockage);
  ~TServiceKorvo() override;

  std::string GetNom() override { return FNom; }
  bool GetServiceActif() override { return FActif; }
  void SetServiceActif(bool actif) override { FActif = actif; }
  bool GetInvoquerUneSeuleFois() override { return FUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool uneSeuleFois) override { FUneSeuleFois = uneSeuleFois; }
  // Cleans the store, processes the items, hands an error to the error handlers; false when re-entered.
  bool Invoquer() override;

  // The error handlers of this service.
  const TRef<IInvocateurMultiple<TypeProcSurErreurService>>& GetSurErreurService() const { return FSurErreur; }
  TStockageDonnees* GetStockage() const { return FStockage; }
  bool EnCours() const { return FEnCours; }

 protected:
  // Processes the items; answers the error result aggregating the failures, nil when all succeeded.
  virtual TRef<IInterface> Traiter() = 0;

 private:
  std::string FNom;
  bool FUneSeuleFois = false;
  bool FEnCours = false;
  bool FActif = false;
  TStockageDonnees* FStockage;
  TRef<IInvocateurMultiple<TypeProcSurErreurService>> FSurErreur;
};

// Items: the object list that the store gives (a TListeObjets).
class TServiceObjets : public TServiceKorvo, public virtual IServiceObjets {
  KORVO_CLASSE(TServiceObjets, TServiceKorvo)
  KORVO_INTERFACES(TServiceKorvo, IServiceObjets)
 public:
  using TServiceKorvo::TServiceKorvo;
  // Appends when absent (true when appended).
  bool Ajouter(TObjet* objet) override;
  // Takes the object out without freeing it (true when it was there).
  bool Enlever(TObjet* objet) override;
  int32_t Chercher(TObjet* objet) override;

 protected:
  TListeObjets* Objets() const;
};

// Items: the interface list that the store gives (a TListeInterfaces); with no store, the service makes an
// interface store of its own.
class TServiceInterfaces : public TServiceKorvo, public virtual IServiceInterfaces {
  KORVO_CLASSE(TServiceInterfaces, TServiceKorvo)
  KORVO_INTERFACES(TServiceKorvo, IServiceInterfaces)
 public:
  TServiceInterfaces(std::string nom, TStockageDonnees* stockage);
  bool Ajouter(IInterface* interface) override;
  bool Enlever(IInterface* interface) override;

 protected:
  TListeInterfaces* Interfaces() const;
};

}  // namespace korvo
