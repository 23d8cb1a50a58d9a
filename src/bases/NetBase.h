// TNetBase: the stored base: its data blocks and their file, versions, identity, state set, events, reading
// (from a file or from bytes, with commands replayed), full writing, copies, command appending, closing; and
// the companion files of a base (ExtensionsFichiersBase).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "bases/CompresseurZip.h"
#include "bases/ControleBase.h"
#include "bases/ConvertisseursNet.h"
#include "bases/I_DebugNetBase.h"
#include "bases/I_PersonnalisationNetBase.h"
#include "bases/I_Verifiable.h"
#include "bases/ListePatcheursNetBase.h"
#include "bases/NetSessionDeTravail.h"
#include "bases/moteur/CommandeModification.h"
#include "bases/moteur/CompactageNetBase.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/FichierNetBase.h"
#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"
#include "bases/moteur/I_BaseFichier.h"
#include "bases/moteur/I_GestionSqueletteNetBase.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/NetDonnee.h"
#include "serialisation/ContexteSerialisation.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

KORVO_RS(NetBase, LectureUlterieureImpossible, "Lecture de base ultérieure impossible");
KORVO_RS(NetBase, FichierNexistePas, "Le fichier n'existe pas !");
KORVO_RS(NetBase, FichierUtilise, "Le fichier est utilisé par un autre processus");
KORVO_RS(NetBase, FichierInvalide, "Fichier invalide");

// The answers of TNetBase::ControlerVersionFichier.
inline constexpr int32_t kLectureAcceptee = 1;
inline constexpr int32_t kLectureRefusee = -1;
inline constexpr int32_t kLectureSansAvis = 0;
KORVO_RS(NetBase, ErreurLectureBase, "Erreur lecture base");
KORVO_RS(NetBase, CopieSurOriginal,
         "Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (%s)");
KORVO_RS(NetBase, ErreurRenommage, "Erreur de renommage du fichier %s en %s");
KORVO_RS(NetBase, ErreurConvertisseurs, "CONVERTISSEURS TraiterPostLecture");
KORVO_RS(NetBase, ErreurRenommageRepertoire, "Echec lors du renommage du répertoire associé à la base");
KORVO_RS(NetBase, ErreurPatcheur, "Erreur patcheur");
KORVO_RS(NetBase, BaseHorsService,
         "La base %s est hors service : elle n'a pas pu être relue de son fichier (%s) ; aucune écriture ni "
         "sauvegarde n'est plus acceptée");

// Events of a stored base; the order is fixed.
enum TypeEvenementNetBase : uint8_t {
  evt_NomBaseChange,
  evt_ChargementBaseChange,
  evt_AvantLectureDonnees,
  evt_FinLectureDonnees,
  evt_FinLectureBase,
  evt_FinLectureParametresUtilisateurs,
  evt_DebutEnregistrerSous,
  evt_FinEnregistrerSous,
  evt_DebutEnregistrer,
  evt_FinEnregistrer,
  evt_AvantEcritureBase,
  evt_AvantFermetureBase,
  evt_DestructionBase,
  evt_ReussiteEcritureBase,
  evt_EchecEcritureBase
};

class TNetBase;
class TNetXi;
class TXiClientServeur_;
using TInvocateurEvenementNetBase = IInvocateurMultiple<void(TNetBase*, TypeEvenementNetBase)>;

// The states of a base (TypeEtatNetBase) are declared with the file engine (bases/moteur/I_BaseFichier.h).

// The companion files of a base, beside it with the same name: ".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb",
// ".arch", ".cfg", ".sauv", ".~zek".
const std::array<std::string_view, 10>& ExtensionsFichiersBase();

class TNetBase : public TObjetInterfacable,
                 public virtual IContexteSerialisation,
                 public virtual IControleBase,
                 public IBaseFichier {
  KORVO_CLASSE(TNetBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IContexteSerialisation, IControleBase)
 public:
  // The program's schema version (written in headers) and the extension of the base's file.
  explicit TNetBase(TypeVersion versionProgramme = TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"),
                    std::string extension = ".zek", int32_t rang = 0);
  ~TNetBase() override;

  // ---- Build steps (a descendant runs the inherited step first) ----
  virtual void CreerNetDonnees() {}
  virtual void CreerNetParametres() {}

  // ---- Data blocks (owned by the base, registered with its file in order) ----
  TCustomNetDonnee* AjouterNetDonnee(std::unique_ptr<TCustomNetDonnee> donnee);
  template <class T, class... Args>
  T* CreerNetDonnee(Args&&... args) {
    return static_cast<T*>(AjouterNetDonnee(
        std::unique_ptr<TCustomNetDonnee>(korvo::Creer<T>(this, std::forward<Args>(args)...).release())));
  }
  // The name is translated by the current formatter for the version read.
  TCustomNetDonnee* GetNetDonneeParNom(std::string_view nom) override;
  // Frees every block, last registered first (a descendant whose blocks serve its own tables calls it in its
  // destructor).
  void LibererNetDonnees();
  int32_t NombreNetDonnees() const { return static_cast<int32_t>(FNetDonnees.size()); }
  TCustomNetDonnee* GetNetDonnee(int32_t indice) const { return FNetDonnees.at(static_cast<size_t>(indice)).get(); }

  // Registers the stored adapter of an in-memory table when the base's version reaches `depuis` (empty: always):
  // creates it (base, stored key, table), gives it the converter dictionary and answers it. Otherwise the
  // table keeps no stored delegate (it hands out its identifiers itself) and nil is answered.
  template <class TAdaptateur, class TTable>
  TAdaptateur* InscrireTable(TTable* table, std::vector<uint8_t> depuis, std::string cle) {
    if (!depuis.empty() && TypeVersion::ComparerNumeros(GetVersion().Numeros, depuis) < 0) return nullptr;
    auto* adaptateur = static_cast<TAdaptateur*>(AjouterNetDonnee(
        std::unique_ptr<TCustomNetDonnee>(korvo::Creer<TAdaptateur>(this, std::move(cle), table).release())));
    DonnerDictionnaire(adaptateur);
    return adaptateur;
  }
  // The stored table of that position among the blocks that are tables (0-based), nil when none.
  TNetXi* GetNetTableParNum(int32_t numero) const;
  // The converters of the reading in progress (emptied when a reading starts).
  TDictionnaireConvertisseurs& Dictionnaire() { return *FDictionnaire; }
  // Told by the stored tables of every change they apply; marks the base modified. The commit path overrides it.
  virtual void ArticleModifie(TNetXi* table, uint8_t genre, uint32_t numero);
  // Told by the stored tables before and after each received change they apply (kind 0 creation, 1
  // modification, 2 deletion; before a creation the number is 0). The commit path publishes the table events.
  virtual void AvantArticleRecu(TNetXi* table, uint8_t genre, uint32_t numero, void* argument) {}
  virtual void ApresArticleRecu(TNetXi* table, uint8_t genre, uint32_t numero) {}

  // ---- Versions and identity ----
  // The version of the base being read (set from the file header), the program's once written or created.
  TypeVersion GetVersion() const override { return FVersionLue.Numeros.empty() ? FVersionProgramme : FVersionLue; }
  const TypeVersion& GetVersionLue() const { return FVersionLue; }
  void SetVersionLue(TypeVersion version) override { FVersionLue = std::move(version); }
  const TypeVersion& GetVersionProgramme() const override { return FVersionProgramme; }
  uint8_t GetGenreProduit() const { return FGenreProduit; }
  void SetGenreProduit(uint8_t genre) { FGenreProduit = genre; }
  // Empty while the comparison-save state holds.
  std::string GetIdentifiantBase() const override;
  void SetIdentifiantBase(std::string identifiant) override { FIdentifiantBase = std::move(identifiant); }
  int32_t GetFlags() const override { return FFlags; }
  void SetFlags(int32_t flags) override { FFlags = flags; }
  int32_t GetRang() const { return FRang; }
  // 4 planning, 5 user base, 0 not read.
  int32_t GenreFormatFichier() const { return FGenreFormatFichier; }
  void SetGenreFormatFichier(int32_t genre) override { FGenreFormatFichier = genre; }
  std::string GetChemin() const override { return FFichier->GetChemin(); }
  std::string GetNomFichier() const override;
  // Called once the version of the file being read is known, while reading from a stream.
  void ApresLectureVersion() override {}

  // ---- States ----
  uint32_t GetEtat() const { return FEtat; }
  bool EstDansEtat(TypeEtatNetBase etat) const override { return (FEtat & EtatBit(etat)) != 0; }
  void EntrerEtat(TypeEtatNetBase etat);
  void SortirEtat(TypeEtatNetBase etat);
  // Whatever the count.
  void SortirEtatCompletement(TypeEtatNetBase etat);
  // Creation refused while reading from a stream without the creation state.
  bool ACreationInterdite() const { return EstDansEtat(ENB_LectureDepuisFlux) && !EstDansEtat(ENB_CreationPermise); }

  // ---- Events ----
  TInvocateurEvenementNetBase* InvocateurEvenementNetBase() { return FEvenements.get(); }
  void Signaler(TypeEvenementNetBase evenement) { FEvenements->Invoquer(this, evenement); }

  // ---- Hooks of the instanciator (kept alive by the base) ----
  IPersonnalisationNetBase* GetPersonnalisation() const { return FPersonnalisation.get(); }
  // Takes the hooks and asks them for the serialisation context, the parameters file and the work session.
  void SetPersonnalisation(IPersonnalisationNetBase* hooks);

  // ---- Attachments (owned by the base) ----
  // The proxy lists of the base's invocable services: services are reached through the remote list when there is
  // one, else through the local one. Attaching the list already attached does nothing; a replaced list is freed
  // and the base told (ListeProxiesChangee).
  void SetListeProxiesLocale(TListeProxiesServicesInvocables* liste);
  void SetListeProxiesDistante(TListeProxiesServicesInvocables* liste);
  TListeProxiesServicesInvocables* GetListeProxiesLocale() const { return FListeProxiesLocale.get(); }
  TListeProxiesServicesInvocables* GetListeProxiesDistante() const { return FListeProxiesDistante.get(); }
  TListeProxiesServicesInvocables* GetListeProxies() const {
    return FListeProxiesDistante ? FListeProxiesDistante.get() : FListeProxiesLocale.get();
  }
  // The network identifier of the loaded base: that of its local proxy list (a new one with each list), the null
  // GUID without one.
  TGUID GetIdentifiantReseau() const;
  // The verifier: the previous one leaves the verifiables service and is released, the new one joins it (from
  // the calling thread). It runs after each reading.
  void SetVerificateur(IVerificateurNetBase* verificateur);
  TRef<IVerifiable> GetVerifiable() const;
  void SetCompactage(std::unique_ptr<TCompactageNetBase> compactage) { FCompactage = std::move(compactage); }
  TCompactageNetBase* GetCompactage() const { return FCompactage.get(); }
  // Handed the result of every failed reading or writing.
  void SetDebug(IDebugNetBase* debug) { FDebug = TRef<IDebugNetBase>(debug); }
  IDebugNetBase* GetDebug() const { return FDebug.get(); }
  // The skeleton manager (delta transfer of the base stream), rebuilt after every full write and every base read
  // from a received stream; a failed rebuild is handed to the debug object and leaves the base as it is.
  void SetGestionSquelette(IGestionSqueletteNetBase* gestion) {
    FGestionSquelette = TRef<IGestionSqueletteNetBase>(gestion);
  }
  IGestionSqueletteNetBase* GetGestionSquelette() const { return FGestionSquelette.get(); }
  // The image of the base that is served: its file's whole content up to its last whole transaction, or, for a
  // base without a file, the bytes a full write would give.
  std::vector<uint8_t> ImageServie() override;
  // The handler of refused openings of the base's file.
  void SetGestionResultatVerrouillageFichier(TCustomGestionnaireResultatVerrouillageFichier* gestion) {
    FVerrouillage.reset(gestion);
  }
  IGestionResultatVerrouillageFichier* GetGestionResultatVerrouillageFichier() const { return FVerrouillage.get(); }
  // The work session (from the hooks; nil without hooks).
  TNetSessionDeTravail* GetSessionDeTravail() const { return FSession.get(); }
  // The context through which the objects read or written for this base find it (from the hooks, a
  // TContexteSerialisationNetBase by default).
  TRef<IContexteSerialisation> GetContexteSerialisation();
  // ---- IBaseFichier ----
  // The base itself: its file's formatters find the base through it.
  IContexteSerialisation* ContexteDuFichier() override { return this; }
  // The parameters file that the hooks gave (nil when none).
  TFichierNetBase* GetFichierParametres() const { return FFichierParametres.get(); }
  // The reading switch by which a key held down during a read could change it: kept for the instanciators (off
  // for auxiliary bases), it selects nothing, since no reading depends on it and a server has no keyboard.
  bool GetLectureSelonClavier() const { return FLectureSelonClavier; }
  void SetLectureSelonClavier(bool actif) { FLectureSelonClavier = actif; }

  // ---- Formats and the file ----
  TListeNetFormatterClass& ListeFormatterClass() override { return *FListeFormatterClass; }
  void SetListeFormatterClass(std::unique_ptr<TListeNetFormatterClass> liste) {
    FListeFormatterClass = std::move(liste);
  }
  TNetFormatter* GetFormatterCourant() const { return FFormatterCourant; }
  void SetFormatterCourant(TNetFormatter* formateur) override { FFormatterCourant = formateur; }
  TFichierNetBase* GetFichier() const override { return FFichier.get(); }
  // A descendant's own file object (its parameter body, its extension) in place of the default one: the blocks
  // already registered move to it. Only before the base is opened.
  void RemplacerFichier(std::unique_ptr<TFichierNetBase> fichier);
  TLectureEcritureCommandesModifications& CommandesModifications() { return FCommandes; }

  // ---- Reading ----
  // Opens the file in the mode (kept open while the base lives) and reads it; raises on a failure that stops
  // the reading and answers the errors of the blocks otherwise. A base whose file carries commands of an older
  // program is read again without them.
  [[nodiscard]] TRef<IResultat> LireFichier(const std::string& chemin, TypeModeOuvertureFichier mode);
  // Reads the file read-only for inspection: damage stops the reading instead of failing it (the transactions
  // before it are replayed, the damage and its place are among the errors answered); the file can then be neither
  // written nor appended to, but the base can be copied (EcrireCopie) or exported.
  [[nodiscard]] TRef<IResultat> LireFichierPourInspection(const std::string& chemin);
  // Reads a base from bytes (a received stream) in the stream-reading state.
  [[nodiscard]] TRef<IResultat> LireBaseDepuisOctets(const std::vector<uint8_t>& octets);
  // kLectureAcceptee, kLectureRefusee (the errors tell why) or kLectureSansAvis. `classeTrouvee` is the outcome of
  // the class search (kVersionLue, kFichierNonReconnu, kFichierIllisible, kFichierAbsent, kFichierDossier,
  // kAccesFichierRefuse).
  virtual int32_t ControlerVersionFichier(int32_t classeTrouvee, TRef<IResultat>& erreurs, const TypeVersion& version,
                                          TypeClasseNetFormatter classe);
  // Run at the end of a reading; errors are added to the reading's.
  virtual void ApresLecture(TRef<IResultat>& erreurs) {}
  // Run after a save-as wrote the base under its new path (the previous path given), before evt_FinEnregistrerSous;
  // an exception is reported among the save-as's errors.
  virtual void ApresEnregistrerSous(const std::string& cheminPrecedent) {}
  // Empties every block before a new reading (a descendant empties its tables).
  virtual void Reinitialiser() {}
  TypeModeOuvertureFichier GetModeOuverture() const override { return FModeOuverture; }
  // Reads only the headers and the parameter blocks of the file (the data tables stay empty); false on any
  // failure or when the file does not exist. The base's own file and state are left as they were.
  bool LireParametresSeuls(const std::string& chemin);
  // Empties the base and reads it again from its own file, kept locked, in the stream-reading state (state 11).
  // A reading that fails or answers errors puts the base out of service (MettreHorsService) before it raises or
  // answers them.
  [[nodiscard]] TRef<IResultat> RelireDepuisSesFichiers();
  // What memory holds can no longer be trusted: the base is emptied, no longer served nor loaded, and refuses every
  // later write, full or appended, and every save or copy, with the text BaseHorsService (its file is never written
  // again by this object). Journaled. For good: only a new base object reads the file again.
  void MettreHorsService(const std::string& cause);
  bool EstHorsService() const { return !FHorsService.empty(); }
  const std::string& RaisonHorsService() const { return FHorsService; }
  // Empties the base (Reinitialiser), then lets the hooks set the emptied base up (InitialiserBaseCreee).
  void ReinitialiserBase();
  // Loaded and usable.
  bool EstChargee() const { return EstDansEtat(ENB_Chargee); }
  // A base never written to a file, or holding changes not yet written, must be saved before it is served.
  bool DoitEtreEnregistreeAvantService() { return GetChemin().empty() || EstModifiee(); }
  // Whether the base's file can be prepared for `acces` (1: serving: written by this process); false instead of
  // raising, the cause handed to the debug object.
  bool VerifierAccesFichier(int32_t acces);
  // Served to one user at a time (all rights granted to that user).
  bool EstModeMonoUtilisateur() const { return FModeMonoUtilisateur; }
  void SetModeMonoUtilisateur(bool mono) { FModeMonoUtilisateur = mono; }

  // ---- Writing ----
  // Creates the base's file at the path (an existing file is replaced only once the new image is safe) and
  // writes the base in full.
  [[nodiscard]] TRef<IResultat> Creer(const std::string& chemin,
                                      TypeModeOuvertureFichier mode = GOF_LectureEcritureExclusive);
  // Writes the whole base into its file (a new file renamed over the old one).
  [[nodiscard]] TRef<IResultat> Ecrire() override;
  // The whole base as the bytes of a file.
  std::vector<uint8_t> EcrireDansOctets(TRef<IResultat>& erreurs);
  // A copy of the base under another name; refuses the base's own name.
  [[nodiscard]] TRef<IResultat> EcrireCopie(const std::string& chemin);
  // The same, replacing the target's files of those companion extensions by the base's own (removed when the
  // base has none).
  [[nodiscard]] TRef<IResultat> EcrireCopie(const std::string& chemin, const std::vector<std::string>& extensions);
  // Appends the serialised commands to the file, durably.
  void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& commandes);
  // Serialises the command and appends it when its actions say so (`forcer` matters to the transactional base,
  // which holds the command in its current transaction, or writes it only while broadcasting unless forced).
  virtual void EnregistrerCommande(TCommandeModification* commande, bool forcer);
  // Closes the file (the transactional base first rolls back its open transactions).
  virtual void Fermer();
  // The closing of the base: the hooks' closing step (with the user-parameters flag), the file closed, the base
  // unpublished and emptied, no longer loaded.
  void FermerBase(bool parametresUtilisateurs = true);

  // ---- IControleBase ----
  bool EstClientServeur() override { return FEstClientServeur; }
  void SetEstClientServeur(bool valeur) override { FEstClientServeur = valeur; }
  bool EstDiffusionActive() override { return FEstDiffusionActive; }
  void SetEstDiffusionActive(bool valeur) override;
  bool EstEnService() override { return FEstEnService; }
  void SetEstEnService(bool valeur) override;
  bool EstModifiee() override { return FEstModifiee; }
  // The work session follows.
  void SetModifiee(bool valeur) override;
  bool CreationCommandesActive() override {
    return FCreationCommandes && !EstDansEtat(ENB_SansCommandes0) && !EstDansEtat(ENB_SansCommandes1) &&
           !EstDansEtat(ENB_EnteteSeule);
  }
  bool GetSuiviModifications() override { return FSuiviModifications; }
  void SetSuiviModifications(bool actif) override { FSuiviModifications = actif; }
  bool GetCreationCommandes() override { return FCreationCommandes; }
  void SetCreationCommandes(bool actif) override { FCreationCommandes = actif; }

  // ---- Companion files ----
  // Copy, move, delete of the base file and its companions (those that exist; of the given extensions for a copy
  // or a move).
  static bool CopierFichiersBase(const std::string& source, const std::string& cible,
                                 std::span<const std::string_view> extensions = ExtensionsFichiersBase());
  static void DeplacerFichiersBase(const std::string& source, const std::string& cible,
                                   std::span<const std::string_view> extensions = ExtensionsFichiersBase());
  static void SupprimerFichiersBase(const std::string& chemin);
  // The folder of a base's own files: beside the base file, named after it without its extension.
  static std::string RepertoireAssocie(const std::string& chemin);
  // Deletes the base file, its companions and, recursively, its associated folder; false when one stayed.
  static bool SupprimerFichiersEtRepertoireBase(const std::string& chemin);
  // Renames a working base: its file and companions, then its associated folder (raises
  // EExceptionEcritureFichier "Echec lors du renommage du répertoire associé à la base" when that fails).
  static void RenommerFichiersBase(const std::string& source, const std::string& cible);
  // The settings file of a user for a client product: "<associated folder>/UTILISATEURS/00_<user>_<product>.util"
  // ("imp" for the print settings, numbers in hexadecimal on 8 and 2 digits); while only a file of the older name
  // without the product exists, that file's path (read where it is: nothing is renamed or moved). Empty for a base
  // without a file.
  std::string CheminFichierUtilisateur(uint32_t utilisateur, uint8_t produit, bool impression = false) const;
  // The files of a base into a zip: every file of the base file's folder named as the base file (without
  // extension) whose extension is not ignored (compared without case), under its name without folder; with the
  // users' files, those of "UTILISATEURS" in the base's associated folder, under "<folder>/UTILISATEURS/<name>".
  // No symbolic link out of the base's folder is followed. True when every file was added; any failure on the way
  // raises EExceptionNet.
  static bool AjouterFichiersBase(const std::string& fichierBase, TCompresseurZip* compresseur, bool avecUtilisateurs,
                                  const std::vector<std::string>& extensionsIgnorees);
  // The same for this base; its own file is given through its open file (which it holds locked) when it has one.
  bool AjouterFichiersBaseChargee(TCompresseurZip* compresseur, bool avecUtilisateurs,
                                  const std::vector<std::string>& extensionsIgnorees);
  // The settings file of the automatic iCalendar exports: "<base path without extension>/ICAL/ExportAutoIcal.xml"
  // (empty for a base without a file); `preparer` creates its folder with every missing parent.
  std::string CheminParametresExportIcal(bool preparer = false) const;
  // The current article of every stored table, kept, then restored (the level only served tracing).
  virtual void SauverCurseurs();
  virtual void RestaurerCurseurs(int32_t niveau);
  // Save-as: the whole base written to the target through a temporary file renamed over it (an existing
  // target stays whole until then), the companions copied the same way, then the base reopens on the target in
  // its opening mode. The base's own name writes in place.
  [[nodiscard]] TRef<IResultat> EnregistrerSous(const std::string& chemin);

 protected:
  // Work left for when broadcasting is turned back on.
  virtual void TraiterPersistanceEnAttente() {}
  // A proxy list was attached or replaced.
  virtual void ListeProxiesChangee() {}

 private:
  // Reads the open file, or the image given in its place (a converted older file).
  [[nodiscard]] TRef<IResultat> LireFichierOuvert(const std::vector<uint8_t>* image = nullptr);
  [[nodiscard]] TRef<IResultat> Lire(const std::vector<uint8_t>* octets);
  [[nodiscard]] TRef<IResultat> LireCorps(const std::vector<uint8_t>* octets);
  void DonnerDictionnaire(TNetXi* adaptateur);
  // After a reading: the patchers, then the verifier, their errors added to the reading's.
  void ApresLectureAttachements(TRef<IResultat>& erreurs);
  void SignalerEchec(const std::string& operation, IResultat* resultat);
  // After a full write that reached the disk: the base is as read, unmodified; the blocks' errors are journalled.
  void TerminerEcriture(const TRef<IResultat>& erreurs);
  void ReconstruireSquelette();
  // Raises EExceptionEcritureFichier with the reason while the base is out of service.
  void RefuserSiHorsService() const;

  TypeVersion FVersionProgramme;
  TypeVersion FVersionLue;
  int32_t FRang;
  uint8_t FGenreProduit = 4;
  std::string FIdentifiantBase;
  int32_t FFlags = 0;
  int32_t FGenreFormatFichier = 0;
  uint32_t FEtat = 0;
  std::array<uint16_t, 32> FCompteursEtats{};
  std::vector<std::unique_ptr<TCustomNetDonnee>> FNetDonnees;
  TRef<TInvocateurEvenementNetBase> FEvenements;
  std::unique_ptr<TListeNetFormatterClass> FListeFormatterClass;
  std::unique_ptr<TDictionnaireConvertisseurs> FDictionnaire = std::make_unique<TDictionnaireConvertisseurs>();
  TNetFormatter* FFormatterCourant = nullptr;
  std::unique_ptr<TFichierNetBase> FFichier;
  TLectureEcritureCommandesModifications FCommandes{this};
  TypeModeOuvertureFichier FModeOuverture = GOF_Aucun;
  TRef<IPersonnalisationNetBase> FPersonnalisation;
  bool FEstClientServeur = false;
  bool FEstDiffusionActive = true;
  bool FEstEnService = false;
  bool FEstModifiee = false;
  bool FLectureFichier = false;  // the file's data and commands are being read: what they change is on disk
  bool FSuiviModifications = false;
  bool FCreationCommandes = true;
  bool FModeMonoUtilisateur = false;
  bool FLectureSelonClavier = true;
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxiesLocale;
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxiesDistante;
  TRef<IVerificateurNetBase> FVerificateur;
  std::unique_ptr<TCompactageNetBase> FCompactage;
  TRef<IDebugNetBase> FDebug;
  TRef<IGestionSqueletteNetBase> FGestionSquelette;
  TProprio<TCustomGestionnaireResultatVerrouillageFichier> FVerrouillage;
  std::unique_ptr<TNetSessionDeTravail> FSession;
  TRef<IContexteSerialisation> FContexte;
  std::unique_ptr<TFichierNetBase> FFichierParametres;
  std::string FHorsService;
};

// A new error of the text holding the result, added to the errors (or becoming them when nil); nothing for nil.
void AjouterBlocErreurs(TRef<IResultat>& erreurs, const std::string& texte, IResultat* resultat);

}  // namespace korvo
