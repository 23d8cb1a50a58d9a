// TInstanciateurBaseServeur: the data server's base instanciator. It builds a served planning base for a rank (the
// planning base and its stored base with every companion a served base has: change tracking, debug and compaction
// objects, external-file configuration, lock handler, delta-transfer skeleton, change broadcast, external-file
// provider, course-operation journal, last course operation, automatic tasks, exclusive-mode watcher, link and
// head-count caches, student-link queries, user synchronisation and, for rank 0, the recent-bases notifier), gives
// each reset base its local services and publishes the base of rank 0 to the network. ChargerBaseServie and
// LibererBaseServie are the entry points of the data server's module.
//
// Threads: main thread only, like the bases it builds. What it fetches from the extension registry must be
// registered before the first base is built: IServeur, IConsultationEtatModeExclusif, IGestionnaireInterlocuteurs
// (kind 1, for publication) and, when the server has them, IGestionUtilisateurConnecte, ISourceUtilisateurs,
// IGestionDernieresBasesOuvertes and the factories of FabriquesBaseServie.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "bases/InstanciateurBase.h"
#include "bases/ListeNetBases.h"

namespace korvo {

KORVO_RS(InstanciateurBaseServeur, VersionNonLue,
         "La base %s est de la version %s : ce serveur lit les bases des versions %s à %s");

class TBaseXiZK;
class TNetBaseZK;
class IDroitConversionBase;

class TInstanciateurBaseServeur : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurBaseServeur, TCustomInstanciateurBase)
 public:
  // `evenementsApplication`: the application's event manager (outlives the instanciator and its bases).
  // `inscrireProxies`: publishing registers the base's local services with the network.
  explicit TInstanciateurBaseServeur(TGestionnaireInvocateursMultiples& evenementsApplication,
                                     bool inscrireProxies = true);
  ~TInstanciateurBaseServeur() override;

  // ---- IInstanciateurBase ----
  // The objects of a served base for the rank (the rank is the one the stored base reports), then its first reset.
  void CreerObjetsBase(int32_t rang, std::unique_ptr<TBaseXi>& baseXi, TProprio<TNetBase>& netBase) override;

  // ---- IPersonnalisationNetBase ----
  // The base's local services; rank 0 is published (once: publishing the published base does nothing).
  void InitialiserBaseCreee(TNetBase* base) override;
  // Rank 0 is published after each reading.
  void PublierBaseSiPrincipale(TNetBase* base) override;
  std::unique_ptr<TListeNetFormatterClass> CreerListeFormatterClass() override;
  // Exclusive read-write: a served base's file is shared with nobody.
  std::vector<TypeModeOuvertureFichier> GetModesOuvertureFichier() override { return {GOF_LectureEcritureExclusive}; }
  std::unique_ptr<TFichierNetBase> CreerFichierParametres(TNetBase* base) override;
  // Takes up the external-file journal after a reading from the file.
  TRef<IObjetLectureNetBase> CreerObjetLecture(TNetBase* base) override;
  // A TSupSessionDeTravailServeur.
  std::unique_ptr<TNetSessionDeTravail> CreerSessionDeTravail(TNetBase* base, IControleBase* controle) override;
  // From the verification factory (nil without one).
  TRef<IVerificateurNetBase> CreerVerificateur(TBaseXi* baseXi) override;
  // The verification factory's repairs for a base read from a planning file (format kind 4); none otherwise.
  std::vector<std::unique_ptr<TListePatcheursNetBase>> GetPatcheurs(TNetBase* base) override;

  // The local-service list of a published base goes to the network's table of proxy lists (where the server's
  // application services stay registered beside it); the serialisation context goes to the interlocutor of kind 1.
  // Nil when no interlocutor of kind 1 is registered.
  TRef<IInterlocuteurPublication> GetInterlocuteurPublication() override;

  TGestionnaireInvocateursMultiples& EvenementsApplication() const { return FEvenementsApplication; }
  // The version of the file the next base built is to read (its stored tables registered in that version's
  // layouts); none: the program's.
  void SetVersionFichier(std::optional<TypeVersion> version) { FVersionFichier = std::move(version); }
  // Who may convert an older base on opening (not owned; nil: nobody), given to each base built.
  void SetDroitConversion(IDroitConversionBase* droit) { FDroitConversion = droit; }

 protected:
  TProprio<TNetBase> CreerNetBase(int32_t rang) override;

 private:
  class TPublication;

  TGestionnaireInvocateursMultiples& FEvenementsApplication;
  // The list registered in the network's table of proxy lists for the published base (not owned).
  TListeProxiesServicesInvocables* FListeInscrite = nullptr;
  std::optional<TypeVersion> FVersionFichier;
  IDroitConversionBase* FDroitConversion = nullptr;
};

// The data server's module's entry points (main thread only).
// Builds the served base of the rank through the list's default instanciator (which must be a
// TInstanciateurBaseServeur), its stored tables in the layouts of the file's version, and reads the file into it
// (exclusive read-write); a file of an older version is then converted in memory, to be written in the current
// version at its first save. Rank 0 is then published. Answers the reading's errors (nil when none). A failure that
// stops the reading raises, the rank being freed first.
// Before a served base is made to read that file: a version outside those read is refused (EExceptionNet, with the
// range read), the default instanciator's layouts are prepared for the file's version.
void PreparerLectureBaseServie(IListeNetBases& liste, const std::string& chemin);
[[nodiscard]] TRef<IResultat> ChargerBaseServie(IListeNetBases& liste, const std::string& chemin, int32_t rang = 0);
// The oldest and the newest versions of the base files a served base reads (three numbers): from the first version of
// the major three below the program's, to the program's.
std::pair<TypeVersion, TypeVersion> VersionsLuesBaseServie();
// Frees the base of the rank (unpublished first when published); nothing when the rank holds none.
void LibererBaseServie(IListeNetBases& liste, int32_t rang = 0);

// Makes the list the planning base's proxy list: the stored base's own (owned there), its local one and the
// in-memory base's.
void AttacherListeProxies(TNetBaseZK& netBase, TListeProxiesServicesInvocables* liste);

// Registers once the classes that travel with the service calls of a served base (generic proxies, parameter and
// article serialisers, the annex-data manager) and the factory of the planning bases' query objects. Called by the
// instanciator's constructor.
void InitialiserClassesBaseServie();

}  // namespace korvo
