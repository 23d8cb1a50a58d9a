// TSauvegardeBaseCP: what a backup task saves: a complete copy of its stored base as the rotating file
// "<stem>NN.sauv" of the backup folder, written through a temporary file renamed over the previous one once whole,
// the last backup's counter and date recorded in the base's settings, the outcome in the event journal, a failure
// told to the administrators ("ETATAPPLICATION"/"ECA_EchecSauvegarde") and the purge of old backups asked before a
// file is replaced. Main thread only, like its task.
#pragma once

#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/TacheSauvegardeCP.h"

namespace korvo {

KORVO_RS(SauvegardeBaseCP, RepertoireInaccessible,
         "Impossible d'accéder ou de créer le  répertoire de sauvegarde '%s'.");
KORVO_RS(SauvegardeBaseCP, ErreurSauvegarder, "Erreur TSauvegardeBase.Sauvegarder : ");
KORVO_RS(SauvegardeBaseCP, Succes, "Succès sauvegarde");
KORVO_RS(SauvegardeBaseCP, Echec, "Echec sauvegarde");

class TSauvegardeBaseCP : public TObjetInterfacable, public virtual ISauvegardable {
  KORVO_CLASSE(TSauvegardeBaseCP, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  // Joins the task's list (the task outlives it); freed by its owner, it leaves the list.
  explicit TSauvegardeBaseCP(TTacheSauvegardeCP* ATache);
  ~TSauvegardeBaseCP() override;

  // Publishes the failure (its time, "hh:mm") on the planning base's publisher.
  void SignalerErreur(const std::string& AMessage) override;
  // One backup, numbered by the task's counter (set back to 1 past the frequency). A folder that cannot be made
  // answers the error and changes nothing; a copy that fails is journalled and still recorded in the settings.
  void Sauvegarder(TRef<IErreur>& AErreur) override;

  // The path of the last backup written or tried.
  const std::string& GetChemin() const { return FChemin; }
  // The companion extensions copied beside a backup: the base's, but ".sauv" (the backup's own name).
  static std::vector<std::string> ExtensionsCompagnons();

 private:
  // True when the copy is whole on disk.
  bool EcrireSauvegarde(TDateTime ADebut);
  void Journaliser(const TChaineRessource& APriorite, const std::string& AInfos, const std::string& ADetail);
  void SignalerEchec();

  TTacheSauvegardeCP* FTache;
  std::string FChemin;
};

}  // namespace korvo
