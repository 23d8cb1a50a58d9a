// TAgentPurgeRepertoireSauvegarde: deletes, in a thread of its own ("Thread agent purge"), the old "*.sauv"
// backups of a folder, keeping the newest of each name stem and every backup of the protected stem (the base
// being backed up); TypeInfoSauvegarde, TListInfoSauvegarde and their comparer describe the files found.
// TFabriqueAgentPurge makes the agents of the application-state controller. The setters and Demarrer are called
// on the main thread; the purge runs on the agent's thread, which posts its journal lines to the main loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/I_AgentPurge.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(AgentPurge, Categorie, "Sauvegarde");
KORVO_RS(AgentPurge, Supprime, "Purge : sauvegarde supprimée");
KORVO_RS(AgentPurge, EchecSuppression, "Purge : échec de la suppression");

struct TypeInfoSauvegarde {
  std::string FNom;      // the file name as found
  std::string FRadical;  // the name without extension minus its two-character number
  TDateTime FDateModification;
  void SetNom(const std::string& ANom);
};

class TListInfoSauvegarde {
 public:
  // Case-insensitive comparison of the stems.
  static int32_t CompareRadical(const std::string& A, const std::string& B);
  void Ajouter(TypeInfoSauvegarde AInfo) { FElements.push_back(std::move(AInfo)); }
  // By stem, then by increasing date.
  void Trier();
  int32_t Count() const { return static_cast<int32_t>(FElements.size()); }
  const TypeInfoSauvegarde& operator[](int32_t i) const { return FElements.at(static_cast<size_t>(i)); }

 private:
  std::vector<TypeInfoSauvegarde> FElements;
};

class TComparerListInfoSauvegarde {
 public:
  static int32_t Comparer(const TypeInfoSauvegarde& A, const TypeInfoSauvegarde& B);
};

class TAgentPurgeRepertoireSauvegarde : public TObjetInterfacable, public virtual IAgentPurgeRepertoireSauvegarde {
  KORVO_CLASSE(TAgentPurgeRepertoireSauvegarde, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAgentPurgeRepertoireSauvegarde)
 public:
  // A stem other than the protected one is purged only when its newest backup is older than this (days): a
  // base that still backs up into a shared folder keeps its rotating files.
  static constexpr double AgeMinimalAutreRadical = 1.0;

  explicit TAgentPurgeRepertoireSauvegarde(bool libererAZero = true) : TObjetInterfacable(libererAZero) {}
  // Asks a running purge to stop and waits for its thread.
  ~TAgentPurgeRepertoireSauvegarde() override;

  // Ignored while a purge runs.
  void SetRepertoire(const std::string& repertoire) override;
  void SetNomSauvegarde(const std::string& nom) override;
  // Starts a purge unless one runs (the request is then dropped).
  void Demarrer() override;

  bool EnCours() const { return FLock.load(); }
  // Waits for the last purge's thread (tests, shutdown).
  void Attendre();
  // The names a purge of the folder would delete (the selection alone, on the calling thread).
  static std::vector<std::string> SelectionnerSauvegardesASupprimer(const TListInfoSauvegarde& AListe,
                                                                    const std::string& ANomSauvegarde,
                                                                    TDateTime AMaintenant,
                                                                    const std::atomic<bool>* AArret = nullptr);
  static TListInfoSauvegarde ChercherSauvegardes(const std::string& ARepertoire,
                                                 const std::atomic<bool>* AArret = nullptr);

 protected:
  // Removes a regular file, never through a link (on the agent's thread); the error text, empty on success.
  virtual std::string SupprimerFichier(const std::string& AChemin);

 private:
  void ExecuterPurge(std::string ARepertoire, std::string ANom);

  std::mutex FSectionCritique;
  std::atomic<bool> FLock{false};
  std::atomic<bool> FArret{false};
  std::thread FThreadAgent;
  std::string FRepertoirePurge;
  std::string FNomSauvegarde;
};

class TFabriqueAgentPurge : public TObjetInterfacable, public virtual IFabriqueAgentPurge {
  KORVO_CLASSE(TFabriqueAgentPurge, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueAgentPurge)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  TRef<IAgentPurgeRepertoireSauvegarde> CreerAgentPurge() override;
};

}  // namespace korvo
