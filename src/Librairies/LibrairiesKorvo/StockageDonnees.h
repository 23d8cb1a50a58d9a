// Data stores of the application services: the item list of a service, shared or kept per thread (each
// thread's own list, the lists of ended threads taken over by the thread that cleans the store).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Librairies/LibrairiesKorvo/ListesObjets.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "platform/IdentiteThread.h"

namespace korvo {

class TStockageDonnees : public TObjet {
  KORVO_CLASSE(TStockageDonnees, TObjet)
 public:
  explicit TStockageDonnees(TObjet* proprietaire) : FProprietaire(proprietaire) {}
  TStockageDonnees(const TStockageDonnees&) = delete;
  TStockageDonnees& operator=(const TStockageDonnees&) = delete;
  // The data object (a list) of the caller.
  virtual TObjet* GetDonnees() = 0;
  virtual void Nettoyer() {}
  // The owner frees the store with itself.
  TObjet* GetProprietaire() const { return FProprietaire; }
  void SetProprietaire(TObjet* proprietaire) { FProprietaire = proprietaire; }

 private:
  TObjet* FProprietaire;
};

class TStockageInterfaces : public TStockageDonnees {
  KORVO_CLASSE(TStockageInterfaces, TStockageDonnees)
 public:
  using TStockageDonnees::TStockageDonnees;
  TObjet* GetDonnees() override { return &FInterfaces; }

 private:
  TListeInterfaces FInterfaces;
};

// A shared object list (one list whatever the thread).
class TStockageObjets : public TStockageDonnees {
  KORVO_CLASSE(TStockageObjets, TStockageDonnees)
 public:
  TStockageObjets(TObjet* proprietaire, bool possedeObjets) : TStockageDonnees(proprietaire), FObjets(possedeObjets) {}
  TObjet* GetDonnees() override { return &FObjets; }

 private:
  TListeObjets FObjets;
};

// One entry of a per-thread store: the thread's identity and its data object (owned by the store).
class TObjetDeThread : public TObjet {
  KORVO_CLASSE(TObjetDeThread, TObjet)
 public:
  TObjetDeThread(plateforme::TIdentiteThread thread, TObjet* objet) : FThread(std::move(thread)), FObjet(objet) {}
  bool GetEstThreadCourant() const { return FThread.EstCourante(); }
  bool GetEstThreadTermine() const { return FThread.EstTerminee(); }
  TObjet* Objet() const { return FObjet; }

 private:
  plateforme::TIdentiteThread FThread;
  TObjet* FObjet;
};

// The entries are keyed by the real identity of each thread, so each thread has its own data and the data
// of ended threads can be recognised and taken over.
class TStockageParThread : public TStockageDonnees {
  KORVO_CLASSE(TStockageParThread, TStockageDonnees)
 public:
  using TStockageDonnees::TStockageDonnees;
  // Frees the entries with the base behaviour; descendants whose LibererDonnees differs call LibererTout
  // in their own destructor.
  ~TStockageParThread() override { LibererTout(); }
  // The calling thread's data object, created on its first call.
  TObjet* GetDonnees() override;
  int32_t GetNombreThreads();
  // Takes the entries of ended threads out and hands their data to RecupererDonnees.
  void Nettoyer() override;

 protected:
  virtual TObjet* CreerDonnees() = 0;
  virtual void LibererDonnees(TObjet* donnees, bool threadCourant, bool threadTermine);
  virtual void RecupererDonnees(std::vector<TObjet*>& donnees);
  // Frees every entry through LibererDonnees (under the lock).
  void LibererTout();

 private:
  std::mutex FVerrou;
  std::vector<std::unique_ptr<TObjetDeThread>> FObjetsParThread;
};

// Each thread's data is an object list, owning its objects when asked.
class TStockageObjetsParThread : public TStockageParThread {
  KORVO_CLASSE(TStockageObjetsParThread, TStockageParThread)
 public:
  TStockageObjetsParThread(TObjet* proprietaire, bool possedeObjets)
      : TStockageParThread(proprietaire), FOwnsObjects(possedeObjets) {}
  ~TStockageObjetsParThread() override { LibererTout(); }

 protected:
  TObjet* CreerDonnees() override { return new TListeObjets(FOwnsObjects); }
  // A live thread's list is freed without its objects, which that thread may still use.
  void LibererDonnees(TObjet* donnees, bool threadCourant, bool threadTermine) override;
  // The objects of ended threads join the calling thread's list (each once).
  void RecupererDonnees(std::vector<TObjet*>& donnees) override;

 private:
  bool FOwnsObjects;
};

class TStockageInterfacesParThread : public TStockageParThread {
  KORVO_CLASSE(TStockageInterfacesParThread, TStockageParThread)
 public:
  using TStockageParThread::TStockageParThread;

 protected:
  TObjet* CreerDonnees() override { return new TListeInterfaces(); }
};

}  // namespace korvo
