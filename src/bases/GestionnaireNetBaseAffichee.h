// TGestionnaireNetBaseAffichee: the displayed base of a rank of the list of loaded bases: reading, saving,
// save-as, copies, creation and the confirmed closing, each step through its worker; and the functions on the
// displayed bases
// (OuvrirBaseAffichee, EnregistrerBaseAffichee, FermerBaseAfficheeAvecConfirmation, CreerBaseVideAffichee).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "bases/ListeNetBases.h"
#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"

namespace korvo {

KORVO_RS(GestionnaireNetBaseAffichee, InterfaceParametrageCreation,
         "L'objet doit implémenter l'interface IParametrageCreationBase");
KORVO_RS(GestionnaireNetBaseAffichee, ConfirmerEnregistrement,
         "La base %s a été modifiée. Voulez-vous enregistrer les modifications ?");
KORVO_RS(GestionnaireNetBaseAffichee, ConfirmerRemplacement, "Le fichier %s existe déjà. Voulez-vous le remplacer ?");
KORVO_RS(GestionnaireNetBaseAffichee, NomNouvelleBase, "Nouvelle base");
KORVO_RS(GestionnaireNetBaseAffichee, LectureAvecErreurs, "Base %s lue avec des erreurs");

// Sequences the displayed-base operations of a rank through its workers (I_GestionnaireNetBaseAffichee.h): a new
// manager has the default workers and front end (the messages through the simple-message stack); an instanciator
// (IInstanciateurGestionNetBaseAffichee) puts its own in place and may add functions by interface GUID.
class TGestionnaireNetBaseAffichee {
 public:
  // `ihm`: the front end; nil for the default one.
  TGestionnaireNetBaseAffichee(IListeNetBases* liste, int32_t rang, IIHMGestionFichier* ihm = nullptr);
  virtual ~TGestionnaireNetBaseAffichee() = default;

  TNetBase* NetBase() const { return FListeNetBases ? FListeNetBases->NetBaseDuRang(FRang) : nullptr; }
  IListeNetBases* ListeNetBases() const { return FListeNetBases.get(); }
  int32_t Rang() const { return FRang; }

  // Frees the rank, creates its base through the default instanciator and reads the file through the reading worker.
  // On EExceptionAbandonPourRecuperationBackup the base reads the backup file the exception names instead. False
  // (the rank freed, the message shown unless silent) when the reading fails.
  bool LireBase(const std::string& chemin, const std::string& nomEnregistrerSous = {}, TypeOptionLireBase options = 0);
  bool Enregistrer();
  // Asks before replacing an existing file.
  bool EnregistrerBaseSous(const std::string& chemin);
  bool EnregistrerBaseSousForce(const std::string& chemin);
  // A copy of the base with its companions; the base keeps its own file.
  bool CreerUneCopie(const std::string& chemin);
  // Closes the base and frees the rank, without asking.
  void FermerBaseElementaire();
  // True when the base may be closed (the closing worker's answer).
  bool GestionConfirmationFermeture(bool quitter);
  bool FermerBaseAvecConfirmation(bool quitter);
  // Creates a new base at the path (or through the creation worker's dialog from a folder); `parametres` must
  // implement IParametrageCreationBase when given (otherwise "L'objet doit implémenter l'interface
  // IParametrageCreationBase" is raised).
  bool CreerBase(const std::string& chemin, IInterface* parametres = nullptr);

  // The lock handler of the default reading worker (silent readings make it silent).
  TCustomGestionnaireResultatVerrouillageFichier& GestionnaireVerrouillage() { return *FVerrouillage; }
  // The message of the last failure that reached the manager (empty after a success).
  const std::string& DernierMessage() const { return FDernierMessage; }

  // ---- Workers ----
  IIHMGestionFichier* GetIHMGestionFichier() const { return FIHMGestionFichier.get(); }
  IEnregistrerBase* GetEnregistrerBase() const { return FIEnregistrerBase.get(); }
  IEnregistrerSous* GetEnregistrerSous() const { return FIEnregistrerSous.get(); }
  ICreerCopieBase* GetCreerCopieBase() const { return FICreerCopieBase.get(); }
  IGestionFermetureBase* GetGestionFermetureBase() const { return FIGestionFermetureBase.get(); }
  ILireBase* GetLireBase() const { return FILireBase.get(); }
  ICreerBase* GetCreerBase() const { return FICreerBase.get(); }
  IGestionParametresCreationBase* GetGestionParametresCreationBase() const {
    return FIGestionParametresCreationBase.get();
  }
  void SetEnregistrerBase(IEnregistrerBase* worker) { FIEnregistrerBase = TRef<IEnregistrerBase>(worker); }
  void SetEnregistrerSous(IEnregistrerSous* worker) { FIEnregistrerSous = TRef<IEnregistrerSous>(worker); }
  void SetCreerCopieBase(ICreerCopieBase* worker) { FICreerCopieBase = TRef<ICreerCopieBase>(worker); }
  void SetGestionFermetureBase(IGestionFermetureBase* worker) {
    FIGestionFermetureBase = TRef<IGestionFermetureBase>(worker);
  }
  void SetLireBase(ILireBase* worker) { FILireBase = TRef<ILireBase>(worker); }
  void SetCreerBase(ICreerBase* worker) { FICreerBase = TRef<ICreerBase>(worker); }
  void SetGestionParametresCreationBase(IGestionParametresCreationBase* worker) {
    FIGestionParametresCreationBase = TRef<IGestionParametresCreationBase>(worker);
  }

  // ---- Functions by interface GUID ----
  void AjouterFonction(const TGUID& iid, IInterface* fonction);
  // The function registered under the interface's GUID; nil when none.
  TRef<IInterface> Fonction(const TGUID& iid) const;
  template <class I>
  TRef<I> Fonction() const {
    return Supports<I>(Fonction(I::IID).get());
  }

 private:
  void Echec(const std::string& message, bool silencieux);
  // A worker's step on the base (`sansBase` when there is none); an exception is a failure shown.
  template <class F>
  bool Etape(bool sansBase, F&& etape);

  TRef<IListeNetBases> FListeNetBases;
  int32_t FRang;
  TProprio<TCustomGestionnaireResultatVerrouillageFichier> FVerrouillage;
  std::string FDernierMessage;
  std::vector<std::pair<TGUID, TRef<IInterface>>> FListeFonctions;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  TRef<IEnregistrerBase> FIEnregistrerBase;
  TRef<IEnregistrerSous> FIEnregistrerSous;
  TRef<ICreerCopieBase> FICreerCopieBase;
  TRef<IGestionFermetureBase> FIGestionFermetureBase;
  TRef<ILireBase> FILireBase;
  TRef<ICreerBase> FICreerBase;
  TRef<IGestionParametresCreationBase> FIGestionParametresCreationBase;
};

// A manager for the rank: assembled by the registered IInstanciateurGestionNetBaseAffichee when there is one, else
// the default manager of the registered list of bases.
std::unique_ptr<TGestionnaireNetBaseAffichee> CreerGestionnaireNetBaseAffichee(int32_t rang,
                                                                               IIHMGestionFichier* ihm = nullptr);

// The answers of OuvrirBaseAffichee.
inline constexpr int32_t kBaseAfficheeLue = 0;
inline constexpr int32_t kBaseAfficheeNonLue = 1;
inline constexpr int32_t kFermetureRefusee = 2;

// The displayed base of the rank of the registered list: kBaseAfficheeLue, kBaseAfficheeNonLue (reading failed) or
// kFermetureRefusee (the base shown before stays).
int32_t OuvrirBaseAffichee(const std::string& chemin, int32_t rang = 0, const std::string& nomEnregistrerSous = {},
                           TypeOptionLireBase options = 0);
bool EnregistrerBaseAffichee(int32_t rang = 0);
bool FermerBaseAfficheeAvecConfirmation(bool quitter = false, int32_t rang = 0);
// A new empty base in the folder ("Nouvelle base.zek", numbered when the name is taken).
bool CreerBaseVideAffichee(int32_t rang, IInterface* parametres, const std::string& dossier);

}  // namespace korvo
