// TGestionnaireNetBaseAffichee: the displayed base of a rank of the list of loaded bases: reading, saving,
// save-as, copies, creation and the confirmed closing; and the functions on the displayed bases
// (OuvrirBaseAffichee, EnregistrerBaseAffichee, FermerBaseAfficheeAvecConfirmation, CreerBaseVideAffichee).
#pragma once

#include <cstdint>
#include <string>

#include "bases/GestionnaireResultatVerrouillageFichier.h"
#include "bases/ListeNetBases.h"

namespace korvo {

KORVO_RS(GestionnaireNetBaseAffichee, InterfaceParametrageCreation,
         "L'objet doit implémenter l'interface IParametrageCreationBase");
KORVO_RS(GestionnaireNetBaseAffichee, ConfirmerEnregistrement,
         "La base %s a été modifiée. Voulez-vous enregistrer les modifications ?");
KORVO_RS(GestionnaireNetBaseAffichee, ConfirmerRemplacement, "Le fichier %s existe déjà. Voulez-vous le remplacer ?");
KORVO_RS(GestionnaireNetBaseAffichee, NomNouvelleBase, "Nouvelle base");
KORVO_RS(GestionnaireNetBaseAffichee, LectureAvecErreurs, "Base %s lue avec des erreurs");

// Sets the parameters of a base being created.
class IParametrageCreationBase : public virtual IInterface {
  KORVO_INTERFACE(IParametrageCreationBase, "{5A9C2E70-3D1B-4F48-97E6-B0C4D8A21F3E}")
 public:
  virtual void ParametrerBase(TNetBase* base) = 0;

 protected:
  ~IParametrageCreationBase() = default;
};

// Options of a reading.
using TypeOptionLireBase = uint8_t;
inline constexpr TypeOptionLireBase OLB_Silencieux = 1u << 0;    // no message shown
inline constexpr TypeOptionLireBase OLB_LectureSeule = 1u << 1;  // opened read-only

class TGestionnaireNetBaseAffichee {
 public:
  TGestionnaireNetBaseAffichee(IListeNetBases* liste, int32_t rang);

  TNetBase* NetBase() const { return FListe ? FListe->NetBaseDuRang(FRang) : nullptr; }

  // Frees the rank, creates its base through the default instanciator and reads the file in the first opening
  // mode of the instanciator that the file's locks allow. On EExceptionAbandonPourRecuperationBackup the base
  // reads the backup file the exception names instead. With a save-as name the base read is saved under that
  // name at once (the file read is left as it is). False (the rank freed, the message shown unless silent)
  // when the reading fails; a lock refusal gives the lock handler's message.
  bool LireBase(const std::string& chemin, const std::string& nomEnregistrerSous = {}, TypeOptionLireBase options = 0);
  bool Enregistrer();
  // Asks before replacing an existing file.
  bool EnregistrerBaseSous(const std::string& chemin);
  bool EnregistrerBaseSousForce(const std::string& chemin);
  // A copy of the base with its companions; the base keeps its own file.
  bool CreerUneCopie(const std::string& chemin);
  // Closes the base and frees the rank, without asking.
  void FermerBaseElementaire();
  // True when the base may be closed: no change, or the user chose to save (and it was saved) or not to.
  bool GestionConfirmationFermeture(bool quitter);
  bool FermerBaseAvecConfirmation(bool quitter);
  // Creates a new base file at the path; `parametres` must implement IParametrageCreationBase when given
  // (otherwise "L'objet doit implémenter l'interface IParametrageCreationBase" is raised).
  bool CreerBase(const std::string& chemin, IInterface* parametres = nullptr);

  // The lock handler of the readings (silent readings make it silent).
  TCustomGestionnaireResultatVerrouillageFichier& GestionnaireVerrouillage() { return *FVerrouillage; }
  // The message of the last failure (empty after a success).
  const std::string& DernierMessage() const { return FDernierMessage; }

 private:
  void Echec(const std::string& message, bool silencieux);
  static void JournaliserLecture(const std::string& chemin, const TRef<IResultat>& erreurs);
  [[nodiscard]] TRef<IResultat> LireFichier(TNetBase* base, const std::string& chemin, TypeOptionLireBase options);

  TRef<IListeNetBases> FListe;
  int32_t FRang;
  TProprio<TCustomGestionnaireResultatVerrouillageFichier> FVerrouillage;
  std::string FDernierMessage;
};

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
