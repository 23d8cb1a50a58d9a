// IFichierNetBase / TFichierNetBase: the physical file of a stored base: path and extension, opening with the
// lock of a mode, full reading, full writing (never over the live file), durable appending of commands, copies;
// and the file-name operations of base files.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bases/moteur/CommandeModification.h"
#include "bases/moteur/FichierReseau.h"
#include "bases/moteur/NetFormatter.h"

namespace korvo {

class IBaseFichier;
class TCustomNetDonnee;

KORVO_RS(FichierNetBase, FichierInexistant, "Le fichier %s n'existe pas");
KORVO_RS(FichierNetBase, OuvertureImpossible, "Impossible d'ouvrir le fichier %s");
KORVO_RS(FichierNetBase, CreationImpossible, "Impossible de créer le fichier %s");
KORVO_RS(FichierNetBase, CopieImpossible, "Impossible de copier le fichier %s en %s");
KORVO_RS(FichierNetBase, FichierOuvertInvalide, "Fichier ouvert invalide");
KORVO_RS(FichierNetBase, ReouvertureImpossible, "RéOuverture fichier impossible");
KORVO_RS(FichierNetBase, ErreurLecture, "TNetFichier.Lire : Erreur de lecture %s");
KORVO_RS(FichierNetBase, FormatInconnu, "TNetFichier.Lire : Format de fichier inconnu");
KORVO_RS(FichierNetBase, ErreurLectureDonnees, "Erreur de lecture donnees");
KORVO_RS(FichierNetBase, ErreurLectureFichier, "%s : Erreur de lecture");
KORVO_RS(FichierNetBase, ErreurEcriture, "TNetFichier.Ecrire : Erreur sur écriture %s");
KORVO_RS(FichierNetBase, AucuneClasseEcriture, "TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
KORVO_RS(FichierNetBase, ErreurEcritureDonnee, "%s : Erreur d'écriture");
KORVO_RS(FichierNetBase, ErreurEcritureCommandes, "TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s");
KORVO_RS(FichierNetBase, AbandonImpossible,
         "Le fichier %s n'a pas pu être ramené à l'octet %s après l'échec d'écriture (%s) : des commandes non "
         "confirmées peuvent le suivre");
KORVO_RS(FichierNetBase, CommandeIncompleteIgnoree,
         "Base %s : %s octets après la dernière transaction complète (ajout interrompu), à partir de l'octet %s, "
         "ignorés");
KORVO_RS(FichierNetBase, LectureInspection,
         "Base %s ouverte en lecture seule pour inspection : elle ne peut pas être écrite");
KORVO_RS(FichierNetBase, LectureArreteeAuDommage,
         "Lecture arrêtée avant le dommage : seules les transactions qui le précèdent ont été rejouées");

class IFichierNetBase : public virtual IInterface {
  KORVO_INTERFACE(IFichierNetBase, "{3C7E9A14-5D2B-4F86-A0E1-8B6C2D4F9E37}")
 public:
  virtual void DefinirExtension(std::string_view extension) = 0;
  virtual std::string GetExtension() = 0;
  virtual std::string GetChemin() = 0;
  // With the flag, an extension present in the path becomes the file's; the path keeps the file's extension.
  virtual void DefinirChemin(std::string_view chemin, bool prendreExtension) = 0;
  virtual bool EstOuvert() = 0;
  virtual bool Existe() = 0;
  virtual bool Supprimer() = 0;
  virtual TFichierReseau* GetFichierOuvert() = 0;
  // The base the file serves.
  virtual IBaseFichier* GetBase() = 0;
  [[nodiscard]] virtual TRef<IResultat> CopierVers(const std::string& cible, bool copieSurDisque) = 0;
  [[nodiscard]] virtual TRef<IResultat> Creer(TypeModeOuvertureFichier mode) = 0;
  [[nodiscard]] virtual TRef<IResultat> Ouvrir(TypeModeOuvertureFichier mode) = 0;
  virtual void Fermer() = 0;
  virtual void ForcerEcriture() = 0;
  virtual int64_t Taille() = 0;
  virtual void AssurerOuverture(bool reouvrir) = 0;
  virtual void AjouterNetDonnee(TCustomNetDonnee* donnee) = 0;
  virtual void RetirerNetDonnee(TCustomNetDonnee* donnee) = 0;
  // The number of registered blocks, hence of "DATA" sections a full write produces.
  virtual size_t NombreDonneesAEcrire() = 0;
  virtual bool GetCommandesNonForcees() = 0;
  // Appends the commands whose actions hold ACS_EcritureDansFichier as one transaction record, with one flush;
  // after a crash or a power loss a reading finds all of them or none. On failure nothing of them stays in the
  // file, so that a retry never writes them twice.
  virtual void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& commandes) = 0;
  // Reads the whole base; raises (EExceptionLectureFichier, EExceptionFormatFichierInconnu, ...).
  virtual void Lire(std::vector<std::string>* nomsLus, TRef<IResultat>& erreurs) = 0;
  // Writes the whole base into its file; answers the errors of the blocks.
  [[nodiscard]] virtual TRef<IResultat> Ecrire() = 0;
  // The parameter body of the "PARAM" section (kept as read and written back here; a descendant parses it).
  [[nodiscard]] virtual TRef<IResultat> LireParametres(TNetFormatter* formateur, int32_t taille) = 0;
  [[nodiscard]] virtual TRef<IResultat> EcrireParametres(TNetFormatter* formateur) = 0;
};

class TFichierNetBase : public TObjetInterfacable, public virtual IFichierNetBase {
  KORVO_CLASSE(TFichierNetBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFichierNetBase)
 public:
  TFichierNetBase(IBaseFichier* base, std::string extension);
  ~TFichierNetBase() override;

  void DefinirExtension(std::string_view extension) override;
  std::string GetExtension() override { return FExtension; }
  std::string GetChemin() override { return FChemin; }
  void DefinirChemin(std::string_view chemin, bool prendreExtension) override;
  bool EstOuvert() override { return FFichier != nullptr; }
  bool Existe() override;
  bool Supprimer() override;
  TFichierReseau* GetFichierOuvert() override;
  IBaseFichier* GetBase() override { return FBase; }
  [[nodiscard]] TRef<IResultat> CopierVers(const std::string& cible, bool copieSurDisque) override;
  [[nodiscard]] TRef<IResultat> Creer(TypeModeOuvertureFichier mode) override;
  // The same; a file that did not exist is created with the whole base in it (`ecrite` then tells so and `erreurs`
  // gets the blocks' errors), so that a creation writes its bytes once.
  [[nodiscard]] TRef<IResultat> Creer(TypeModeOuvertureFichier mode, bool& ecrite, TRef<IResultat>& erreurs);
  [[nodiscard]] TRef<IResultat> Ouvrir(TypeModeOuvertureFichier mode) override;
  void Fermer() override;
  void ForcerEcriture() override;
  int64_t Taille() override;
  void AssurerOuverture(bool reouvrir) override;
  void AjouterNetDonnee(TCustomNetDonnee* donnee) override;
  void RetirerNetDonnee(TCustomNetDonnee* donnee) override;
  size_t NombreDonneesAEcrire() override { return FNetDonnees.size(); }
  bool GetCommandesNonForcees() override { return FCommandesNonForcees; }
  void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& commandes) override;
  // ---- Group commit ----
  // Run on the main thread before every use of the open file but the writer's appends (a served base drains its
  // commit writer there); nil: nothing.
  void SetAvantAcces(std::function<void()> avantAcces) { FAvantAcces = std::move(avantAcces); }
  // The commands' transaction record (those meant for the file), sealed for the end of the commands already
  // handed over, which it then extends: answers where it goes (-1 and nothing when no command is for the file).
  // Raises as EcrireCommandes when the file cannot take it (closed, inspected, refused). A file of an older format
  // is first converted; an older format read only takes no record: CommitParTransactions tells. Main thread.
  int64_t ReserverTransaction(const std::vector<TypeCommandeSerialisee>& commandes,
                              std::vector<uint8_t>& enregistrement);
  bool CommitParTransactions() const { return FFormatCourant; }
  // The commit writer's thread, while the main thread uses the file only through SetAvantAcces's call: appends and
  // flushes reserved records (TFichierReseau::Ajouter), and reopens the file for a retry.
  void AjouterTransactions(const uint8_t* octets, size_t taille, int64_t position);
  void ReouvrirPourEcrivain();
  // The same thread, after a batch failed for good: the file cut back to where the batch began (and flushed).
  // Raises with the place when it cannot: bytes of unacknowledged commits may then remain after it.
  void AbandonnerTransactions(int64_t position);
  // From now on the file takes no write, full or appended (the reason is the error raised): the memory holds
  // changes the file may never hold, and must not be written over it.
  void InterdireEcriture(std::string raison) { FEcritureInterdite = std::move(raison); }
  bool EcritureInterdite() const { return !FEcritureInterdite.empty(); }
  void Lire(std::vector<std::string>* nomsLus, TRef<IResultat>& erreurs) override;
  [[nodiscard]] TRef<IResultat> Ecrire() override;
  [[nodiscard]] TRef<IResultat> LireParametres(TNetFormatter* formateur, int32_t taille) override;
  [[nodiscard]] TRef<IResultat> EcrireParametres(TNetFormatter* formateur) override;

  // Reads a whole base from bytes (a file's content, a received stream), without any open file.
  void LireOctets(const std::vector<uint8_t>& octets, std::vector<std::string>* nomsLus, TRef<IResultat>& erreurs);
  // The same from the bytes of a memory stream (read from its start).
  void LireFlux(TMemoryStream& flux, std::vector<std::string>* nomsLus, TRef<IResultat>& erreurs);
  // The whole base as the bytes of a file of the default writing format.
  std::vector<uint8_t> ConstruireImage(TRef<IResultat>& erreurs);
  // The same written into `image` (emptied first), without the copy into a vector: what a write to a file uses.
  void ConstruireImage(TMemoryStream& image, TRef<IResultat>& erreurs);
  const std::vector<TCustomNetDonnee*>& NetDonnees() const { return FNetDonnees; }
  // The size of the file up to the end of its last whole transaction, when bytes may follow it: a torn tail found
  // by the reading, or an append that failed (-1 otherwise). The next append writes there.
  int64_t TailleValide() const { return FTailleValide; }
  // Skip the "CMD" sections on the next reading (a conversion restarts the reading without them).
  void SetSansCommandes(bool sansCommandes) { FSansCommandes = sansCommandes; }
  // The next reading is an inspection: damage stops it (the transactions before it are replayed, the damage is
  // among the errors) instead of failing it, and the file can then be neither written nor appended to.
  void DemanderInspection() { FInspectionDemandee = true; }
  bool EnInspection() const { return FInspection; }
  // Where the inspected file is damaged, -1 when it is not.
  int64_t PositionDommage() const { return FPositionDommage; }

 private:
  // After a reading or a full write: where the commands start and end, and how they are framed.
  void NoterContenu(int64_t debutCommandes, int64_t finCommandes, bool transactions, bool formatCourant);
  void RefuserEnInspection();
  // A file of an older sub-version is rewritten once (a new file renamed over it) with its own commands framed in
  // one transaction record, before its first transaction record is appended.
  void ConvertirPourTransactions();
  void SignalerFinIncomplete(int64_t position, int64_t taille);
  void AvantAcces() {
    if (FAvantAcces) FAvantAcces();
  }
  void RefuserSiInterdite();
  // The record of the commands meant for the file, its header's room first; empty when none is.
  static std::vector<uint8_t> EnregistrementDe(const std::vector<TypeCommandeSerialisee>& commandes);

  IBaseFichier* FBase;
  std::string FExtension;
  std::string FChemin;
  std::vector<TCustomNetDonnee*> FNetDonnees;
  std::unique_ptr<TFichierReseau> FFichier;
  std::vector<uint8_t> FParametres;
  int64_t FTailleValide = -1;
  // The file as last read or written: the end of its data sections and of its last whole transaction (-1 unknown),
  // whether it frames its commands in transaction records, whether it is of the default writing format.
  int64_t FDebutCommandes = -1;
  int64_t FFinCommandes = -1;
  bool FTransactions = true;
  bool FFormatCourant = true;
  bool FCommandesNonForcees = false;
  bool FSansCommandes = false;
  bool FInspectionDemandee = false;
  bool FInspection = false;
  int64_t FPositionDommage = -1;
  // The data sections' size of the last image built or file read, whatever its path: the room a new image of the
  // base reserves at once (one mapping, no growth copies).
  int64_t FTailleImage = 0;
  std::function<void()> FAvantAcces;
  std::string FEcritureInterdite;
};

// The path with the suffix before its extension (folder + name + suffix + extension); nothing for a blank suffix.
void AjouterSuffixeNomFichier(std::string_view suffixe, std::string& chemin);
// The suffix "_V_" and the first three numbers of the version joined by "_" (11.0.4 gives "_V_11_0_4").
void AjouterVersionNomFichier(const TypeVersion& version, std::string& chemin);
// Copies a file on disk (durably); with ecraser false an existing target makes it fail.
bool CopierFichier(const std::string& source, const std::string& cible, bool ecraser);

}  // namespace korvo
