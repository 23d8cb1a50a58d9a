// Holders of one application service: TSingletonService<Soi> creates the service on first need, registers it
// with the application services and frees it at process end. Soi provides
//   static TServiceKorvo* CreerService();           // the service, with its store
//   static constexpr TServicesApplication::TypeGenreService Genre;
//   static constexpr TServicesApplication::TypePriorite Priorite;
//   static constexpr bool ActifALEnregistrement;
#pragma once

#include <string>
#include <utility>

#include "Librairies/LibrairiesKorvo/ServicesApplication.h"

namespace korvo {

template <class Soi, class TService = TServiceKorvo>
class TSingletonService : public TClasseFinalisable {
 public:
  // The service; created and registered when absent and `creer` is true, nullptr otherwise.
  static TService* GetService(bool creer) {
    if (!gService && creer) {
      TService* service = Soi::CreerService();
      if (TStockageDonnees* stockage = service->GetStockage(); stockage && !stockage->GetProprietaire())
        stockage->SetProprietaire(service);
      gService = service;
      TServicesApplication::Ajouter(service, Soi::Genre, Soi::Priorite, Soi::ActifALEnregistrement);
      InscrireFinalisation(&Finaliser);
    }
    return gService;
  }
  static std::string GetNom() { return GetService(true)->GetNom(); }
  static bool GetServiceActif() {
    TService* s = GetService(false);
    return s && s->GetServiceActif();
  }
  static void SetServiceActif(bool actif) {
    if (TService* s = GetService(actif)) s->SetServiceActif(actif);
  }
  static bool GetInvoquerUneSeuleFois() {
    TService* s = GetService(false);
    return s && s->GetInvoquerUneSeuleFois();
  }
  static void SetInvoquerUneSeuleFois(bool uneSeuleFois) {
    if (TService* s = GetService(uneSeuleFois)) s->SetInvoquerUneSeuleFois(uneSeuleFois);
  }
  static bool Invoquer() { return GetService(true)->Invoquer(); }
  // The service's error handlers (the service is created first).
  static TRef<IInvocateurMultiple<TypeProcSurErreurService>> GetSurErreurService() {
    return GetService(true)->GetSurErreurService();
  }
  static void Finaliser() {
    if (TService* service = std::exchange(gService, nullptr)) {
      TServicesApplication::Enlever(service);
      service->Liberer();
    }
  }

 private:
  static inline TService* gService = nullptr;
};

template <class Soi, class TService = TServiceObjets>
class TSingletonServiceObjets : public TSingletonService<Soi, TService> {
  using TBase = TSingletonService<Soi, TService>;

 public:
  static bool Ajouter(TObjet* objet) { return TBase::GetService(true)->Ajouter(objet); }
  static bool Enlever(TObjet* objet) {
    TService* s = TBase::GetService(false);
    return s && s->Enlever(objet);
  }
  static int32_t Chercher(TObjet* objet) {
    TService* s = TBase::GetService(false);
    return s ? s->Chercher(objet) : -1;
  }
};

template <class Soi, class TService = TServiceInterfaces>
class TSingletonServiceInterfaces : public TSingletonService<Soi, TService> {
  using TBase = TSingletonService<Soi, TService>;

 public:
  static bool Ajouter(IInterface* interface) { return TBase::GetService(true)->Ajouter(interface); }
  static bool Enlever(IInterface* interface) {
    TService* s = TBase::GetService(false);
    return s && s->Enlever(interface);
  }
};

}  // namespace korvo
