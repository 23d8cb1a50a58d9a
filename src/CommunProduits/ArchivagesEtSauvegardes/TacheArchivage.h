// The daily archive of a published base: TTacheArchivageCP/ZK, a backup-like task fired once a day at the archive
// time, and TArchivageBaseCP/ZK, the object it saves, which writes a complete archive of the base into a day folder
// "Y-M-D" of the archive folder, keeps the configured number of day folders, records the next date, and writes its
// trace to the event journal. Main thread only (the task's timer, the parameter notifications).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/TacheSauvegarde.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "serveur/I_ControleurEtatApplication.h"

namespace korvo {

class TNetBase;
class TPublisher;
class IServeur;

KORVO_RS(ArchivageCP, EtSauvegardePbArchivage, "Le répertoire d'archivage n'a pas été trouvé : l'archivage a échoué !");
KORVO_RS(ArchivageCP, EtSauvegardePbSurvenuLorsDestruction,
         "Un problème est survenu lors de la destruction d'anciennes archives !");
KORVO_RS(ArchivageCP, ArchivageEnCours, "Archivage en cours");
KORVO_RS(ArchivageCP, EvtArchivageSucces, "Succès archivage");
KORVO_RS(ArchivageCP, EvtArchivageErreur, "Echec archivage");
KORVO_RS(ErreurEtatApplication, RepertoireArchivageLectureSeule,
         "Le répertoire de destination de l'archivage n'est pas accessible");

// The day folder's name "Y-M-D" (no leading zeros), and its reading (false for any other name).
std::string NomDossierJourArchive(TDateTime date);
bool LireDossierJourArchive(const std::string& nom, TDateTime& date);

class TTacheArchivageCP : public TTacheSauvegarde, public virtual IControleEtatApplication {
  KORVO_CLASSE(TTacheArchivageCP, TTacheSauvegarde)
  KORVO_INTERFACES(TTacheSauvegarde, IControleEtatApplication)
 public:
  // Own-timer mode, inactive; AppliquerParametres follows every change of the parameter block (when the block has a
  // publisher). `ABase` gives the base file and its loaded state (nil: SetFichierBase names the file,
  // for a base served elsewhere); `APublisher` receives the failure events (may be nil).
  TTacheArchivageCP(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase,
                    TParametresCPArchivage* AParametres, TPublisher* APublisher = nullptr);
  // Stops following the parameters.
  ~TTacheArchivageCP() override;

  // The schedule: one day, first date today at the archive time (tomorrow when it has passed); the active state
  // kept. Run when the base has been read and on every change of the parameters.
  virtual void AppliquerParametres();
  // The archive folder (the default one made when empty) must be writable while archiving is active, when the
  // context asks for the check.
  void VerifierActivation(TContexteActivation& contexte) override;

  std::string GetFichierBase() const;
  void SetFichierBase(const std::string& fichier) { FFichierBase = fichier; }
  // The stored base is going: no further run.
  void OublierBase() {
    FBase = nullptr;
    FFichierBase.clear();
  }
  TParametresCPArchivage* GetParametres() const { return FParametres; }
  TPublisher* GetPublisher() const { return FPublisher; }
  bool GetEchec() const { return FEchec; }
  void SetEchec() { FEchec = true; }
  // Records the parameters after a scheduled run (the next date); by default through the block's setters.
  std::function<void(const TypeParametresArchivage&)> EnregistrerParametres;

 protected:
  // Not locked, active, and the base loaded (or a base file named).
  bool PeutSauvegarder() override;
  void TraiterException(const Exception& E) override;
  void TraiterErreurs(IErreur*) override {}

 private:
  TNetBase* FBase;
  TParametresCPArchivage* FParametres;
  TPublisher* FPublisher;
  std::string FFichierBase;
  bool FEchec = false;
};

struct TEvenementChangementActivationTcp;

class TTacheArchivageZK : public TTacheArchivageCP {
  KORVO_CLASSE(TTacheArchivageZK, TTacheArchivageCP)
 public:
  // Also follows the server's activation changes.
  TTacheArchivageZK(TGestionnaireInvocateursMultiples* AGestionnaire, IServeur* AServeur, TNetBase* ABase,
                    TParametresCPArchivage* AParametres, TPublisher* APublisher = nullptr);
  ~TTacheArchivageZK() override;
  // Then active exactly when the server is and archiving is set.
  void AppliquerParametres() override;
  void SurChangementActivation(const TEvenementChangementActivationTcp&) { AppliquerParametres(); }

 private:
  IServeur* FServeur;
};

class TArchivageBaseCP : public TObjetInterfacable, public virtual ISauvegardable {
  KORVO_CLASSE(TArchivageBaseCP, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  // Create with CreerRef: adds itself to the task's objects to save and follows the parameter block's changes
  // (DetruireAnciennesArchivesSiBesoin).
  explicit TArchivageBaseCP(TTacheArchivageCP* ATache);
  void ApresConstruction() override;
  // Takes itself off the task and the parameters (the owner calls it before freeing the task).
  void Detacher();

  // Publishes ["ETATAPPLICATION", "ECA_EchecArchivage"] with the message (the date, "dd/mm/yyyy").
  void SignalerErreur(const std::string& AMessage) override;
  // The scheduled run: archives when due, records the next date, journals the trace.
  void Sauvegarder(TRef<IErreur>& AErreur) override;
  // An archive now; the schedule untouched.
  void ArchiverManuellement();
  // One archive into today's day folder; false only when a folder could not be made or reached.
  bool Archiver(std::vector<std::string>& ATraces);
  // Removes the oldest day folders beyond the number kept (only folders holding nothing but archive files).
  void DetruireAnciennesArchivesSiBesoin();

  virtual bool ConstruireArchive(const std::string& AFichierZip, std::string& AMessage) = 0;
  // The text of the last journal entry written with the trace of a run.
  const std::string& GetDerniereTrace() const { return FDerniereTrace; }

 protected:
  TTacheArchivageCP* FTache;

 private:
  void Journal(const std::string& APriorite, const std::string& AInfos, const std::string& ADetail, uint32_t ANiveau);
  std::string FDerniereTrace;
};

class TArchivageBaseZK : public TArchivageBaseCP {
  KORVO_CLASSE(TArchivageBaseZK, TArchivageBaseCP)
 public:
  using TArchivageBaseCP::TArchivageBaseCP;
  // A complete archive: photos, templates and attached documents as set, never the archived letters, always the
  // journal and the profiles. False with the error's message on failure.
  bool ConstruireArchive(const std::string& AFichierZip, std::string& AMessage) override;
  // The journal file and the profiles' source (empty: the registered ones).
  std::string FichierJournal;
  std::function<std::string()> SourceProfils;
};

}  // namespace korvo
